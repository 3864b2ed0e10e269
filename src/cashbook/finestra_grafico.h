#pragma once
// A due-date chart window: it opens maximized on a light grey surface,
// sums the chosen due dates by category when it loads and draws them
// through the print layer onto its surface, which keeps the drawing
// across repaints.  Opened without a choice it takes the company's due
// dates of its party with no period.  A choice with no due date, or due
// dates totalling zero, is said and draws nothing.

#include "cashbook/scadenze_agenda.h"
#include "core/registro.h"

#include <QWidget>

namespace vesk {

class Stampa;
class SuperficieDisegno;

class FinestraGrafico : public QWidget, public Caricabile, public ApertaCon<cashbook::SceltaGrafico> {
    Q_OBJECT
public:
    bool apri(const cashbook::SceltaGrafico &scelta) override;
    bool carica() override;

    SuperficieDisegno *Picture1 = nullptr;  // the drawing surface

    const cashbook::SceltaGrafico &scelta() const { return scelta_; }
    const cashbook::SommeCategorie &somme() const { return somme_; }

    // The chart on `s`, as the window draws it.
    virtual void disegna(Stampa &s) const = 0;

protected:
    FinestraGrafico(QString parte, bool soloNonPagate, const QString &titolo);
    void showEvent(QShowEvent *evento) override;
    // What a window shows of the loading besides the drawing.
    virtual void mostraCaricamento() {}

private:
    cashbook::SceltaGrafico scelta_;
    bool data_ = false;
    bool soloNonPagate_ = false;
    cashbook::SommeCategorie somme_;
};

} // namespace vesk
