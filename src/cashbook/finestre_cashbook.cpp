// Every window of this folder, registered by its class.

#include "cashbook/cashbook.h"

#include "cashbook/ban03.h"
#include "cashbook/ban05.h"
#include "cashbook/ban05a.h"
#include "core/registro.h"

namespace vesk::cashbook {

void registerWindows(Registro &r)
{
    r.registra<ban03>();
    r.registra<ban05a>();
    r.registra<ban05>();
}

} // namespace vesk::cashbook
