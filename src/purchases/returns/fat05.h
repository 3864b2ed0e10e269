#pragma once
// fat05 - "Gestione Resi a Fornitori ", with the company and the working
// year in its caption: the selection of the returns to suppliers to list
// (type, year, dates, numbers, supplier), handed to the returns list
// `fat06` by "Gestione", and the start of a new document of the chosen
// type by "Nuovo" in the document editor `fat07`, which numbers it itself.

#include "purchases/orders/selezione_acquisti.h"

namespace vesk {

class fat05 : public purchases::orders::SelezioneAcquisti {
    Q_OBJECT
    VESK_FINESTRA(fat05)
public:
    explicit fat05(QWidget *parent = nullptr);

protected:
    QWidget *apriElenco(const documents::SelezioneDocumenti &s) override;
    QWidget *apriEditore(int anno, const QString &tipo) override;
    QString titolo() const override;
};

} // namespace vesk
