#pragma once
// bol08 - "Controllo fatture per esportazione dati su file testo": the
// invoices the latest check of an export window listed for the company,
// by year and number.  Enter or a double click hands the row's invoice on
// (year, number, date, an existing document) and opens nothing.

#include "core/elenco.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace vesk {

class bol08 : public FinestraElenco {
    Q_OBJECT
    VESK_FINESTRA(bol08)
public:
    explicit bol08(QWidget *parent = nullptr);

    bool carica() override;

    QTableView *flex1 = nullptr;
    QLabel *Label14 = nullptr;          // "Società"
    QLineEdit *desutew = nullptr;
    QPushButton *Command2 = nullptr;    // closes the window

protected:
    void rigaConfermata(const data::Row &riga) override;

private:
    int societa_ = 0;
};

} // namespace vesk
