#pragma once
// Change notices for windows: a list or an editor follows the tables it
// shows and reads them again once another window's save has committed,
// keeping its place.  The notice is delivered after the event that wrote
// has finished, once however many tables or commits it names.

#include <QObject>
#include <QStringList>
#include <functional>

namespace vesk {

// Runs `fai` after each committed write to one of `tabelle` (any database),
// for as long as `contesto` lives.
void seguiModifiche(QObject *contesto, const QStringList &tabelle, std::function<void()> fai);

} // namespace vesk
