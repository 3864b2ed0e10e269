// Every window of this folder, registered by its class.

#include "purchases/orders/orders.h"

#include "core/registro.h"
#include "purchases/orders/ord02.h"

namespace vesk::purchases::orders {

void registerWindows(Registro &r)
{
    r.registra<ord02>();
}

} // namespace vesk::purchases::orders
