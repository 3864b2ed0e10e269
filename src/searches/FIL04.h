#pragma once
// FIL04 - "Ricerche acquisti": the search over the purchase documents
// (supplier orders, supplier delivery notes, supplier invoices) by type,
// numbers, dates, supplier and items.  "Elabora" replaces the operator's
// search rows and shows the line grid bol06a (an item code given) or the
// document grid bol09a; the window stays open with its filters.

#include "searches/finestra_ricerca.h"

namespace vesk {

class FIL04 : public searches::FinestraRicerca {
    Q_OBJECT
    VESK_FINESTRA(FIL04)
public:
    explicit FIL04(QWidget *parent = nullptr);

    QLineEdit *&codforw = parte_.codice;        // "Codice"
    QLineEdit *&desforw = parte_.nome;

    // The filters as values.
    std::optional<searches::FiltriAcquisti> filtri();
    void elabora() override;
};

} // namespace vesk
