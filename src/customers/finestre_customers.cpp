// Every window of this folder, registered by its class.

#include "customers/customers.h"

#include "core/registro.h"
#include "customers/cli02.h"
#include "customers/cli03.h"
#include "customers/cli05.h"
#include "customers/sed01.h"
#include "customers/sed01a.h"
#include "customers/sed02.h"

namespace vesk::customers {

void registerWindows(Registro &r)
{
    r.registra<cli02>();
    r.registra<cli03>();
    r.registra<cli05>();
    r.registra<sed01>();
    r.registra<sed01a>();
    r.registra<sed02>();
}

} // namespace vesk::customers
