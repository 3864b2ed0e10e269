// Every window of this folder, registered by its class.

#include "purchases/invoices/invoices.h"

#include "core/registro.h"
#include "purchases/invoices/ord11.h"

namespace vesk::purchases::invoices {

void registerWindows(Registro &r)
{
    r.registra<ord11>();
}

} // namespace vesk::purchases::invoices
