#pragma once
// sta03w - "Statistica Fornitori ": the operator's purchases per supplier
// and month from the last run of sta03, with the twelve monthly totals,
// the period and the company; Command2 prints them on a sheet on its
// side.  Closing it brings sta03 back (opened anew when it was closed).

#include "core/elenco.h"

#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace vesk {

class sta03w : public FinestraElenco {
    Q_OBJECT
    VESK_FINESTRA(sta03w)
public:
    explicit sta03w(QWidget *parent = nullptr);

    bool carica() override;

    QTableView *flex1 = nullptr;
    QGroupBox *Frame1 = nullptr;        // "Selezione Date"
    QLineEdit *data1w = nullptr;        // "Dal"
    QLineEdit *data2w = nullptr;        // "Al"
    QGroupBox *Frame2 = nullptr;        // "Società"
    QLineEdit *desutew = nullptr;
    QGroupBox *Frame3 = nullptr;        // "Totali fatturato"
    std::array<QLineEdit *, 12> mew{};  // mew1 ... mew12
    QPushButton *Command2 = nullptr;    // print

    // Command2: the rows on the current printer.
    void stampa();

protected:
    void closeEvent(QCloseEvent *ev) override;

private:
    void costruisciTestata();
    void costruisciTotali();

    int commesso_ = 0;
};

} // namespace vesk
