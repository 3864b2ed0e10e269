// Every window of this folder, registered by its class.

#include "sales/orders/orders.h"

#include "core/registro.h"
#include "sales/orders/ean02.h"

namespace vesk::sales::orders {

void registerWindows(Registro &r)
{
    r.registra<ean02>();
}

} // namespace vesk::sales::orders
