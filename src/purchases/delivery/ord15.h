#pragma once
// ord15 - "Gestione Bolle Fornitori": the supplier delivery notes still
// waiting for their invoice (status "B") that the selection dialog `ord14`
// chose (year, order dates, order numbers, supplier), in order number,
// with their taxable amount, VAT and total ("Calcola Totali"), the printed
// list ("Stampa Elenco"), the print of the chosen note ("Stampa") and the
// note editor on it ("Gestione ", a double click, Enter).  It is read
// again, on the same row, whenever a save writes the supplier headers;
// "Uscita" and Esc bring back `ord14`.

#include "documents/elenco_con_totali.h"

namespace vesk {

class ord15 : public documents::ElencoConTotali {
    Q_OBJECT
    VESK_FINESTRA(ord15)
public:
    explicit ord15(QWidget *parent = nullptr);

    // Command1: prints the chosen note.
    void stampaDocumento() override;

protected:
    // The editor on the note's key; with no note listed nothing happens.
    void apriEditore(const std::optional<data::Row> &riga) override;
    // Enter also refuses a note numbered 0.
    void invio() override;
};

} // namespace vesk
