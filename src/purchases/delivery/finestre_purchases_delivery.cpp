// Every window of this folder, registered by its class.

#include "purchases/delivery/delivery.h"

#include "core/registro.h"
#include "purchases/delivery/ord02b.h"

namespace vesk::purchases::delivery {

void registerWindows(Registro &r)
{
    r.registra<ord02b>();
}

} // namespace vesk::purchases::delivery
