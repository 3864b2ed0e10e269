#pragma once
// ord02b - "Gestione Bolle Fornitori ": the editor of one supplier delivery
// note, the `testao` row of a received supplier order.  It opens on the
// note its opener names (its key, or the supplier's number and date within
// the company) and never creates a row: without a note on file its header
// boxes and buttons stay disabled.  It shows the note's number and date,
// the supplier, the reference, the delivery date, the order it was and the
// invoice it went into, its lines (read-only: they change in the note's
// line window) and the ordered and delivered totals.  The header is saved
// on Enter in its boxes, as in the order editor; from here the note is
// cancelled back into its order, printed, invoiced and its lines opened.
// Whenever it closes, the list of notes opens again.

#include "core/campi.h"
#include "core/registro.h"
#include "data/database.h"
#include "documents/carta_parte.h"
#include "documents/salvataggio.h"
#include "purchases/delivery/bolla_fornitore.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace vesk {

class GrigliaRighe;

class ord02b : public QWidget,
               public Caricabile,
               public ApertaCon<documents::ChiaveDocumento>,
               public ApertaCon<purchases::delivery::BollaDelFornitore> {
    Q_OBJECT
    VESK_FINESTRA(ord02b)
    data::Database db_;
    // The supplier's boxes, picker and card.
    documents::CartaParte parte_{this, db_, documents::Lato::Acquisto};

public:
    explicit ord02b(QWidget *parent = nullptr);

    bool apri(const documents::ChiaveDocumento &chiave) override;
    bool apri(const purchases::delivery::BollaDelFornitore &bolla) override;
    bool carica() override;

    // Header
    QLineEdit *numbolw = nullptr;       // "Nr.Bolla "
    QLineEdit *datbolw = nullptr;       // "Del"
    QLineEdit *riforw = nullptr;        // "Rif.ord.for."
    QLineEdit *datacow = nullptr;       // "Dt.di cons."
    QLineEdit *&codforw = parte_.codice;        // "Fornitore"
    QLineEdit *&desforw = parte_.nome;
    QLineEdit *pivaw = nullptr;
    QLineEdit *Text1 = nullptr;         // "Tel."
    QLineEdit *&indirw = parte_.indirizzo;      // "Indirizzo"
    QLineEdit *capw = nullptr;
    QLineEdit *&cittaw = parte_.citta;
    QLineEdit *numerw = nullptr;        // "Ordine Nr."
    QLineEdit *dataw = nullptr;         // "Del"
    QLineEdit *numfaw = nullptr;        // "Nr.Fatt."
    QLineEdit *datfaw = nullptr;        // "Del"
    // Lines and totals
    GrigliaRighe *flex1 = nullptr;
    QLineEdit *totcow = nullptr;        // "Ordinate"
    QLineEdit *qcow = nullptr;          // "Consegnate"
    // Buttons
    QPushButton *Command6 = nullptr;    // "Cancella Bolla"
    QPushButton *Command4 = nullptr;    // "Stampa"
    QPushButton *Command5 = nullptr;    // "Inserimento Articoli "
    QPushButton *Command3 = nullptr;    // "Controfattura"
    QPushButton *Command2 = nullptr;    // exit

    // The note shown (its key stays the editor's own record).
    const documents::ChiaveDocumento &chiave() const { return chiave_; }
    // Whether a note is loaded.
    bool caricata() const { return caricata_; }
    // Whether the note's type moves stock.
    bool movimenta() const { return movimenta_; }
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
    void controfattura();
    void stampa();
    void inserimento();
    // The line window on the grid's row `riga`.
    void apriRiga(int riga);
    void cancella();

protected:
    void closeEvent(QCloseEvent *ev) override;

private:
    // The windows it opens, by their registered names.
    static inline const QString ElencoBolle = QStringLiteral("ord15");
    static inline const QString FinestraRiga = QStringLiteral("Ord01b");
    static inline const QString FinestraControfattura = QStringLiteral("ord04a");

    QList<Campo> campiBolla();
    void costruisci();
    // The stored header and status read again.
    bool leggiBolla();
    void leggiRighe();
    void aggiornaPulsanti();

    Campi campi_;
    // What the opener named: the key, or the supplier's number and date.
    std::optional<documents::ChiaveDocumento> aperturaChiave_;
    std::optional<purchases::delivery::BollaDelFornitore> aperturaBolla_;
    documents::ChiaveDocumento chiave_;
    bool caricata_ = false;
    bool soloLettura_ = false;          // invoiced: the header stays as it is
    bool movimenta_ = false;
    qint64 fornitore_ = 0;              // the supplier confirmed
    QString listino_;
};

} // namespace vesk
