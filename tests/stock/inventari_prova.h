#pragma once
// The document test base with the stock tables declared too, and the
// inventories' numerator of 2026 at 41: what every inventory rules test
// starts from.

#include "documents/documenti_prova.h"
#include "stock/stock.h"

namespace vesk::test {

class InventariProva : public DocumentiProva {
protected:
    void SetUp() override
    {
        DocumentiProva::SetUp();
        data::Schema s = schemaDocumenti();
        stock::registerTables(s);
        ASSERT_TRUE(data::bringUpToDate(db, s, data::Store::Company).ok());
        ASSERT_TRUE(db.exec(t("DELETE FROM numeri WHERE tipo = 'IN'")).ok());
        ASSERT_TRUE(db.exec(t("INSERT INTO numeri (codutente, tipo, anno, ultnum) VALUES (1, 'IN', 2026, 41)")).ok());
    }
};

} // namespace vesk::test
