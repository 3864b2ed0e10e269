#include "core/registro.h"

#include "core/programma.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace vesk {

namespace {

// The room a window has on the smallest screen the program is used on
// (1366 x 768 with a taskbar), less its title bar.
constexpr int AltezzaFinestraMassima = 696;

// The wheel over the boxes of a scrolling window scrolls the window: a
// box that scrolls its own text or rows keeps it, and a list or a number
// box takes it only while it has the focus, so scrolling never changes a
// choice by chance.
class RotellaScorre : public QObject {
public:
    explicit RotellaScorre(QScrollArea *area) : QObject(area), area_(area) {}

    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        if (ev->type() != QEvent::Wheel)
            return false;
        for (auto *w = qobject_cast<QWidget *>(obj); w && w != area_; w = w->parentWidget()) {
            if (qobject_cast<QAbstractScrollArea *>(w))
                return false;
            if ((qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w)) && w->hasFocus())
                return false;
        }
        QCoreApplication::sendEvent(area_->verticalScrollBar(), ev);
        return true;
    }

private:
    QScrollArea *area_;
};

// Whether `l` holds buttons and nothing else but room between them.
bool soloPulsanti(QLayout *l)
{
    bool pulsante = false;
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem *voce = l->itemAt(i);
        if (voce->spacerItem())
            continue;
        if (QWidget *c = voce->widget(); c && (qobject_cast<QAbstractButton *>(c) || qobject_cast<QDialogButtonBox *>(c))) {
            pulsante = true;
            continue;
        }
        if (QLayout *dentro = voce->layout(); dentro && soloPulsanti(dentro)) {
            pulsante = true;
            continue;
        }
        return false;
    }
    return pulsante;
}

// A window whose boxes need more height than a screen has keeps them in a
// scrolling area of the same width, so every box can still be reached.
// Its layout, with every widget it places, moves into the area as it is;
// the row of buttons that ends it stays under the area, always in sight.
// The window, its members and its focus order stay the same.  A window
// that opens maximized fits the screen already.
void adattaAlloSchermo(QWidget *w)
{
    QLayout *l = w->layout();
    if (!l || (w->windowState() & Qt::WindowMaximized))
        return;
    const QSize serve = l->totalMinimumSize().expandedTo(l->totalSizeHint());
    if (serve.height() <= AltezzaFinestraMassima)
        return;
    QLayout *pulsanti = nullptr;
    if (auto *colonna = qobject_cast<QVBoxLayout *>(l); colonna && colonna->count() > 1) {
        QLayoutItem *ultima = colonna->itemAt(colonna->count() - 1);
        if (ultima->layout() && soloPulsanti(ultima->layout())) {
            pulsanti = ultima->layout();
            colonna->takeAt(colonna->count() - 1);
            pulsanti->setParent(nullptr);
        }
    }
    auto *interno = new QWidget;
    interno->setObjectName(u"contenuto"_qs);
    interno->setLayout(l);
    auto *scorri = new QScrollArea(w);
    scorri->setObjectName(u"scorrimento"_qs);
    scorri->setFrameShape(QFrame::NoFrame);
    scorri->setWidgetResizable(true);
    scorri->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scorri->setWidget(interno);
    auto *rotella = new RotellaScorre(scorri);
    for (QWidget *c : interno->findChildren<QWidget *>())
        c->installEventFilter(rotella);
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(scorri, 1);
    if (pulsanti) {
        auto *fondo = new QWidget(w);
        fondo->setObjectName(u"pulsanti"_qs);
        fondo->setLayout(pulsanti);
        v->addWidget(fondo);
    }
    const int barra = scorri->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scorri);
    w->setMinimumSize(0, 0);
    w->resize(serve.width() + barra, AltezzaFinestraMassima);
}

} // namespace

Registro &registro()
{
    static Registro r;
    return r;
}

void Registro::registra(const QString &nome, Fabbrica fabbrica)
{
    fabbricheConStato_.erase(nome);
    fabbriche_[nome] = fabbrica;
}

void Registro::registra(const QString &nome, FabbricaConStato fabbrica)
{
    fabbriche_.erase(nome);
    fabbricheConStato_[nome] = std::move(fabbrica);
}

void Registro::togli(const QString &nome)
{
    fabbriche_.erase(nome);
    fabbricheConStato_.erase(nome);
}

bool Registro::registrata(const QString &nome) const
{
    const auto presente = [this, &nome] { return fabbriche_.count(nome) > 0 || fabbricheConStato_.count(nome) > 0; };
    // A window the start did not register may be in the rest of the
    // program, registered when it is loaded.
    return presente() || (programma::completa() && presente());
}

QStringList Registro::nomi() const
{
    QStringList out;
    for (const auto &[nome, f] : fabbriche_)
        out << nome;
    for (const auto &[nome, f] : fabbricheConStato_)
        out << nome;
    out.sort();
    return out;
}

QWidget *Registro::mostra(const QString &nome, QWidget *apertaDa) { return mostraPreparata(nome, apertaDa, {}); }

QWidget *Registro::mostraPreparata(const QString &nome, QWidget *apertaDa,
                                   const std::function<bool(QWidget *)> &prepara)
{
    if (QWidget *w = aperta(nome)) {
        if (prepara) {
            // Open for another row: it takes the new one and loads again.
            if (!prepara(w))
                return nullptr;
            aperte_[nome].apertaDa = apertaDa;
            if (auto *c = dynamic_cast<Caricabile *>(w); c && !c->carica()) {
                w->close();
                return nullptr;
            }
        }
        w->show();
        w->raise();
        w->activateWindow();
        return w;
    }
    QWidget *w = nullptr;
    if (auto it = fabbriche_.find(nome); it != fabbriche_.end()) {
        aperte_.erase(nome);    // a window still closing is forgotten
        w = it->second();
    } else if (auto c = fabbricheConStato_.find(nome); c != fabbricheConStato_.end()) {
        aperte_.erase(nome);
        w = c->second();
    } else if (registrata(nome)) {
        // Registered by the rest of the program, loaded just now.
        return mostraPreparata(nome, apertaDa, prepara);
    } else {
        return nullptr;
    }
    Q_ASSERT(w);
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (w->objectName().isEmpty())
        w->setObjectName(nome);
    aperte_[nome] = Aperta{w, apertaDa};
    QObject::connect(w, &QObject::destroyed, w, [this, nome, w] {
        auto a = aperte_.find(nome);
        if (a != aperte_.end() && (a->second.finestra.isNull() || a->second.finestra == w))
            aperte_.erase(a);
    });
    if (prepara && !prepara(w)) {
        aperte_.erase(nome);
        w->deleteLater();
        return nullptr;
    }
    if (auto *c = dynamic_cast<Caricabile *>(w)) {
        if (!c->carica()) {
            aperte_.erase(nome);
            w->deleteLater();
            return nullptr;
        }
    }
    posiziona(w);
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

namespace {
// A window that was shown and then closed is hidden until its deletion
// runs; it no longer counts as open, so showing it again makes a new one.
bool inChiusura(const QWidget *w)
{
    return w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->isHidden();
}
} // namespace

QWidget *Registro::mostraDietro(const QString &nome, QWidget *davanti)
{
    QPointer<QWidget> fuoco = davanti->focusWidget();
    QWidget *w = mostra(nome);
    davanti->raise();
    davanti->activateWindow();
    if (fuoco)
        fuoco->setFocus(Qt::OtherFocusReason);
    return w;
}

void Registro::posiziona(QWidget *w) const
{
    if (!w->isWindow())
        return;
    adattaAlloSchermo(w);
    if (!w->testAttribute(Qt::WA_Resized))
        w->adjustSize();
    const QMainWindow *principale = nullptr;
    QList<QPoint> occupati;
    for (const auto &[nome, a] : aperte_) {
        QWidget *altra = a.finestra.data();
        if (!altra || altra == w || !altra->isVisible())
            continue;
        occupati.append(altra->pos());
        if (auto *m = qobject_cast<const QMainWindow *>(altra); m && !principale)
            principale = m;
    }
    QScreen *schermo = principale ? principale->screen() : QGuiApplication::primaryScreen();
    const QRect area = schermo ? schermo->availableGeometry() : QRect();
    QRect r(QPoint(), w->size());
    r.moveCenter(principale ? principale->geometry().center() : area.center());
    // Cascade: a window never lands exactly on another one.
    constexpr int Passo = 24;
    while (occupati.contains(r.topLeft()))
        r.translate(Passo, Passo);
    if (area.isValid()) {
        r.moveRight(std::min(r.right(), area.right()));
        r.moveBottom(std::min(r.bottom(), area.bottom()));
        r.moveLeft(std::max(r.left(), area.left()));
        r.moveTop(std::max(r.top(), area.top()));
    }
    w->move(r.topLeft());
}

QWidget *Registro::aperta(const QString &nome) const
{
    auto it = aperte_.find(nome);
    if (it == aperte_.end() || !it->second.finestra || inChiusura(it->second.finestra))
        return nullptr;
    return it->second.finestra.data();
}

QWidget *Registro::apertaDa(const QString &nome) const
{
    auto it = aperte_.find(nome);
    return it == aperte_.end() ? nullptr : it->second.apertaDa.data();
}

void Registro::tornaAChiHaAperto(const QString &nome) const
{
    QWidget *opener = apertaDa(nome);
    if (!opener || opener == aperta(nome))
        return;
    opener->raise();
    opener->activateWindow();
}

QString Registro::nomeDi(const QWidget *finestra) const
{
    for (const auto &[nome, a] : aperte_)
        if (a.finestra == finestra)
            return nome;
    return {};
}

void Registro::chiudi(const QString &nome)
{
    if (QWidget *w = aperta(nome)) {
        aperte_.erase(nome);
        w->close();
    }
}

QWidget *Registro::ricarica(const QString &nome)
{
    QWidget *opener = apertaDa(nome);
    if (QWidget *w = aperta(nome)) {
        aperte_.erase(nome);
        // The old window goes at once, so the new one does not meet it.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->close();
        delete w;
    }
    return mostra(nome, opener);
}

QStringList Registro::aperte() const
{
    QStringList out;
    for (const auto &[nome, a] : aperte_)
        if (a.finestra && !inChiusura(a.finestra))
            out << nome;
    return out;
}

void Registro::chiudiTutte()
{
    auto copia = aperte_;
    aperte_.clear();
    chiudeTutte_ = true;
    for (auto &[nome, a] : copia)
        if (a.finestra) {
            a.finestra->setAttribute(Qt::WA_DeleteOnClose, false);
            a.finestra->close();
            delete a.finestra.data();
        }
    chiudeTutte_ = false;
}

void Registro::svuota()
{
    chiudiTutte();
    fabbriche_.clear();
    fabbricheConStato_.clear();
}

} // namespace vesk
