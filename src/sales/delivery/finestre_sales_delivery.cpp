// Every window of this folder, registered by its class.

#include "sales/delivery/delivery.h"

#include "core/registro.h"
#include "sales/delivery/bol01.h"
#include "sales/delivery/bol01a.h"
#include "sales/delivery/bol04.h"
#include "sales/delivery/bol05.h"
#include "sales/delivery/bol10.h"
#include "sales/delivery/prt11.h"

namespace vesk::sales::delivery {

void registerWindows(Registro &r)
{
    r.registra<bol01>();
    r.registra<bol01a>();
    r.registra<bol04>();
    r.registra<bol05>();
    r.registra<bol10>();
    r.registra<prt11>();
}

} // namespace vesk::sales::delivery
