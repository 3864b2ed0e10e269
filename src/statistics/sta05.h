#pragma once
// sta05 - "Statistiche Fatturato": the company's sales-document lines of a
// period totalled month by month (cost, turnover, margin, % markup, %
// change on the month before) with a totals row; a year picked in the
// combo makes the period that whole year.  The suspicious lines of the
// run (unit cost above the unit price, or zero) are printed at its end,
// as one print job of their own.

#include "core/campi.h"
#include "core/registro.h"

#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace vesk {

inline const QString MsgNessunMovimentoFatturato =
    QStringLiteral("Attenzione !!! Per questa selezione non ci sono movimenti");

class sta05 : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(sta05)
public:
    explicit sta05(QWidget *parent = nullptr);

    bool carica() override;

    QLabel *Label1 = nullptr;           // "Selezionare il Periodo"
    QPushButton *Command2 = nullptr;    // " Elabora"
    QPushButton *Command6 = nullptr;    // closes the window
    QComboBox *DBCombo1 = nullptr;      // "Anno"
    QLineEdit *data1w = nullptr;        // "Dal"
    QLineEdit *data2w = nullptr;        // "Al"
    QProgressBar *ProgressBar1 = nullptr;
    QLabel *Label4 = nullptr;           // " Gennaio"
    // The other months' captions, in the old index order (6 " Settembre",
    // 8 " Agosto"), and 11 "   Totali".
    std::array<QLabel *, 12> Label5{};
    // Month NN's boxes at index NN - 1: cs01..cs12, im01..im12, ...
    std::array<QLineEdit *, 12> cs{}, im{}, ul{}, ri{}, va{};
    QLineEdit *totco = nullptr;
    QLineEdit *totim = nullptr;
    QLineEdit *totut = nullptr;
    QLineEdit *rit = nullptr;

    // Command2: the run.
    void elabora();
    // A year picked in DBCombo1: that whole year into the date boxes.
    void annoScelto(int indice);

private:
    void costruisciMesi(class QGridLayout *g);
    void svuota();
    void stampaSospette(const QStringList &righe);

    Campi campi_;
};

} // namespace vesk
