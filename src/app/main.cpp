// VESK - Gestionale: program start.  The data folder is checked (the
// program ends when it cannot save there), every folder's tables and
// windows are registered, then the first-start window or the login window
// opens.

#include "admin/primoavvio.h"
#include "app/registrazione.h"
#include "core/avvio.h"
#include "core/registro.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VESK - Gestionale"));
    vesk::impostaCarattereFinestre();
    vesk::caricaTraduzioniQt();
    if (!vesk::preparaCartellaDati())
        return 1;
    vesk::registraTutto();
    const QString prima = vesk::primoAvvio() ? QStringLiteral("prima01") : QStringLiteral("com02");
    if (!vesk::registro().mostra(prima))
        return 1;
    // Used by the start-up benchmark: end as soon as the first window shows.
    if (QApplication::arguments().contains(QStringLiteral("--esci-dopo-avvio")))
        QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
