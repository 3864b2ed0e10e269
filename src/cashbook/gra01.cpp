#include "cashbook/gra01.h"

#include "cashbook/gra02.h"
#include "cashbook/gra03.h"

namespace vesk {

gra01::gra01()
    : FinestraSceltaGrafico(cashbook::ParteFornitori, QStringLiteral("Grafici Scadenze Fornitori"), gra02::nome,
                            gra03::nome)
{
}

} // namespace vesk
