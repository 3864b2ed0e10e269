#pragma once
// ord02 - "Gestione Ordini a Fornitori ": the editor of one supplier order.
// It opens on the order its opener names (a number with no header is a
// new order of the opener's type and series), shows the supplier, the
// dates, the reference, the delivery note and invoice the order became,
// its lines (read-only: they change in the line window) and the ordered
// and delivered totals.  Enter in the supplier's code reads the typed
// code; the header is saved on Enter in its four boxes once a supplier is
// chosen.  From here the order is deleted, its quantities confirmed, its
// lines entered, its delivery note or invoice made and its print opened.
// Whenever it closes, the order list opens again.

#include "core/campi.h"
#include "core/registro.h"
#include "data/database.h"
#include "data/decimal.h"
#include "documents/carta_parte.h"
#include "purchases/orders/apertura_ordini.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace vesk {

class GrigliaRighe;

class ord02 : public QWidget, public Caricabile, public ApertaCon<purchases::orders::AperturaOrdineFornitore> {
    Q_OBJECT
    VESK_FINESTRA(ord02)
    data::Database db_;
    // The supplier's boxes, picker and card.
    documents::CartaParte parte_{this, db_, documents::Lato::Acquisto};

public:
    explicit ord02(QWidget *parent = nullptr);

    bool apri(const purchases::orders::AperturaOrdineFornitore &apertura) override;
    bool carica() override;

    // Header
    QLineEdit *numerw = nullptr;        // "Numero"
    QLineEdit *dataw = nullptr;         // "Data"
    QLineEdit *riforw = nullptr;        // "Rif.ord.for."
    QLineEdit *datacow = nullptr;       // "Dt.di cons."
    QLineEdit *&codforw = parte_.codice;        // "Fornitore"
    QLineEdit *&desforw = parte_.nome;
    QLineEdit *pivaw = nullptr;
    QLineEdit *Text1 = nullptr;         // "Tel."
    QLineEdit *&indirw = parte_.indirizzo;      // "Indirizzo"
    QLineEdit *capw = nullptr;
    QLineEdit *&cittaw = parte_.citta;
    QLineEdit *numbolw = nullptr;       // "Nr.Bolla "
    QLineEdit *datbolw = nullptr;       // "Del"
    QLineEdit *numfaw = nullptr;        // "Nr.Fatt."
    QLineEdit *datfaw = nullptr;        // "Del"
    // Lines and totals
    GrigliaRighe *flex1 = nullptr;
    QLineEdit *totcow = nullptr;        // "Ordinate"
    QLineEdit *qcow = nullptr;          // "Consegnate"
    // Buttons
    QPushButton *Command6 = nullptr;    // "Cancella Ordine"
    QPushButton *Command4 = nullptr;    // "Stampa"
    QPushButton *Command5 = nullptr;    // "Inserimento Articoli "
    QPushButton *Command3 = nullptr;    // "Controfattura"
    QPushButton *Command1 = nullptr;    // "BOLLA"
    QPushButton *Command7 = nullptr;    // "Confermi Tutte le Quantità"
    QPushButton *Command2 = nullptr;    // exit
    QPushButton *Command8 = nullptr;    // "EVASO", a marker

    const documents::ChiaveDocumento &chiave() const { return chiave_; }
    // True until the first save has stored the header.
    bool nuovo() const { return nuovo_; }
    // The supplier's price list, kept here (the session's stays as it is).
    const QString &listino() const { return listino_; }

    // The header save; false after a refusal (shown).
    bool creot();
    // The supplier `fornitore_` into the boxes.
    void anagr();
    void chiaro();
    void vedo();
    void caltot();
    // Enter in the supplier's code, and in its name.
    bool confermaFornitore(bool daNome);
    void bolla();
    void controfattura();
    void stampa();
    void inserimento();
    // The line window on the grid's row `riga`.
    void apriRiga(int riga);
    void cancella();
    void confermaQuantita();

protected:
    void closeEvent(QCloseEvent *ev) override;

private:
    // The windows it opens, by their registered names.
    static inline const QString ElencoOrdini = QStringLiteral("ord05");
    static inline const QString FinestraRiga = QStringLiteral("Ord01");
    static inline const QString FinestraBolla = QStringLiteral("ord04");
    static inline const QString FinestraControfattura = QStringLiteral("ord04a");
    static inline const QString FinestraStampa = QStringLiteral("prt15");

    QList<Campo> campiOrdine();
    void costruisci();
    // The stored header, status and lines read again.
    bool leggiOrdine();
    void leggiRighe();
    void aggiornaPulsanti();
    void apriConversione(const QString &finestra);

    Campi campi_;
    purchases::orders::AperturaOrdineFornitore apertura_;
    bool aperturaData_ = false;
    documents::ChiaveDocumento chiave_;
    QString tipo_;                      // the opener's document type
    QString serie_;                     // its numerator series
    bool nuovo_ = true;
    bool evaso_ = false;                // received or invoiced
    bool soloLettura_ = false;          // invoiced: the header stays as it is
    QString stato_;                     // `fl2ts` as stored
    qint64 fornitore_ = 0;              // the supplier confirmed
    QString listino_;
    Decimal consegnate_;
};

} // namespace vesk
