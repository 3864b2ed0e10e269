#pragma once
// FIL02 - "Ricerche ": the check of delivery notes and invoices.  The run
// button replaces the rows of the check with the delivery notes (with the
// sum of their lines) and the invoices and credit notes (with their stored
// amounts) that pass the type, numbers, dates and customer typed, and
// shows the list fil03 loaded afresh; the window stays open with its
// filters.

#include "searches/controllo.h"
#include "searches/finestra_ricerca.h"

namespace vesk {

class FIL02 : public searches::FinestraRicerca {
    Q_OBJECT
    VESK_FINESTRA(FIL02)
public:
    explicit FIL02(QWidget *parent = nullptr);

    // Starts with no dates: the first check lists every year.
    bool carica() override;

    QLineEdit *&codcliw = parte_.codice;        // "Codice"
    QLineEdit *&descliw = parte_.nome;

    // The filters as values.
    std::optional<searches::FiltriControllo> filtri();
    void elabora() override;
};

} // namespace vesk
