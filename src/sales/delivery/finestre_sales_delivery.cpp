// Every window of this folder, registered by its class.

#include "sales/delivery/delivery.h"
#include "sales/delivery/prt11.h"

#include "core/registro.h"

namespace vesk::sales::delivery {

void registerWindows(Registro &r)
{
    r.registra<prt11>();
}

} // namespace vesk::sales::delivery
