#include "cashbook/gra05.h"

namespace vesk {

gra05::gra05()
    : FinestraBarre(cashbook::ParteClienti, QStringLiteral("Grafici Scadenze Clienti"),
                    QStringLiteral("Grafico Scadenze Clienti  per Categoria"), QString(4, QLatin1Char(' ')),
                    QStringLiteral("gra04"))
{
}

} // namespace vesk
