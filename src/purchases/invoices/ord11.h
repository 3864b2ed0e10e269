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

#include "purchases/invoices/fatture_fornitori.h"
#include "purchases/orders/editore_acquisto.h"

namespace vesk {

class ord11 : public purchases::orders::EditoreAcquisto,
              public ApertaCon<purchases::invoices::AperturaFatturaFornitore> {
    Q_OBJECT
    VESK_FINESTRA(ord11)

public:
    explicit ord11(QWidget *parent = nullptr);

    bool apri(const purchases::invoices::AperturaFatturaFornitore &apertura) override;
    bool carica() override;

    // Header besides the shared boxes: numerw is "Controfattura N.", dataw
    // "Data", capw "Cap,Città,Pr.", pivaw "P.iva".
    QLineEdit *fatforw = nullptr;       // "Ft.Forn."
    QLineEdit *datfatw = nullptr;       // "Del"
    QLineEdit *Provw = nullptr;
    // Buttons besides the shared ones: Command5 "Articoli ", Command4
    // "Stampa", Command6 "Cancella Fattura", Command2 "Uscita".
    QPushButton *cmd7 = nullptr;        // "Bloccata", a marker
    QPushButton *Command10 = nullptr;   // "Blocca/Sblocca"
    QPushButton *Command1 = nullptr;    // "Importo Bolle"
    QPushButton *Command3 = nullptr;    // "Conferma"

    // True until the first save has stored the header.
    bool nuova() const { return nuovo_; }
    bool bloccata() const { return bloccata_; }

    bool creot() override;
    void caltot() override;
    void bloccaSblocca();
    void importoBolle();
    void conferma();
    void stampa();
    void articoli();
    void apriRiga(int riga) override;
    void cancella();

protected:
    bool leggiDocumento() override;
    void azzeraStato() override { bloccata_ = false; }
    void fornitoreScelto(const data::Row &scelta) override;
    void fornitoreMostrato(const std::optional<QString> &listino) override;
    void tornaIndietro() override { registro().tornaAChiHaAperto(nome); }

private:
    // The windows it opens, by their registered names.
    static inline const QString FinestraRiga = QStringLiteral("Ord13");
    static inline const QString FinestraImporto = QStringLiteral("ord05a");
    static inline const QString FinestraConferma = QStringLiteral("ord04b");

    // The invoice read, `testata` (none: a new invoice), into the boxes.
    bool mostraFattura(const data::Row *testata, bool primaVolta);

    bool bloccata_ = false;
};

} // namespace vesk
