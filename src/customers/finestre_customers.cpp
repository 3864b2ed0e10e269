// Every window of this folder, registered by its class.

#include "customers/customers.h"

#include "core/registro.h"

namespace vesk::customers {

void registerWindows(Registro &r)
{
    Q_UNUSED(r);
}

} // namespace vesk::customers
