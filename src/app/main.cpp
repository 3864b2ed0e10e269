// VESK - Gestionale: program start.  Every folder's tables and windows are
// registered here, then the first-start window or the login window opens.

#include "core/finestre_core.h"
#include "core/percorsi.h"
#include "core/primoavvio.h"
#include "core/registro.h"
#include "core/schema_programma.h"
#include "tables/tables.h"
#include "customers/customers.h"
#include "items/items.h"
#include "sales/orders/orders.h"
#include "sales/invoicing/invoicing.h"

#include <QApplication>
#include <QTimer>

namespace {

void registraTutto()
{
    vesk::core::registerTables(vesk::schemaProgramma());
    vesk::tables::registerTables(vesk::schemaProgramma());
    vesk::customers::registerTables(vesk::schemaProgramma());
    vesk::items::registerTables(vesk::schemaProgramma());
    vesk::sales::orders::registerTables(vesk::schemaProgramma());
    vesk::sales::invoicing::registerTables(vesk::schemaProgramma());
    vesk::core::registerWindows(vesk::registro());
    vesk::tables::registerWindows(vesk::registro());
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VESK - Gestionale"));
    vesk::percorsi::cartellaDati();
    registraTutto();
    const QString prima = vesk::primoAvvio() ? QStringLiteral("prima01") : QStringLiteral("com02");
    if (!vesk::registro().mostra(prima))
        return 1;
    // Used by the start-up benchmark: end as soon as the first window shows.
    if (QApplication::arguments().contains(QStringLiteral("--esci-dopo-avvio")))
        QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
