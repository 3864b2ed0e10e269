#include "core/finestre_core.h"

#include "core/com01.h"
#include "core/com01a.h"
#include "core/com02.h"
#include "core/arc01.h"
#include "core/arc02.h"
#include "core/Uti01.h"
#include "core/lis03.h"
#include "core/contab.h"
#include "core/main.h"
#include "core/pco07.h"
#include "core/prima01.h"
#include "core/ute07.h"
#include "core/ute08.h"

namespace vesk::core {

void registerWindows(Registro &r)
{
    r.registra(QStringLiteral("prima01"), [] { return new prima01; });
    r.registra(QStringLiteral("com02"), [] { return new com02; });
    r.registra(QStringLiteral("main"), [] { return new vesk::main; });
    r.registra(QStringLiteral("contab"), [] { return new contab; });
    r.registra(QStringLiteral("ute07"), [] { return new ute07; });
    r.registra(QStringLiteral("ute08"), [] { return new ute08; });
    r.registra(QStringLiteral("pco07"), [] { return new pco07; });
    r.registra(QStringLiteral("com01"), [] { return new com01; });
    r.registra(QStringLiteral("com01a"), [] { return new com01a; });
    r.registra(QStringLiteral("arc01"), [] { return new arc01; });
    r.registra(QStringLiteral("arc02"), [] { return new arc02; });
    r.registra(QStringLiteral("Uti01"), [] { return new Uti01; });
    r.registra(QStringLiteral("lis03"), [] { return new lis03; });
}

} // namespace vesk::core
