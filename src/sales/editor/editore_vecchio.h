#pragma once
// The older windows over the document editor (fat02): the credit-note
// editor (fat04) and the older copy of the editor (con02).  Both keep their
// document in the working year, show the company in `desutew`, hide the
// chosen line's buttons instead of disabling them, offer a new document
// the number handed over (or the next of its series), which can be changed
// until the header exists, count the header's stamp duty in the totals,
// ask before deleting the whole document as for an invoice, and have a
// print button in place of the reversal, with no transport data nor
// blocking.

#include "sales/editor/fat02.h"

namespace vesk {

class EditoreVecchio : public fat02 {
    Q_OBJECT
public:
    bool apri(const sales::invoicing::AperturaDocumento &apertura) override;
    bool carica() override;
    // The print button: the print window of invoices and credit notes on
    // this document.
    virtual void stampa();

protected:
    // `righe`: from righeDocumento(); the chosen line's buttons go out of
    // sight.
    EditoreVecchio(QWidget *parent, documents::DichiarazioneRighe righe);

    void collegaPulsanti() override;
    bool documentoMostrato() override;
    bool numeroDigitatoResta() const override { return true; }
    bool bolliDallaCasella() const override { return false; }
    bool confermaEliminazione() override;
    // The caption of a total box's frame.
    static void titoloTotale(QLineEdit *box, const QString &titolo);

private:
    // The number the opener handed over (0: none).
    qint64 numeroRichiesto_ = 0;
};

} // namespace vesk
