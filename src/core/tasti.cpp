#include "core/tasti.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace vesk {
namespace {

bool eCasella(const QObject *o)
{
    return qobject_cast<const QLineEdit *>(o) || qobject_cast<const QComboBox *>(o) ||
           qobject_cast<const QAbstractSpinBox *>(o) || qobject_cast<const QTextEdit *>(o) ||
           qobject_cast<const QPlainTextEdit *>(o);
}

// The input box an event was delivered to: a combo's own line edit
// counts as the combo.
QWidget *casellaDi(QObject *o)
{
    auto *w = qobject_cast<QWidget *>(o);
    if (w && qobject_cast<QComboBox *>(w->parentWidget()) && qobject_cast<QLineEdit *>(w))
        return w->parentWidget();
    return w;
}

void colora(QWidget *casella, const QColor &colore);

class FiltroTasti : public QObject {
public:
    FiltroTasti(QWidget *finestra, OpzioniTasti o) : QObject(finestra), o_(std::move(o)) {}

    void sorveglia(QWidget *casella) { caselle_.append(casella); }

    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        QWidget *box = casellaDi(obj);
        if ((!o_.colora || o_.coloriPropri.contains(box)) && ev->type() != QEvent::KeyPress)
            return false;
        switch (ev->type()) {
        case QEvent::FocusIn: {
            auto *fe = static_cast<QFocusEvent *>(ev);
            if (o_.altrove.isValid())
                for (const QPointer<QWidget> &altra : std::as_const(caselle_))
                    if (altra && altra != box && !o_.coloriPropri.contains(altra))
                        colora(altra, o_.altrove);
            if (!o_.gialloSoloAlClic || fe->reason() == Qt::MouseFocusReason)
                colora(box, o_.fuoco);
            break;
        }
        case QEvent::MouseButtonPress:
            if (o_.gialloSoloAlClic)
                colora(box, o_.fuoco);
            break;
        case QEvent::FocusOut:
            if (o_.altrove.isValid())
                colora(box, o_.altrove);
            else if (!o_.gialloSoloAlClic)
                coloreNormale(box);
            break;
        case QEvent::KeyPress:
            return tasto(box, static_cast<QKeyEvent *>(ev));
        default:
            break;
        }
        return false;
    }

private:
    bool tasto(QWidget *box, QKeyEvent *k)
    {
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (auto *combo = qobject_cast<QComboBox *>(box); combo && combo->view()->isVisible())
                return false;
            // A card's Enter chain goes through its note boxes too.
            if (o_.invio && o_.invio(box))
                return true;
            if (o_.invioAvanza && !qobject_cast<QTextEdit *>(box) && !qobject_cast<QPlainTextEdit *>(box)) {
                // A Tab moves along the window's focus chain, as Enter should.
                QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                QApplication::sendEvent(box, &tab);
                return true;
            }
            return false;
        case Qt::Key_F3:
            if (o_.f3) {
                o_.f3(box);
                return true;
            }
            return false;
        case Qt::Key_F4:
            if (o_.f4) {
                o_.f4(box);
                return true;
            }
            return false;
        case Qt::Key_F12:
            if (o_.f12) {
                o_.f12();
                return true;
            }
            return false;
        case Qt::Key_Escape:
            if (o_.esc) {
                o_.esc();
                return true;
            }
            return false;
        case Qt::Key_Down:
            if (o_.griglia && qobject_cast<QLineEdit *>(box)) {
                o_.griglia->setFocus(Qt::OtherFocusReason);
                if (!o_.griglia->currentIndex().isValid() && o_.griglia->model() &&
                    o_.griglia->model()->rowCount() > 0)
                    o_.griglia->setCurrentIndex(o_.griglia->model()->index(0, 0));
                return true;
            }
            return false;
        default:
            return false;
        }
    }

    OpzioniTasti o_;
    QList<QPointer<QWidget>> caselle_;
};

const char *PaletteNormale = "vesk_palette_normale";

} // namespace

void installaTasti(QWidget *finestra, OpzioniTasti opzioni)
{
    auto *filtro = new FiltroTasti(finestra, std::move(opzioni));
    const auto figli = finestra->findChildren<QWidget *>();
    for (QWidget *w : figli) {
        if (eCasella(w)) {
            w->installEventFilter(filtro);
            filtro->sorveglia(w);
            if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->lineEdit())
                combo->lineEdit()->installEventFilter(filtro);
        }
    }
}

namespace {

// The box's background in `colore`, its normal palette kept to go back to.
void colora(QWidget *casella, const QColor &colore)
{
    if (!casella)
        return;
    if (!casella->property(PaletteNormale).isValid())
        casella->setProperty(PaletteNormale, QVariant::fromValue(casella->palette()));
    QPalette p = casella->palette();
    p.setColor(QPalette::Base, colore);
    p.setColor(QPalette::Button, colore);
    casella->setPalette(p);
    if (auto *combo = qobject_cast<QComboBox *>(casella); combo && combo->lineEdit())
        combo->lineEdit()->setPalette(p);
}

} // namespace

void coloraGiallo(QWidget *casella) { colora(casella, giallo()); }

void coloraVerdeChiaro(QWidget *casella) { colora(casella, QColor(128, 255, 128)); }

namespace {

class VerdeAlFuoco : public QObject {
public:
    VerdeAlFuoco(QObject *finestra, const QList<QWidget *> &caselle, const QColor &riposo)
        : QObject(finestra), caselle_(caselle), riposo_(riposo)
    {
        for (QWidget *c : caselle_)
            c->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        if (ev->type() == QEvent::FocusIn)
            for (QWidget *c : std::as_const(caselle_)) {
                if (c == obj)
                    coloraVerdeChiaro(c);
                else if (riposo_.isValid())
                    colora(c, riposo_);
                else
                    coloreNormale(c);
            }
        return QObject::eventFilter(obj, ev);
    }

private:
    QList<QWidget *> caselle_;
    QColor riposo_;
};

} // namespace

void verdeAlFuoco(QWidget *finestra, const QList<QWidget *> &caselle, const QColor &riposo)
{
    new VerdeAlFuoco(finestra, caselle, riposo);
}

void coloreNormale(QWidget *casella)
{
    if (!casella)
        return;
    QVariant v = casella->property(PaletteNormale);
    QPalette p = v.isValid() ? v.value<QPalette>() : QApplication::palette(casella);
    casella->setPalette(p);
    if (auto *combo = qobject_cast<QComboBox *>(casella); combo && combo->lineEdit())
        combo->lineEdit()->setPalette(p);
}

void fissaColoreNormale(QWidget *casella)
{
    if (casella)
        casella->setProperty(PaletteNormale, QVariant::fromValue(casella->palette()));
}

bool eGiallo(const QWidget *casella)
{
    return casella && casella->palette().color(QPalette::Base) == giallo();
}

bool eInvio(const QEvent *ev)
{
    if (ev->type() != QEvent::KeyPress)
        return false;
    const int k = static_cast<const QKeyEvent *>(ev)->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter;
}

} // namespace vesk
