// Every window of this folder, registered by its class.

#include "purchases/delivery/delivery.h"

#include "core/registro.h"

namespace vesk::purchases::delivery {

void registerWindows(Registro &r)
{
    Q_UNUSED(r);
}

} // namespace vesk::purchases::delivery
