// VESK - Gestionale: program start.  Every folder's tables and windows are
// registered here, then the first-start window or the login window opens.

#include "admin/primoavvio.h"
#include "app/registrazione.h"
#include "core/percorsi.h"
#include "core/registro.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VESK - Gestionale"));
    vesk::percorsi::cartellaDati();
    vesk::registraTutto();
    const QString prima = vesk::primoAvvio() ? QStringLiteral("prima01") : QStringLiteral("com02");
    if (!vesk::registro().mostra(prima))
        return 1;
    // Used by the start-up benchmark: end as soon as the first window shows.
    if (QApplication::arguments().contains(QStringLiteral("--esci-dopo-avvio")))
        QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
