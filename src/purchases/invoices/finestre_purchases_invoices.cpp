// Every window of this folder, registered by its class.

#include "purchases/invoices/invoices.h"

#include "core/registro.h"
#include "purchases/invoices/Ord13.h"
#include "purchases/invoices/ord04a.h"
#include "purchases/invoices/ord04b.h"
#include "purchases/invoices/ord05a.h"
#include "purchases/invoices/ord09.h"
#include "purchases/invoices/ord10.h"
#include "purchases/invoices/ord11.h"

namespace vesk::purchases::invoices {

void registerWindows(Registro &r)
{
    r.registra<Ord13>();
    r.registra<ord04a>();
    r.registra<ord04b>();
    r.registra<ord05a>();
    r.registra<ord09>();
    r.registra<ord10>();
    r.registra<ord11>();
}

} // namespace vesk::purchases::invoices
