// Every window of this folder, registered by its class.

#include "sales/delivery/delivery.h"

#include "core/registro.h"

namespace vesk::sales::delivery {

void registerWindows(Registro &r)
{
    (void)r;
}

} // namespace vesk::sales::delivery
