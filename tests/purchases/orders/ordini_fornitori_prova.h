#pragma once
// A company database with every table the documents refer to and the
// supplier orders' own, as the program declares them.

#include "documents/documenti_prova.h"
#include "purchases/orders/orders.h"

namespace vesk::test {

inline data::Schema schemaOrdiniFornitori()
{
    data::Schema schema = schemaDocumenti();
    purchases::orders::registerTables(schema);
    return schema;
}

class OrdiniFornitoriProva : public DocumentiProva {
protected:
    void SetUp() override
    {
        DocumentiProva::SetUp();
        auto pronto = data::bringUpToDate(db, schemaOrdiniFornitori(), data::Store::Company);
        ASSERT_TRUE(pronto.ok()) << pronto.error().toStdString();
    }
};

} // namespace vesk::test
