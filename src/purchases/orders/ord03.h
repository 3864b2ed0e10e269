#pragma once
// ord03 - "Gestione Ordini a Fornitori": the selection of the supplier
// orders to list (type, year, dates, numbers, supplier, status "In
// corso", "Bollettati", "Fatturati"), handed to the order list `ord05` by
// "Gestione", and the start of a new order by "Nuovo".

#include "purchases/orders/selezione_acquisti.h"

class QRadioButton;

namespace vesk {

class ord03 : public purchases::orders::SelezioneAcquisti {
    Q_OBJECT
    VESK_FINESTRA(ord03)
public:
    explicit ord03(QWidget *parent = nullptr);

    QRadioButton *Option1 = nullptr;    // "In corso"
    QRadioButton *Option2 = nullptr;    // "Bollettati"
    QRadioButton *Option3 = nullptr;    // "Fatturati"

protected:
    QWidget *apriElenco(const documents::SelezioneDocumenti &s) override;
    // The editor on the number after the last one shown, in the year typed.
    QWidget *apriEditore(int anno, const QString &tipo) override;
    QString titolo() const override;
};

} // namespace vesk
