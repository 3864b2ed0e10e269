#pragma once
// What a card does when it is closed with changes not saved: it asks
// whether to save them first.  The guard remembers what every input box
// of the card shows when the card has loaded (and again after each
// save); a close that finds a box changed asks "Salvare le modifiche
// ...?": Yes saves (and closes only when the save went through), No
// closes and throws the changes away, Cancel leaves the card open as it
// was.  Boxes that only show, and password boxes, do not count.
//
//     guardia_ = new GuardiaModifiche(this, [this] { return salvaScheda(); });
//     ...at the end of the load:  guardia_->segna();
//     ...a save that closes the card:  guardia_->chiudi();

#include <QHash>
#include <QObject>
#include <QStringList>
#include <functional>

class QWidget;

namespace vesk {

inline const QString DomandaModificheNonSalvate =
    QStringLiteral("ATTENZIONE !!! I dati sono stati modificati e non sono stati salvati. Salvare le modifiche ?");

class GuardiaModifiche : public QObject {
public:
    // Watches the closing of `scheda`; `salva` saves the card and says
    // whether it did (it has shown why not).
    GuardiaModifiche(QWidget *scheda, std::function<bool()> salva);

    // What the boxes show now is what is stored.
    void segna();
    // Whether a box shows something else than at the last segna (never
    // before the first).
    bool modificata() const;
    // Closes the card without asking: what it shows was just saved or is
    // to be thrown away on purpose.
    void chiudi();

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    QHash<const QWidget *, QString> stato() const;

    QWidget *scheda_;
    std::function<bool()> salva_;
    QHash<const QWidget *, QString> segnato_;
    bool segnata_ = false;
};

} // namespace vesk
