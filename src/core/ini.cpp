#include "core/ini.h"

#include "core/percorsi.h"

#include <QSettings>

namespace vesk::ini {

QVariant leggi(const QString &chiave, const QVariant &predefinito)
{
    QSettings s(percorsi::fileIni(), QSettings::IniFormat);
    return s.value(chiave, predefinito);
}

void scrivi(const QString &chiave, const QVariant &valore)
{
    QSettings s(percorsi::fileIni(), QSettings::IniFormat);
    s.setValue(chiave, valore);
    s.sync();
}

} // namespace vesk::ini
