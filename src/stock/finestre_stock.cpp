// Every window of this folder, registered by its class.

#include "stock/stock.h"

#include "core/registro.h"
#include "stock/art07i.h"
#include "stock/art19.h"
#include "stock/inv01.h"
#include "stock/inv02.h"
#include "stock/inv03.h"
#include "stock/inv04.h"
#include "stock/prt14.h"
#include "stock/sta06.h"

namespace vesk::stock {

void registerWindows(Registro &r)
{
    r.registra<inv01>();
    r.registra<inv02>();
    r.registra<inv03>();
    r.registra<inv04>();
    r.registra<prt14>();
    r.registra<art19>();
    r.registra<sta06>();
    r.registra<art07i>();
}

} // namespace vesk::stock
