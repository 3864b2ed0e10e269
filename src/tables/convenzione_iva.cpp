#include "tables/convenzione_iva.h"

#include "core/tabella_gestita.h"

namespace vesk::tables {

double aliquotaDaCodice(const QString &codice)
{
    const double v = valoreNumerico(codice);
    return v >= PrimoCodiceEsente ? 0 : v;
}

Status controllaAliquota(const QString &codice, const QVariant &perce)
{
    if (valoreNumerico(codice) >= PrimoCodiceEsente && !perce.isNull() && perce.toDouble() != 0) // double: a VAT rate
        return fail(MessaggioAliquotaEsente);
    return {};
}

} // namespace vesk::tables
