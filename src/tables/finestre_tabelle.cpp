// The windows of the reference tables and their listings.

#include "core/registro.h"
#include "tables/ban01.h"
#include "tables/ban01a.h"
#include "tables/col01.h"
#include "tables/col01a.h"
#include "tables/pag01.h"
#include "tables/pag01a.h"
#include "tables/pag02.h"
#include "tables/pag02a.h"
#include "tables/prt02.h"
#include "tables/prt03.h"
#include "tables/prt04.h"
#include "tables/prt05.h"
#include "tables/riferimento.h"
#include "tables/tables.h"

namespace vesk::tables {

void registerWindows(Registro &r)
{
    r.registra(QStringLiteral("pag01"), [] { return new pag01; });
    r.registra(QStringLiteral("pag01a"), [] { return new pag01a; });
    r.registra(QStringLiteral("pag02"), [] { return new pag02; });
    r.registra(QStringLiteral("pag02a"), [] { return new pag02a; });
    r.registra(QStringLiteral("col01"), [] { return new col01; });
    r.registra(QStringLiteral("col01a"), [] { return new col01a; });
    r.registra(QStringLiteral("ban01"), [] { return new ban01; });
    r.registra(QStringLiteral("ban01a"), [] { return new ban01a; });
    r.registra(QStringLiteral("prt02"), [] { return new prt02; });
    r.registra(QStringLiteral("prt03"), [] { return new prt03; });
    r.registra(QStringLiteral("prt04"), [] { return new prt04; });
    r.registra(QStringLiteral("prt05"), [] { return new prt05; });
    registraFinestreRiferimento(r);
}

} // namespace vesk::tables
