// Every window of this folder, registered by its class.

#include "sales/orders/orders.h"

#include "core/registro.h"
#include "sales/orders/Uti01.h"
#include "sales/orders/Ven01.h"
#include "sales/orders/art07.h"
#include "sales/orders/art08.h"
#include "sales/orders/prt08.h"
#include "sales/orders/ven02.h"
#include "sales/orders/ven03.h"

namespace vesk::sales::orders {

void registerWindows(Registro &r)
{
    r.registra<art07>();
    r.registra<art08>();
    r.registra<prt08>();
    r.registra<Uti01>();
    r.registra<Ven01>();
    r.registra<ven02>();
    r.registra<ven03>();
}

} // namespace vesk::sales::orders
