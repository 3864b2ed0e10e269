#pragma once
// The selection of a due-date chart: the period (from today, no end by
// default) and the kind of chart, pie or bars.  Its button checks the
// dates, closes the selection and opens the chart with the choice.  The
// suppliers' and the customers' selections are this window with their
// party letter and the charts each one opens.

#include "cashbook/scadenze_agenda.h"
#include "core/campi.h"
#include "core/registro.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vesk {

class FinestraSceltaGrafico : public QWidget, public Caricabile {
    Q_OBJECT
public:
    bool carica() override;

    QLabel *Label1 = nullptr;           // the heading
    QLineEdit *data1w = nullptr;        // "Dalla Data Scadenza"
    QLineEdit *data2w = nullptr;        // "Alla Data Scadenza"
    QRadioButton *Option1 = nullptr;    // "A Torta"
    QRadioButton *Option2 = nullptr;    // "A Barre"
    QLabel *Label4 = nullptr;           // "per Categoria"
    QPushButton *Command2 = nullptr;    // show the chart
    QPushButton *Command6 = nullptr;    // close

    // Command2: the period checked, then the chart of the choice.
    void conferma();
    // The choice as it stands (the period of the boxes not read).
    const cashbook::SceltaGrafico &scelta() const { return scelta_; }

protected:
    // `torta` and `barre`: the windows the two options open.
    FinestraSceltaGrafico(QString parte, const QString &titolo, QString torta, QString barre);

private:
    using Finestra = FinestraSceltaGrafico;

    QString parte_;
    QString torta_;
    QString barre_;
    cashbook::SceltaGrafico scelta_;
    Campi campi_;
};

} // namespace vesk
