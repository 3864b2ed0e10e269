#include "cashbook/gra03.h"

namespace vesk {

gra03::gra03()
    : FinestraBarre(cashbook::ParteFornitori, QStringLiteral("Scadenze Fornitori"),
                    QStringLiteral("Grafico Scadenze Fornitori per Categoria"), QString(137, QLatin1Char(' ')) + QLatin1Char('%'),
                    QStringLiteral("gra01"))
{
}

} // namespace vesk
