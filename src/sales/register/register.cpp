// Every window of this folder, registered by its class.

#include "sales/register/register.h"

#include "core/registro.h"
#include "sales/register/fat01.h"
#include "sales/register/fat03.h"
#include "sales/register/fat03a.h"
#include "sales/register/prt09.h"
#include "sales/register/prt10.h"

namespace vesk::sales::emesse {

void registerWindows(Registro &r)
{
    r.registra<fat01>();
    r.registra<prt10>();
    r.registra<prt09>();
    r.registra<fat03>();
    r.registra<fat03a>();
}

} // namespace vesk::sales::emesse
