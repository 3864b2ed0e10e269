#include "core/avvio.h"

#include "core/messaggi.h"
#include "core/percorsi.h"
#include "data/guasti.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vesk {

bool preparaCartellaDati()
{
    data::impostaRegistroTecnico(percorsi::fileRegistro());
    const Status scrivibile = percorsi::controllaScrittura();
    if (!scrivibile)
        errore(scrivibile.error());
    return scrivibile.ok();
}

bool caricaTraduzioniQt()
{
    auto *traduzione = new QTranslator(QCoreApplication::instance());
    if (!traduzione->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traduzione;
        return false;
    }
    return QCoreApplication::installTranslator(traduzione);
}

} // namespace vesk
