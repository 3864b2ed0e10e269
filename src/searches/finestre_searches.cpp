// Every window of this folder, registered by its class.

#include "searches/searches.h"

#include "core/registro.h"
#include "searches/FIL01.h"
#include "searches/FIL02.h"
#include "searches/FIL04.h"
#include "searches/bol06.h"
#include "searches/bol06a.h"
#include "searches/bol09.h"
#include "searches/bol09a.h"
#include "searches/fil03.h"

namespace vesk::searches {

void registerWindows(Registro &r)
{
    r.registra<FIL01>();
    r.registra<FIL02>();
    r.registra<FIL04>();
    r.registra<bol06>();
    r.registra<bol06a>();
    r.registra<bol09>();
    r.registra<bol09a>();
    r.registra<fil03>();
}

} // namespace vesk::searches
