// Every window of this folder, registered by its class.

#include "sales/register/register.h"

#include "core/registro.h"
#include "sales/register/prt09.h"

namespace vesk::sales::emesse {

void registerWindows(Registro &r)
{
    r.registra<prt09>();
}

} // namespace vesk::sales::emesse
