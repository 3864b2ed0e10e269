#pragma once
// vesk.ini: the settings that live neither in the settings record nor in
// the company record (administrator name, servers, devices).

#include <QString>
#include <QVariant>

namespace vesk::ini {

QVariant leggi(const QString &chiave, const QVariant &predefinito = {});
void scrivi(const QString &chiave, const QVariant &valore);

} // namespace vesk::ini
