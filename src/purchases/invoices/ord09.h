#pragma once
// ord09 - "Gestione ControFatture  Fornitori": the selection of the
// supplier invoices to list (type, year, dates, numbers, supplier), handed
// to the invoice list `ord10` by "Gestione", and the start of a new
// invoice in the editor by "Nuovo".  It opens with no type chosen: the
// type, which gives the invoice its number and says whether it moves
// stock, must be picked before "Nuovo".

#include "purchases/orders/selezione_acquisti.h"

namespace vesk {

class ord09 : public purchases::orders::SelezioneAcquisti {
    Q_OBJECT
    VESK_FINESTRA(ord09)
public:
    explicit ord09(QWidget *parent = nullptr);

protected:
    QWidget *apriElenco(const documents::SelezioneDocumenti &s) override;
    // The editor on a new invoice numbered after the last one shown, in
    // the year typed.
    QWidget *apriEditore(int anno, const QString &tipo) override;
    QString titolo() const override;
};

} // namespace vesk
