// Every window of this folder, registered by its class.

#include "purchases/invoices/invoices.h"

#include "core/registro.h"

namespace vesk::purchases::invoices {

void registerWindows(Registro &r)
{
    (void)r;
}

} // namespace vesk::purchases::invoices
