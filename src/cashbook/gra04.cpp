#include "cashbook/gra04.h"

#include "cashbook/gra05.h"

namespace vesk {

gra04::gra04()
    : FinestraSceltaGrafico(cashbook::ParteClienti, QStringLiteral("Grafici Scadenze Clienti"), gra05::nome,
                            gra05::nome)
{
}

} // namespace vesk
