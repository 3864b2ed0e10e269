#pragma once
// ord11 - "Gestione Controfatture  Fornitori ": the editor of one supplier
// invoice.  It opens on the invoice its opener names (a number with no
// header is a new invoice of the opener's type and series), shows the
// supplier, the date, the supplier's own invoice number and date, its
// lines (read-only: they change in the line window) and the ordered and
// delivered totals of the item lines.  The header is created at the first
// Enter with a supplier chosen and saved on Enter in the supplier's boxes
// and the date.  From here the invoice is blocked or unblocked, deleted,
// printed, its lines entered and its delivery notes imported or the
// invoice confirmed.  "Uscita" returns to the window that opened it.

#include "core/campi.h"
#include "core/registro.h"
#include "data/database.h"
#include "documents/carta_parte.h"
#include "purchases/invoices/fatture_fornitori.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace vesk {

class GrigliaRighe;

class ord11 : public QWidget, public Caricabile, public ApertaCon<purchases::invoices::AperturaFatturaFornitore> {
    Q_OBJECT
    VESK_FINESTRA(ord11)
    data::Database db_;
    // The supplier's boxes, picker and card.
    documents::CartaParte parte_{this, db_, documents::Lato::Acquisto};

public:
    explicit ord11(QWidget *parent = nullptr);

    bool apri(const purchases::invoices::AperturaFatturaFornitore &apertura) override;
    bool carica() override;

    // Header
    QLineEdit *numerw = nullptr;        // "Controfattura N."
    QLineEdit *dataw = nullptr;         // "Data"
    QLineEdit *fatforw = nullptr;       // "Ft.Forn."
    QLineEdit *datfatw = nullptr;       // "Del"
    QLineEdit *&codforw = parte_.codice;        // "Fornitore"
    QLineEdit *&desforw = parte_.nome;
    QLineEdit *&indirw = parte_.indirizzo;      // "Indirizzo"
    QLineEdit *capw = nullptr;          // "Cap,Città,Pr."
    QLineEdit *&cittaw = parte_.citta;
    QLineEdit *Provw = nullptr;
    QLineEdit *pivaw = nullptr;         // "P.iva"
    // Lines and totals
    GrigliaRighe *flex1 = nullptr;
    QLineEdit *totcow = nullptr;        // "Ordinate"
    QLineEdit *qcow = nullptr;          // "Consegnate"
    // Buttons
    QPushButton *cmd7 = nullptr;        // "Bloccata", a marker
    QPushButton *Command10 = nullptr;   // "Blocca/Sblocca"
    QPushButton *Command1 = nullptr;    // "Importo Bolle"
    QPushButton *Command3 = nullptr;    // "Conferma"
    QPushButton *Command5 = nullptr;    // "Articoli "
    QPushButton *Command4 = nullptr;    // "Stampa"
    QPushButton *Command6 = nullptr;    // "Cancella Fattura"
    QPushButton *Command2 = nullptr;    // "Uscita"

    const documents::ChiaveDocumento &chiave() const { return chiave_; }
    // True until the first save has stored the header.
    bool nuova() const { return nuova_; }
    bool bloccata() const { return bloccata_; }

    // The header save; false after a refusal (shown).
    bool creot();
    // The supplier `fornitore_` into the boxes.
    void anagr();
    void chiaro();
    void vedo();
    void caltot();
    // Enter in the supplier's code, and in its name.
    bool confermaFornitore(bool daNome);
    void bloccaSblocca();
    void importoBolle();
    void conferma();
    void stampa();
    void articoli();
    // The line window on the grid's row `riga`.
    void apriRiga(int riga);
    void cancella();

protected:
    void closeEvent(QCloseEvent *ev) override;

private:
    // The windows it opens, by their registered names.
    static inline const QString FinestraRiga = QStringLiteral("Ord13");
    static inline const QString FinestraImporto = QStringLiteral("ord05a");
    static inline const QString FinestraConferma = QStringLiteral("ord04b");

    QList<Campo> campiFattura();
    void costruisci();
    // The stored header and status read again; false after a failure.
    bool leggiFattura();
    void leggiRighe();
    void aggiornaPulsanti();

    Campi campi_;
    purchases::invoices::AperturaFatturaFornitore apertura_;
    bool aperturaData_ = false;
    documents::ChiaveDocumento chiave_;
    QString tipo_;                      // the document type
    QString serie_;                     // its numerator series
    bool nuova_ = true;
    bool bloccata_ = false;
    qint64 fornitore_ = 0;              // the supplier confirmed
};

} // namespace vesk
