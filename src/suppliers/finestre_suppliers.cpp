// Every window of this folder, registered by its class.

#include "suppliers/suppliers.h"

#include "core/registro.h"

namespace vesk::suppliers {

void registerWindows(Registro &r)
{
    Q_UNUSED(r);
}

} // namespace vesk::suppliers
