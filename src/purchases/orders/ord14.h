#pragma once
// ord14 - "Gestione Bolle  Fornitori": the selection of the supplier
// delivery notes to list (year, dates, numbers, supplier), handed to the
// delivery-note list `ord15` by "Gestione".  It offers no type and starts
// no document.

#include "purchases/orders/selezione_acquisti.h"

namespace vesk {

class ord14 : public purchases::orders::SelezioneAcquisti {
    Q_OBJECT
    VESK_FINESTRA(ord14)
public:
    explicit ord14(QWidget *parent = nullptr);

protected:
    QWidget *apriElenco(const documents::SelezioneDocumenti &s) override;
    QWidget *apriEditore(int, const QString &) override { return nullptr; }
    QString titolo() const override;
};

} // namespace vesk
