#include "admin/contesto_admin.h"
#include "core/contesto.h"
#include "documents/riepiloghi.h"
#include "data/cursor.h"
#include "data/schema.h"
#include "tables/tables.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::documents;
using namespace vesk::data;

namespace {

Database nuovaAzienda()
{
    Schema schema;
    tables::registerTables(schema);
    auto db = Database::open(test::home() + QStringLiteral("/azienda1.db"), OpenMode::Create);
    EXPECT_TRUE(db.ok()) << db.error().toStdString();
    auto r = bringUpToDate(*db, schema, Store::Company);
    EXPECT_TRUE(r.ok()) << r.error().toStdString();
    return *db;
}

} // namespace

TEST(Aliquote, NewCompanyStartsWithTheItalianCodes)
{
    Database db = nuovaAzienda();
    auto righe = db.query(QStringLiteral("SELECT codali, dscaliquo, perce, dscbreve FROM aliquote ORDER BY codali"));
    ASSERT_TRUE(righe.ok());
    QStringList viste;
    for (const Row &r : *righe)
        viste << r.text(QStringLiteral("codali")) + QLatin1Char('|') + r.text(QStringLiteral("dscaliquo")) + QLatin1Char('|')
                     + QString::number(r.real(QStringLiteral("perce"))) + QLatin1Char('|') + r.text(QStringLiteral("dscbreve"));
    EXPECT_EQ(viste, (QStringList{
                         QStringLiteral("04|IVA 4%|4|IVA 4%"),
                         QStringLiteral("05|IVA 5%|5|IVA 5%"),
                         QStringLiteral("10|IVA 10%|10|IVA 10%"),
                         QStringLiteral("22|IVA 22%|22|IVA 22%"),
                         QStringLiteral("51|ESENTE ART.10|0|ESENTE ART.10"),
                         QStringLiteral("52|NON IMPONIBILE ART.8|0|NON IMPONIBILE ART.8"),
                         QStringLiteral("53|ESCLUSO ART.15|0|ESCLUSO ART.15"),
                         QStringLiteral("54|FUORI CAMPO IVA|0|FUORI CAMPO IVA"),
                     }));
    EXPECT_TRUE(db.columns(QStringLiteral("aliquote"))->contains(QStringLiteral("soiva")));
}

TEST(Aliquote, CodeIsUniqueAndSoughtByIndexCodali)
{
    Database db = nuovaAzienda();
    auto doppio = db.insert(QStringLiteral("aliquote"), {{QStringLiteral("codali"), QStringLiteral("22")}});
    EXPECT_FALSE(doppio.ok());

    auto cursore = Cursor::open(db, QStringLiteral("aliquote"), QStringLiteral("codali"));
    ASSERT_TRUE(cursore.ok()) << cursore.error().toStdString();
    auto trovato = cursore->seek({QStringLiteral("10")});
    ASSERT_TRUE(trovato.ok());
    EXPECT_TRUE(*trovato);
    EXPECT_EQ(cursore->text(QStringLiteral("dscaliquo")), QStringLiteral("IVA 10%"));
}

TEST(Aliquote, StartingRowsFeedTheVatSummary)
{
    Database db = nuovaAzienda();
    auto tabella = TabellaAliquote::carica(db);
    ASSERT_TRUE(tabella.ok()) << tabella.error().toStdString();
    RiepilogoIva r;
    contesto<ContestoAdmin>().tipo_riga = QStringLiteral("V");
    const std::pair<const char16_t *, double> righe[] = {{u"22", 100}, {u"04", 50}, {u"51", 30}};
    for (const auto &[codice, importo] : righe) {
        contesto<ContestoAdmin>().codice_iva = QString::fromUtf16(codice);
        contesto<ContestoAdmin>().importo_iva = Decimal::fromDouble(importo);
        ASSERT_TRUE(civagen(r, *tabella).ok());
    }
    EXPECT_EQ(r.imposta_iva[1].toString(), QStringLiteral("22.0000"));
    EXPECT_EQ(r.imposta_iva[2].toString(), QStringLiteral("2.0000"));
    EXPECT_EQ(r.descrizioni_iva[3].value(), QStringLiteral("ESENTE ART.10  "));
    EXPECT_TRUE(r.imposta_iva[3].isZero());
}
