// Every window of this folder, registered by its class.

#include "purchases/delivery/delivery.h"

#include "core/registro.h"
#include "purchases/delivery/Ord01b.h"
#include "purchases/delivery/ord02b.h"
#include "purchases/delivery/ord04.h"
#include "purchases/delivery/ord15.h"

namespace vesk::purchases::delivery {

void registerWindows(Registro &r)
{
    r.registra<Ord01b>();
    r.registra<ord02b>();
    r.registra<ord04>();
    r.registra<ord15>();
}

} // namespace vesk::purchases::delivery
