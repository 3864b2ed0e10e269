// Every window of this folder, registered by its class.

#include "cashbook/cashbook.h"

#include "cashbook/ban03.h"
#include "cashbook/ban05.h"
#include "cashbook/ban05a.h"
#include "cashbook/calend.h"
#include "cashbook/calendc.h"
#include "cashbook/gra01.h"
#include "cashbook/gra02.h"
#include "cashbook/gra03.h"
#include "cashbook/gra04.h"
#include "cashbook/gra05.h"
#include "core/registro.h"

namespace vesk::cashbook {

void registerWindows(Registro &r)
{
    r.registra<ban03>();
    r.registra<ban05a>();
    r.registra<ban05>();
    r.registra<calend>();
    r.registra<calendc>();
    r.registra<gra01>();
    r.registra<gra02>();
    r.registra<gra03>();
    r.registra<gra04>();
    r.registra<gra05>();
}

} // namespace vesk::cashbook
