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

#include "data/decimal.h"
#include "purchases/orders/apertura_ordini.h"
#include "purchases/orders/editore_acquisto.h"

namespace vesk {

class ord02 : public purchases::orders::EditoreTestataOrdine,
              public ApertaCon<purchases::orders::AperturaOrdineFornitore> {
    Q_OBJECT
    VESK_FINESTRA(ord02)

public:
    explicit ord02(QWidget *parent = nullptr);

    bool apri(const purchases::orders::AperturaOrdineFornitore &apertura) override;
    bool carica() override;

    // Buttons besides the shared ones: Command6 "Cancella Ordine", Command4
    // "Stampa", Command5 "Inserimento Articoli ", Command2 the exit.
    QPushButton *Command3 = nullptr;    // "Controfattura"
    QPushButton *Command1 = nullptr;    // "BOLLA"
    QPushButton *Command7 = nullptr;    // "Confermi Tutte le Quantità"
    QPushButton *Command8 = nullptr;    // "EVASO", a marker

    // True until the first save has stored the header.
    bool nuovo() const { return nuovo_; }

    bool creot() override;
    void caltot() override;
    void bolla();
    void controfattura();
    void stampa();
    void inserimento();
    void apriRiga(int riga) override { apriRigaOrdine(riga, FinestraRiga); }
    void cancella();
    void confermaQuantita();

protected:
    bool leggiDocumento() override;
    void tornaIndietro() override;

private:
    // The windows it opens, by their registered names.
    static inline const QString ElencoOrdini = QStringLiteral("ord05");
    static inline const QString FinestraRiga = QStringLiteral("Ord01");
    static inline const QString FinestraBolla = QStringLiteral("ord04");
    static inline const QString FinestraControfattura = QStringLiteral("ord04a");
    static inline const QString FinestraStampa = QStringLiteral("prt15");

    // The order read, `testata` (none: a new order), into the boxes.
    bool mostraOrdine(const data::Row *testata, bool primaVolta);
    void apriConversione(const QString &finestra);

    bool evaso_ = false;                // received or invoiced
    bool soloLettura_ = false;          // invoiced: the header stays as it is
    QString stato_;                     // `fl2ts` as stored
    Decimal consegnate_;
};

} // namespace vesk
