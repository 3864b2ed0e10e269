// Every window of this folder, registered by its class.

#include "purchases/returns/returns.h"

#include "core/registro.h"
#include "purchases/returns/fat05.h"
#include "purchases/returns/fat06.h"
#include "purchases/returns/fat07.h"
#include "purchases/returns/prt13.h"

namespace vesk::purchases::returns {

void registerWindows(Registro &r)
{
    r.registra<fat05>();
    r.registra<fat06>();
    r.registra<fat07>();
    r.registra<prt13>();
}

} // namespace vesk::purchases::returns
