#include "core/modifiche.h"

#include "core/messaggi.h"
#include "core/registro.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

namespace vesk {

GuardiaModifiche::GuardiaModifiche(QWidget *scheda, std::function<bool()> salva)
    : QObject(scheda), scheda_(scheda), salva_(std::move(salva))
{
    scheda_->installEventFilter(this);
}

// One entry per input box of the card: what it shows, or whether it is
// ticked.  Keyed by the box, so a box moved inside the card (into a
// scrolling area) is still the same box.
QHash<const QWidget *, QString> GuardiaModifiche::stato() const
{
    QHash<const QWidget *, QString> out;
    for (const QWidget *w : scheda_->findChildren<QWidget *>()) {
        if (const auto *l = qobject_cast<const QLineEdit *>(w)) {
            // The text box of a combo counts as the combo.
            if (!l->isReadOnly() && l->echoMode() == QLineEdit::Normal && !qobject_cast<QComboBox *>(l->parent()))
                out.insert(w, l->text());
        } else if (const auto *n = qobject_cast<const QPlainTextEdit *>(w)) {
            if (!n->isReadOnly())
                out.insert(w, n->toPlainText());
        } else if (const auto *c = qobject_cast<const QComboBox *>(w)) {
            out.insert(w, c->currentText());
        } else if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
            if (b->isCheckable())
                out.insert(w, b->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }
    return out;
}

void GuardiaModifiche::segna()
{
    segnato_ = stato();
    segnata_ = true;
}

bool GuardiaModifiche::modificata() const { return segnata_ && stato() != segnato_; }

void GuardiaModifiche::chiudi()
{
    segna();
    scheda_->close();
}

bool GuardiaModifiche::eventFilter(QObject *oggetto, QEvent *evento)
{
    // The program closing every window at once asks nothing.
    if (oggetto != scheda_ || evento->type() != QEvent::Close || registro().chiudeTutte() || !modificata())
        return QObject::eventFilter(oggetto, evento);
    switch (messaggio(DomandaModificheNonSalvate, Icona::Domanda, Pulsanti::SiNoAnnulla, {}, scheda_)) {
    case Risposta::Si:
        if (salva_()) {
            segna();
            return false;
        }
        break;
    case Risposta::No:
        segnata_ = false;
        return false;
    case Risposta::Ok:
    case Risposta::Annulla:
        break;
    }
    evento->ignore();
    return true;
}

} // namespace vesk
