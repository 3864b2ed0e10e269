// The supplier and agent tables: what refers to them keeps them.

#include "tables/finestre_prova.h"
#include "suppliers/definizioni_fornitori.h"

#include "core/schema_programma.h"

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace {

class TabelleFornitori : public FinestreTabelle {};

} // namespace

TEST_F(TabelleFornitori, ReferencesKeepAgentsAndDueDatesNameTheirKind)
{
    // An agent named by a customer, a site or a sales document stays; so
    // does a suppliers' agent named by a supplier.
    struct Caso {
        QString agenti, tabella, colonna;
    };
    const Caso casi[] = {
        {QStringLiteral("agenti"), QStringLiteral("clienti"), QStringLiteral("agente")},
        {QStringLiteral("agenti"), QStringLiteral("sedi"), QStringLiteral("agente")},
        {QStringLiteral("agenti"), QStringLiteral("testa"), QStringLiteral("agente")},
        {QStringLiteral("agenti"), QStringLiteral("bolte"), QStringLiteral("agente")},
        {QStringLiteral("agenti"), QStringLiteral("fatte"), QStringLiteral("agente")},
        {QStringLiteral("agentif"), QStringLiteral("fornitori"), QStringLiteral("agefor")},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(QString(c.tabella + QLatin1Char('.') + c.colonna).toStdString());
        EXPECT_TRUE(data::checkNotReferenced(db, schemaProgramma(), c.agenti, {7}).ok());
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO \"%1\" (\"%2\") VALUES (7)").arg(c.tabella, c.colonna)).ok());
        const Status s = data::checkNotReferenced(db, schemaProgramma(), c.agenti, {7});
        EXPECT_FALSE(s.ok());
        EXPECT_EQ(s.causa(), Causa::Riferita);
        EXPECT_EQ(s.error(), suppliers::RifiutoAgente);
        EXPECT_TRUE(data::checkNotReferenced(db, schemaProgramma(), c.agenti, {8}).ok());
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM \"%1\"").arg(c.tabella)).ok());
    }
}

TEST(RiferimentiCondizionati, OnlyRowsOfTheGivenKindRefer)
{
    data::Schema schema;
    data::TableDecl parti;
    parti.name = QStringLiteral("parti");
    parti.columns = {data::integer(QStringLiteral("codice"))};
    parti.indexes = {{QStringLiteral("primary"), {QStringLiteral("codice")}, true}};
    parti.referrers = {{QStringLiteral("movimenti"), {QStringLiteral("codclifor")}, QStringLiteral("usato"),
                        {{QStringLiteral("tipmov"), QStringLiteral("F")}}}};
    schema.add(parti);
    data::TableDecl movimenti;
    movimenti.name = QStringLiteral("movimenti");
    movimenti.columns = {data::integer(QStringLiteral("codclifor")), data::text(QStringLiteral("tipmov"), 1)};
    schema.add(movimenti);
    auto db = data::Database::open(test::home() + QStringLiteral("/condizioni.db"), data::OpenMode::Create);
    ASSERT_TRUE(db.ok());
    ASSERT_TRUE(data::bringUpToDate(*db, schema, data::Store::Company).ok());
    // A customer's movement with the same number does not keep the supplier.
    ASSERT_TRUE(db->insert(QStringLiteral("movimenti"), {{QStringLiteral("codclifor"), 3}, {QStringLiteral("tipmov"), QStringLiteral("C")}}).ok());
    EXPECT_TRUE(data::checkNotReferenced(*db, schema, QStringLiteral("parti"), {3}).ok());
    ASSERT_TRUE(db->insert(QStringLiteral("movimenti"), {{QStringLiteral("codclifor"), 3}, {QStringLiteral("tipmov"), QStringLiteral("F")}}).ok());
    EXPECT_EQ(data::checkNotReferenced(*db, schema, QStringLiteral("parti"), {3}).causa(), Causa::Riferita);
}
