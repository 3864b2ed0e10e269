#include "core/avvio.h"

#include "core/messaggi.h"
#include "core/percorsi.h"
#include "data/guasti.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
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

void impostaLocaleQt()
{
    // The environment first: the first use of a locale reads it.  LC_ALL
    // would hide LC_TIME: its value moves to the other categories, which
    // thus stay as they were.
    const QByteArray tutte = qgetenv("LC_ALL");
    if (!tutte.isEmpty()) {
        for (const char *categoria : {"LANG", "LC_CTYPE", "LC_NUMERIC", "LC_COLLATE", "LC_MONETARY", "LC_MESSAGES"})
            qputenv(categoria, tutte);
        qunsetenv("LC_ALL");
    }
    qputenv("LC_TIME", "it_IT.UTF-8");
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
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

void impostaCarattereFinestre()
{
    // The framework's own choice is the generic "sans serif", which is no
    // family of the font database: the first text drawn then asks the font
    // configuration for its whole list of substitutes, a cost every start
    // paid before the login window showed.  Naming the family Debian's
    // configuration gives for sans serif goes straight to it; a system
    // without it keeps the framework's choice.  The list, not hasFamily():
    // that one also asks the configuration what the name is an alias of.
    const QString famiglia = QStringLiteral("DejaVu Sans");
    QFont carattere = QApplication::font();
    if (QFontDatabase::families().contains(famiglia))
        carattere.setFamilies({famiglia});
    // Text is drawn with the typeface's own outlines and widths, unhinted:
    // the windows lay out alike on every screen, and the first text drawn
    // no longer waits for the hinter to go through the typeface.
    carattere.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(carattere);
}

} // namespace vesk
