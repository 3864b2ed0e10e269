#pragma once
// What the selection windows of the sales statistics share: the period
// read from their two date boxes, and the hand-over to the result window
// once a run has written its rows.

#include "statistics/statistiche_articoli.h"

class QLineEdit;
class QWidget;

namespace vesk {

// Reads `data1w` and `data2w` into `dal` and `al` (an empty box: no
// bound).  A box that holds no date is refused with the focus in it; with
// `ordinate` a first date after the last is refused too.  False after a
// refusal.
bool leggiPeriodo(QWidget *finestra, QLineEdit *data1w, QLineEdit *data2w, QDate &dal, QDate &al, bool ordinate);

// Closes `selezione` and shows the result window over the operator's rows,
// with the run's period and group.
void mostraRisultato(QWidget *selezione, const QString &nome, const statistics::PeriodoVendite &periodo);

} // namespace vesk
