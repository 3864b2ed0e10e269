// Every window of this folder, registered by its class.

#include "statistics/statistics.h"

#include "core/registro.h"
#include "statistics/sta03.h"
#include "statistics/sta03w.h"
#include "statistics/sta04.h"
#include "statistics/sta05.h"
#include "statistics/sta11.h"
#include "statistics/sta12.h"

namespace vesk::statistics {

void registerWindows(Registro &r)
{
    r.registra<sta03>();
    r.registra<sta03w>();
    r.registra<sta11>();
    r.registra<sta04>();
    r.registra<sta05>();
    r.registra<sta12>();
}

} // namespace vesk::statistics
