#include "app/registrazione.h"

#include "admin/admin.h"
#include "commissions/commissions.h"
#include "core/registro.h"
#include "core/schema_programma.h"
#include "customers/customers.h"
#include "documents/documents.h"
#include "items/items.h"
#include "items/riparazioni_articoli.h"
#include "pricelists/pricelists.h"
#include "purchases/delivery/delivery.h"
#include "purchases/invoices/invoices.h"
#include "purchases/orders/orders.h"
#include "purchases/returns/returns.h"
#include "sales/delivery/delivery.h"
#include "sales/editor/editor.h"
#include "sales/register/fattura_xml.h"
#include "sales/register/register.h"
#include "sales/invoicing/invoicing.h"
#include "sales/invoicing/riparazioni_fatture.h"
#include "sales/orders/orders.h"
#include "stock/stock.h"
#include "suppliers/suppliers.h"
#include "tables/tables.h"

namespace vesk {

namespace {

void dichiaraMaster(data::Schema &s) { admin::registerMasterTables(s); }

void dichiaraSocieta(data::Schema &s)
{
    admin::registerCompanyTables(s);
    tables::registerTables(s);
    suppliers::registerTables(s);
    customers::registerTables(s);
    items::registerTables(s);
    pricelists::registerTables(s);
    commissions::registerTables(s);
    documents::registerTables(s);
    sales::orders::registerTables(s);
    sales::delivery::registerTables(s);
    sales::invoicing::registerTables(s);
    sales::editor::registerTables(s);
    sales::emesse::registerTables(s);
    purchases::orders::registerTables(s);
    purchases::invoices::registerTables(s);
    purchases::returns::registerTables(s);
    stock::registerTables(s);
}

} // namespace

// The declarations are made at their first use (a database created or
// brought up to date), not at start: the login window makes only the
// master tables'.  The documents' states are known from the start: any
// rule may ask them.
void registraTabelle()
{
    dichiaraTabelle(&dichiaraMaster, &dichiaraSocieta);
    sales::orders::registerStates();
    sales::delivery::registerStates();
    sales::invoicing::registerStates();
    purchases::orders::registerStates();
    purchases::invoices::registerStates();
    stock::registerStates();
}

void registraFinestre()
{
    admin::registerWindows(registro());
    tables::registerWindows(registro());
    suppliers::registerWindows(registro());
    customers::registerWindows(registro());
    items::registerWindows(registro());
    pricelists::registerWindows(registro());
    commissions::registerWindows(registro());
    sales::orders::registerWindows(registro());
    sales::delivery::registerWindows(registro());
    sales::invoicing::registerWindows(registro());
    sales::editor::registerWindows(registro());
    sales::emesse::registerWindows(registro());
    purchases::orders::registerWindows(registro());
    purchases::delivery::registerWindows(registro());
    purchases::invoices::registerWindows(registro());
    purchases::returns::registerWindows(registro());
    stock::registerWindows(registro());
}

void registraRiparazioni()
{
    items::registerRepairs();
    sales::invoicing::registerRepairs();
}

void registraTutto()
{
    registraTabelle();
    registraRiparazioni();
    registraFinestre();
}

} // namespace vesk
