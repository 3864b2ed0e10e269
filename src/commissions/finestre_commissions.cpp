// Every window of this folder, registered by its class.

#include "commissions/Art16.h"
#include "commissions/Ute03.h"
#include "commissions/Ute04.h"
#include "commissions/commissions.h"
#include "commissions/lis09.h"
#include "core/registro.h"

namespace vesk::commissions {

void registerWindows(Registro &r)
{
    r.registra<Ute03>();
    r.registra<Ute04>();
    r.registra<lis09>();
    r.registra<Art16>();
}

} // namespace vesk::commissions
