#pragma once
// num02 - " Crea Numeratori": opens the series of a year.
// pnu02 - " Crea Numeratori": the same for the register series.

#include "core/elenco.h"

class QLabel;
class QPushButton;
class QTableView;

namespace vesk {

class num02 : public FinestraElenco {
    Q_OBJECT
    VESK_FINESTRA(num02)
public:
    explicit num02(QWidget *parent = nullptr);

    QTableView *DBGrid1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

    bool carica() override;
    // Command1: adds the year's missing series and uncovers Label3.
    void crea();
    // The year whose series the window opens.
    virtual int anno() const;

protected:
    num02(QString tabella, QWidget *parent);

private:
    QString tabella_;
};

class pnu02 : public num02 {
    Q_OBJECT
    VESK_FINESTRA(pnu02)
public:
    explicit pnu02(QWidget *parent = nullptr);
    int anno() const override;
};

} // namespace vesk
