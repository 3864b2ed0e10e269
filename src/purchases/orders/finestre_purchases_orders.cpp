// Every window of this folder, registered by its class.

#include "purchases/orders/orders.h"

#include "core/registro.h"

namespace vesk::purchases::orders {

void registerWindows(Registro &r)
{
    (void)r;
}

} // namespace vesk::purchases::orders
