#pragma once
// age01b - "Fatturato Agenti": age01 with the commission "Da tabella"
// (the markup bands), and the cost-control lines on request.

#include "sales/invoicing/age01.h"

class QCheckBox;

namespace vesk {

class age01b : public ReportFatturato {
    Q_OBJECT
    VESK_FINESTRA(age01b)
public:
    explicit age01b(QWidget *parent = nullptr);

    QCheckBox *f_costi = nullptr;       // "Stampa controllo costi"

protected:
    void disegna(Stampa &s, const QString &societa, const QDate &oggi) const override;
};

} // namespace vesk
