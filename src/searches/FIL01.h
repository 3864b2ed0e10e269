#pragma once
// FIL01 - "Ricerche ": the search over the sales documents (delivery
// notes, invoices, credit notes) by type, numbers, dates, customer, agent
// and items.  "Elabora" replaces the operator's search rows and shows the
// line grid bol06 (an item code given) or the document grid bol09; the
// window stays open with its filters.

#include "searches/finestra_ricerca.h"

namespace vesk {

class FIL01 : public searches::FinestraRicerca {
    Q_OBJECT
    VESK_FINESTRA(FIL01)
public:
    explicit FIL01(QWidget *parent = nullptr);

    bool carica() override;

    QLineEdit *&codcliw = parte_.codice;        // "Codice"
    QLineEdit *&descliw = parte_.nome;
    QLineEdit *codagew = nullptr;               // the agent's code, shown only
    QComboBox *DBCombo2 = nullptr;              // "Agente"

    // The filters as values.
    std::optional<searches::FiltriVendite> filtri();
    void elabora() override;

private:
    // The agent picked in the list since the window loaded (0: none).
    int agente_ = 0;
};

} // namespace vesk
