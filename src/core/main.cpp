#include "core/main.h"

#include "core/contesto.h"

namespace vesk {

main::main(QWidget *parent) : QMainWindow(parent) { resize(1000, 700); }

QString main::didascalia()
{
    const Contesto &c = contesto();
    const QString nome = c.descrizione_societa.isAssigned() ? c.descrizione_societa.value() : QString(30, QLatin1Char(' '));
    return QStringLiteral("VESK - Gestionale  %1  %2  %3").arg(c.codice_societa).arg(nome).arg(c.anno_lavoro);
}

bool main::carica()
{
    contesto().commesso_attivo = contesto().codice_operatore;
    setWindowTitle(didascalia());
    return true;
}

} // namespace vesk
