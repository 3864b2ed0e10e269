// Every window of this folder, registered by its class.

#include "stock/stock.h"

#include "core/registro.h"
#include "stock/inv02.h"
#include "stock/inv03.h"

namespace vesk::stock {

void registerWindows(Registro &r)
{
    r.registra<inv02>();
    r.registra<inv03>();
}

} // namespace vesk::stock
