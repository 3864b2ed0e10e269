#include "core/fogli.h"

#include <QDesktopServices>
#include <QUrl>

namespace vesk::fogli {

namespace {

Apertura &aperturaInUso()
{
    static Apertura a;
    return a;
}

} // namespace

bool apri(const QString &percorso)
{
    const Apertura &a = aperturaInUso();
    return a ? a(percorso) : QDesktopServices::openUrl(QUrl::fromLocalFile(percorso));
}

Apertura impostaApertura(Apertura apertura)
{
    Apertura precedente = std::move(aperturaInUso());
    aperturaInUso() = std::move(apertura);
    return precedente;
}

} // namespace vesk::fogli
