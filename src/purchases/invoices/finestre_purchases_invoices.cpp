// Every window of this folder, registered by its class.

#include "purchases/invoices/invoices.h"

#include "core/registro.h"
#include "purchases/invoices/Ord13.h"

namespace vesk::purchases::invoices {

void registerWindows(Registro &r)
{
    r.registra<Ord13>();
}

} // namespace vesk::purchases::invoices
