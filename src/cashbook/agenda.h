#pragma once
// The due-date agenda: one month as 37 day cells under the weekday
// headings, Monday first, with the days of the party's unpaid due dates
// in red.  A click on a red day hands that day over and closes the
// agenda; the next opening starts on the month it showed.  The suppliers'
// and the customers' agendas are this window with their party letter.

#include "cashbook/scadenze_agenda.h"
#include "core/registro.h"

#include <QList>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;

namespace vesk {

class FinestraAgenda : public QWidget, public Caricabile {
    Q_OBJECT
public:
    bool carica() override;

    QComboBox *DBCombo1 = nullptr;      // the month, over `mesi`
    QComboBox *DBCombo2 = nullptr;      // the year, over `anni`
    QList<QLabel *> giorniSettimana;    // Label1 .. Label7
    QList<QLineEdit *> celle;           // g01 .. g37: cella(n) is celle.at(n - 1)
    QList<QLineEdit *> riempitivi;      // Text3 .. Text7

    QLineEdit *cella(int n) const { return celle.at(n - 1); }
    const cashbook::MeseAgenda &meseMostrato() const { return mese_; }

    // Builds the month `mese` of `anno` and marks its red days.
    void contro(int anno, int mese);
    // A click on cell `n`: a red day is handed over and the agenda closes;
    // any other cell changes nothing.
    void vado(int n);
    // Every cell back to the window-background colour.
    void chiaro();

    static QColor coloreCella();

protected:
    FinestraAgenda(QString parte, const QString &titolo);
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    void meseScelto(int indice);
    void annoScelto(int indice);

    QString parte_;
    cashbook::MeseAgenda mese_;
};

} // namespace vesk
