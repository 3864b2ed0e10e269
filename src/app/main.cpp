// VESK - Gestionale: program start.  The data folder is checked (the
// program ends when it cannot save there), the login's tables and windows
// are registered, then the first-start window or the login window opens.
// The rest of the program is loaded from its module the first time it is
// asked for (core/programma.h).

#include "admin/primoavvio.h"
#include "app/registrazione.h"
#include "core/avvio.h"
#include "core/programma.h"
#include "core/registro.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char **argv)
{
    vesk::impostaLocaleQt();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VESK - Gestionale"));
    vesk::impostaCarattereFinestre();
    vesk::caricaTraduzioniQt();
    if (!vesk::preparaCartellaDati())
        return 1;
    vesk::registraAvvio();
    vesk::programma::impostaCompletamento(&vesk::caricaProgramma);
    const qsizetype finestreAvvio = vesk::registro().nomi().size();
    const QString prima = vesk::primoAvvio() ? QStringLiteral("prima01") : QStringLiteral("com02");
    if (!vesk::registro().mostra(prima))
        return 1;
    // Used by the start-up benchmark: end as soon as the first window shows.
    if (QApplication::arguments().contains(QStringLiteral("--esci-dopo-avvio")))
        QTimer::singleShot(0, &app, &QApplication::quit);
    // Used by the tests: load the rest of the program, then end, 0 when
    // it loaded and registered its windows.
    if (QApplication::arguments().contains(QStringLiteral("--completa-ed-esci"))) {
        QTimer::singleShot(0, &app, [finestreAvvio] {
            const bool ok = vesk::programma::completa() && vesk::registro().nomi().size() > finestreAvvio;
            QApplication::exit(ok ? 0 : 1);
        });
    }
    return app.exec();
}
