#pragma once
// fat06 - "Gestione Resi a Fornitori": the headers of `reste` (returns to
// suppliers and the other documents kept there, of every type) that the
// selection dialog `fat05` chose (year, dates, numbers, supplier), in
// number order, with their taxable amount, VAT and total ("Calcola
// Totali"), the printed list ("Stampa Elenco"), the document print `prt13`
// on the chosen document ("Stampa") and the editor `fat07` on it
// ("Gestione ", a double click, Enter).  It is read again, on the same
// row, whenever a save writes `reste`; "Uscita", Esc and every close bring
// back `fat05`.

#include "documents/elenco_con_totali.h"

namespace vesk {

class fat06 : public documents::ElencoConTotali {
    Q_OBJECT
    VESK_FINESTRA(fat06)
public:
    explicit fat06(QWidget *parent = nullptr);

protected:
    // Command1: the chosen document in the document print.
    void stampaDocumento() override;
    // The editor on the document's key: it finds the type, date and party
    // in the stored header.
    void apriEditore(const std::optional<data::Row> &riga) override;
};

} // namespace vesk
