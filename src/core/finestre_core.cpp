#include "core/finestre_core.h"

#include "core/com02.h"
#include "core/contab.h"
#include "core/main.h"
#include "core/prima01.h"

namespace vesk::core {

void registerWindows(Registro &r)
{
    r.registra(QStringLiteral("prima01"), [] { return new prima01; });
    r.registra(QStringLiteral("com02"), [] { return new com02; });
    r.registra(QStringLiteral("main"), [] { return new vesk::main; });
    r.registra(QStringLiteral("contab"), [] { return new contab; });
}

} // namespace vesk::core
