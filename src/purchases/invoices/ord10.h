#pragma once
// ord10 - "Gestione Controffature Fornitori": the supplier invoices the
// selection dialog `ord09` chose (company and year always, then type,
// dates, numbers, supplier), in number order, with the invoice editor on
// the chosen invoice ("Gestione ", a double click, Enter).  It is read
// again, on the same row, whenever a save writes the invoice headers;
// closing it brings `ord09` back.

#include "documents/elenco_con_totali.h"

namespace vesk {

class ord10 : public documents::ElencoConPulsanti {
    Q_OBJECT
    VESK_FINESTRA(ord10)
public:
    explicit ord10(QWidget *parent = nullptr);

    // Command4: the chosen invoice in the editor.
    void gestione() override;

    // The words for an invoice deleted since the list was read.
    static const QString MsgFatturaSparita;

protected:
    // Enter or a double click on a row: the editor on that row's invoice.
    void rigaConfermata(const data::Row &riga) override;

private:
    // The editor on the invoice of `riga`, read again first; `rifiuto`
    // is shown when the row names no invoice.
    void apriEditore(const std::optional<data::Row> &riga, const QString &rifiuto);
};

} // namespace vesk
