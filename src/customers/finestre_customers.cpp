// Every window of this folder, registered by its class.

#include "customers/customers.h"

#include "core/registro.h"
#include "customers/cli01.h"
#include "customers/cli01a.h"
#include "customers/cli02.h"
#include "customers/cli03.h"
#include "customers/cli04.h"
#include "customers/cli05.h"
#include "customers/prt06.h"
#include "customers/prt07.h"
#include "customers/sed01.h"
#include "customers/sed01a.h"
#include "customers/sed02.h"
#include "customers/sed03.h"

namespace vesk::customers {

void registerWindows(Registro &r)
{
    r.registra<cli01>();
    r.registra<cli01a>();
    r.registra<cli02>();
    r.registra<cli03>();
    r.registra<cli04>();
    r.registra<cli05>();
    r.registra<prt06>();
    r.registra<prt07>();
    r.registra<sed01>();
    r.registra<sed01a>();
    r.registra<sed02>();
    r.registra<sed03>();
}

} // namespace vesk::customers
