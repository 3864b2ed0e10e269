// The windows of document types, numerators, VAT codes, categories,
// departments, supplier price-list headers, commission bands and the
// single order print.

#include "core/registro.h"
#include "tables/ali01.h"
#include "tables/ali02.h"
#include "tables/ali03.h"
#include "tables/ali04.h"
#include "tables/ali05.h"
#include "tables/cat01.h"
#include "tables/num01.h"
#include "tables/num02.h"
#include "tables/ord06.h"
#include "tables/ord07.h"
#include "tables/prt08.h"
#include "tables/riferimento.h"

namespace vesk::tables {

void registraFinestreRiferimento(Registro &r)
{
    r.registra(QStringLiteral("ali01"), [] { return new ali01; });
    r.registra(QStringLiteral("ali02"), [] { return new ali02; });
    r.registra(QStringLiteral("ali03"), [] { return new ali03; });
    r.registra(QStringLiteral("ali04"), [] { return new ali04; });
    r.registra(QStringLiteral("ali05"), [] { return new ali05; });
    r.registra(QStringLiteral("num01"), [] { return new num01; });
    r.registra(QStringLiteral("num02"), [] { return new num02; });
    r.registra(QStringLiteral("pnu01"), [] { return new pnu01; });
    r.registra(QStringLiteral("pnu02"), [] { return new pnu02; });
    r.registra(QStringLiteral("cat01"), [] { return new cat01; });
    r.registra(QStringLiteral("cat01a"), [] { return new cat01a; });
    r.registra(QStringLiteral("ord06"), [] { return new ord06; });
    r.registra(QStringLiteral("ord07"), [] { return new ord07; });
    r.registra(QStringLiteral("ord07a"), [] { return new ord07a; });
    r.registra(QStringLiteral("prt08"), [] { return new prt08; });
}

} // namespace vesk::tables
