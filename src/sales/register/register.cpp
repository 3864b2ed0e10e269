// Every window of this folder, registered by its class.

#include "sales/register/register.h"

#include "core/registro.h"

namespace vesk::sales::emesse {

void registerWindows(Registro &r)
{
    (void)r;
}

} // namespace vesk::sales::emesse
