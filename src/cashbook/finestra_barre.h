#pragma once
// A bar chart of due dates: each category's share of the period's total
// as a horizontal bar, the total in `totw`, a print of the chart, and on
// leaving the selection window it came from.  The suppliers' and the
// customers' bar charts are this window with their texts.

#include "cashbook/finestra_grafico.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vesk {

class FinestraBarre : public FinestraGrafico {
    Q_OBJECT
public:
    QLabel *Label2 = nullptr;           // the heading
    QLabel *Label1 = nullptr;           // "Totale Valore del periodo"
    QLineEdit *totw = nullptr;
    QLabel *Label3 = nullptr;           // "Valori espressi in %"
    QPushButton *Command1 = nullptr;    // print
    QPushButton *Command2 = nullptr;    // close

    void disegna(Stampa &s) const override;
    // Command1: the chart on the default printer; then the window closes
    // and the selection opens.  Without a printer (and no PDF copy
    // wanted) the window stays.
    void stampa();
    // Command2: closes and opens the selection.
    void esci();

protected:
    // `ultimaRiga`: the line under the scale; `selezione`: the window
    // opened on leaving.
    FinestraBarre(QString parte, const QString &titolo, const QString &intestazione, QString ultimaRiga,
                  QString selezione);
    void mostraCaricamento() override;

private:
    QString intestazione_;
    QString ultimaRiga_;
    QString selezione_;
};

} // namespace vesk
