// Every window of this folder, registered by its class.

#include "sales/delivery/delivery.h"

#include "core/registro.h"
#include "sales/delivery/bol01.h"
#include "sales/delivery/bol10.h"

namespace vesk::sales::delivery {

void registerWindows(Registro &r)
{
    r.registra<bol01>();
    r.registra<bol10>();
}

} // namespace vesk::sales::delivery
