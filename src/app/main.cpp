// VESK - Gestionale: program start.

#include "core/percorsi.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VESK - Gestionale"));
    vesk::percorsi::cartellaDati();
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("VESK - Gestionale"));
    w.show();
    return app.exec();
}
