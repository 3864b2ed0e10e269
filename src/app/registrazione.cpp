#include "app/registrazione.h"

#include "admin/admin.h"
#include "cashbook/cashbook.h"
#include "commissions/commissions.h"
#include "core/registro.h"
#include "core/schema_programma.h"
#include "customers/customers.h"
#include "documents/documents.h"
#include "exchange/exchange.h"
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
#include "searches/searches.h"
#include "statistics/statistics.h"
#include "stock/stock.h"
#include "suppliers/suppliers.h"
#include "tables/tables.h"

namespace vesk {

namespace {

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
    searches::registerTables(s);
    stock::registerTables(s);
    cashbook::registerTables(s);
    statistics::registerTables(s);
    exchange::registerTables(s);
}

} // namespace

// The rest of the program, past the login: the company tables (declared at
// their first use: a company database created, opened or brought up to
// date), the documents' states (any rule may ask them), the repairs and
// the windows of every folder but the login's.
void registraProgramma()
{
    dichiaraTabelleSocieta(&dichiaraSocieta);
    sales::orders::registerStates();
    sales::delivery::registerStates();
    sales::invoicing::registerStates();
    purchases::orders::registerStates();
    purchases::invoices::registerStates();
    stock::registerStates();
    items::registerRepairs();
    sales::invoicing::registerRepairs();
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
    searches::registerWindows(registro());
    stock::registerWindows(registro());
    cashbook::registerWindows(registro());
    statistics::registerWindows(registro());
    exchange::registerWindows(registro());
}

void registraTutto()
{
    registraAvvio();
    registraProgramma();
}

} // namespace vesk

// The module's entry, looked up by the program when it completes itself.
extern "C" Q_DECL_EXPORT void vesk_registra_programma() { vesk::registraProgramma(); }
