#pragma once
// A company database with every table the documents refer to, the
// supplier orders' and the supplier invoices' own, as the program
// declares them.

#include "documents/documenti_prova.h"
#include "purchases/invoices/invoices.h"
#include "purchases/orders/orders.h"

namespace vesk::test {

inline data::Schema schemaFattureFornitori()
{
    data::Schema schema = schemaDocumenti();
    purchases::orders::registerTables(schema);
    purchases::invoices::registerTables(schema);
    return schema;
}

class FattureFornitoriProva : public DocumentiProva {
protected:
    void SetUp() override
    {
        DocumentiProva::SetUp();
        auto pronto = data::bringUpToDate(db, schemaFattureFornitori(), data::Store::Company);
        ASSERT_TRUE(pronto.ok()) << pronto.error().toStdString();
    }
};

} // namespace vesk::test
