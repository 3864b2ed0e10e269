// Every window of this folder, registered by its class.

#include "sales/invoicing/invoicing.h"

#include "core/registro.h"
#include "sales/invoicing/age01.h"
#include "sales/invoicing/age01b.h"
#include "sales/invoicing/age03.h"
#include "sales/invoicing/bol02.h"
#include "sales/invoicing/bol02a.h"
#include "sales/invoicing/bol02c.h"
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
    r.registra<bol02>();
    r.registra<bol02c>();
    r.registra<bol02a>();
    // turnover: register
}

} // namespace vesk::sales::invoicing
