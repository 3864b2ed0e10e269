// Every window of this folder, registered by its class.

#include "purchases/orders/orders.h"

#include "core/registro.h"
#include "purchases/orders/Ord01.h"
#include "purchases/orders/ean02.h"
#include "purchases/orders/ord02.h"
#include "purchases/orders/ord03.h"
#include "purchases/orders/ord05.h"
#include "purchases/orders/ord14.h"
#include "purchases/orders/prt15.h"

namespace vesk::purchases::orders {

void registerWindows(Registro &r)
{
    r.registra<Ord01>();
    r.registra<ean02>();
    r.registra<ord02>();
    r.registra<ord03>();
    r.registra<ord05>();
    r.registra<ord14>();
    r.registra<prt15>();
}

} // namespace vesk::purchases::orders
