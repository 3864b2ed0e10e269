// Every window of this folder, registered by its class.

#include "sales/invoicing/invoicing.h"

#include "core/registro.h"
#include "sales/invoicing/age01.h"
#include "sales/invoicing/age01b.h"
#include "sales/invoicing/age03.h"
#include "sales/invoicing/bol03.h"
#include "sales/invoicing/bol07.h"
// turnover: includes

namespace vesk::sales::invoicing {

void registerWindows(Registro &r)
{
    r.registra<age03>();
    r.registra<age01>();
    r.registra<age01b>();
    r.registra<bol03>();
    r.registra<bol07>();
    // turnover: register
}

} // namespace vesk::sales::invoicing
