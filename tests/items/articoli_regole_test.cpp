// The item rules without windows: the proposed item code, the barcode
// check and in-store numbering, the cost computation, and the units a new
// database starts with.

#include "admin/admin.h"
#include "items/articoli.h"
#include "items/barcode.h"
#include "items/codici_articolo.h"
#include "items/costo.h"
#include "items/items.h"
#include "pricelists/pricelists.h"
#include "tables/tables.h"
#include "testbase.h"

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::data;

namespace {

class ArchivioArticoli : public testing::Test {
protected:
    void SetUp() override
    {
        Schema schema;
        admin::registerTables(schema);
        tables::registerTables(schema);
        pricelists::registerTables(schema);
        items::registerTables(schema);
        auto aperto = Database::open(test::home() + QStringLiteral("/articoli.db"), OpenMode::Create);
        ASSERT_TRUE(aperto.ok()) << aperto.error().toStdString();
        db = *aperto;
        auto fatto = bringUpToDate(db, schema, Store::Company);
        ASSERT_TRUE(fatto.ok()) << fatto.error().toStdString();
    }

    void articoli(const QStringList &codici)
    {
        for (const QString &c : codici)
            ASSERT_TRUE(db.insert(QStringLiteral("articoli"), {{QStringLiteral("codart"), c}}).ok());
    }
    void barcode(const QString &codice)
    {
        ASSERT_TRUE(db.insert(QStringLiteral("codean"), {{QStringLiteral("eanare"), codice},
                                                         {QStringLiteral("codare"), QStringLiteral("A")}})
                        .ok());
    }
    QString proposta()
    {
        auto r = items::proponiEanInterno(db);
        EXPECT_TRUE(r.ok()) << r.error().toStdString();
        return r.ok() ? *r : QString();
    }

    Database db;
};

} // namespace

TEST_F(ArchivioArticoli, TheNumericProposalIsAboveTheNumericallyHighestCode)
{
    struct Caso {
        const char *codici;     // separated by commas
        const char *attesa;
    } casi[] = {
        {"", "1"},
        // "9" sorts last as text, yet 10 is on file: the proposal is 11.
        {"1,2,3,4,5,6,7,8,9,10", "11"},
        {"0998,0999", "1000"},
        {"12A", "13"},
        {"A12", "1"},
        {"ABC,7,2.5", "8"},
        {"40000", "40001"},         // past the old 16-bit limit
    };
    for (const Caso &c : casi) {
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM articoli")).ok());
        articoli(QString::fromLatin1(c.codici).split(QLatin1Char(','), Qt::SkipEmptyParts));
        auto r = items::prossimoCodiceArticolo(db, true);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
        EXPECT_EQ(*r, QString::fromLatin1(c.attesa)) << c.codici;
    }
}

TEST_F(ArchivioArticoli, FreeModeProposesNothingAndTheLastNumberIsRefused)
{
    articoli({QStringLiteral("5")});
    auto libero = items::prossimoCodiceArticolo(db, false);
    ASSERT_TRUE(libero.ok());
    EXPECT_TRUE(libero->isEmpty());

    articoli({QStringLiteral("2147483647")});
    auto finiti = items::prossimoCodiceArticolo(db, true);
    ASSERT_FALSE(finiti.ok());
    EXPECT_TRUE(finiti.error().contains(QStringLiteral("codici articolo numerici")));
}

TEST(CodiceArticolo, ReadsTheLeadingNumber)
{
    struct Caso {
        const char *codice;
        qint64 numero;
    } casi[] = {{"12A", 12}, {"A12", 0}, {"0998", 998}, {" 7", 7}, {"2.5", 2}, {"3.5X", 4}, {"", 0}, {"-4", -4}};
    for (const Caso &c : casi)
        EXPECT_EQ(items::numeroDelCodice(QString::fromLatin1(c.codice)), c.numero) << c.codice;
}

TEST(Barcode, TheCheckOfATypedCode)
{
    struct Caso {
        const char *digitato;
        bool errato;
        const char *codice;
    } casi[] = {
        {"8001234567897", false, "8001234567897"},
        {"8001234567890", true, "8001234567897"},
        {"12345670", false, "0000012345670"},
        {"12345678", true, "0000012345670"},
        {"200000000001", true, "0200000000004"},
        {"800123456789799", false, "8001234567897"},    // tested on its first 13
        {"0000000000000", false, "0000000000000"},      // a sum multiple of 10 gives "0"
        {"80012345678X", false, "0800123456780"},    // a letter in the last place reads 0
    };
    for (const Caso &c : casi) {
        const auto esito = items::ctrean(QString::fromLatin1(c.digitato));
        EXPECT_EQ(esito.errato, c.errato) << c.digitato;
        EXPECT_EQ(esito.codice, QString::fromLatin1(c.codice)) << c.digitato;
    }
}

TEST_F(ArchivioArticoli, InStoreCodesFollowTheCounterAndSkipCodesOnFile)
{
    // None on file: the first in-store code.
    EXPECT_EQ(proposta(), QStringLiteral("2000000000015"));

    // Without a counter the highest in-store code on file sets the start;
    // a code beginning with "2" whose check digit is wrong is not one.
    barcode(QStringLiteral("2000000000107"));
    barcode(QStringLiteral("2999999999990"));
    EXPECT_EQ(proposta(), QStringLiteral("2000000000114"));

    // Saving the proposal raises the counter; a supplier's code beginning
    // with "2" saved later does not move it.
    barcode(QStringLiteral("2000000000114"));
    ASSERT_TRUE(items::registraEanInterno(db, QStringLiteral("2000000000114")).ok());
    barcode(QStringLiteral("2500000000003"));
    EXPECT_EQ(proposta(), QStringLiteral("2000000000121"));

    // A code already on file in the running range is passed over.
    barcode(QStringLiteral("2000000000121"));
    EXPECT_EQ(proposta(), QStringLiteral("2000000000138"));

    // The counter never goes down.
    ASSERT_TRUE(items::registraEanInterno(db, QStringLiteral("2000000000015")).ok());
    EXPECT_EQ(proposta(), QStringLiteral("2000000000138"));
}

TEST_F(ArchivioArticoli, InStoreCodesNeverWrap)
{
    ASSERT_TRUE(db.insert(QStringLiteral("parametri"), {{QStringLiteral("tipo"), QStringLiteral("EAN")},
                                                        {QStringLiteral("contatore"), items::UltimoNumeroInterno - 1}})
                    .ok());
    EXPECT_EQ(proposta(), QStringLiteral("2999999999991"));
    ASSERT_TRUE(items::registraEanInterno(db, QStringLiteral("2999999999991")).ok());
    auto finiti = items::proponiEanInterno(db);
    ASSERT_FALSE(finiti.ok());
    EXPECT_TRUE(finiti.error().contains(QStringLiteral("esauriti")));
}

TEST_F(ArchivioArticoli, ANewDatabaseHasTheUsualUnitsAndNoGroups)
{
    auto unita = db.query(QStringLiteral("SELECT coduni, dscunita FROM unitam ORDER BY coduni"));
    ASSERT_TRUE(unita.ok());
    QStringList codici;
    for (const Row &r : *unita)
        codici << r.text(QStringLiteral("coduni"));
    EXPECT_EQ(codici.join(QLatin1Char(',')), QStringLiteral("CF,KG,LT,MT,NR,PZ"));
    EXPECT_EQ(*db.count(QStringLiteral("gruppi")), 0);

    // A barcode row's counters start at 0 without being written.
    barcode(QStringLiteral("8001234567897"));
    auto riga = db.first(QStringLiteral("SELECT einv, eacq, eres, even, egia FROM codean"));
    ASSERT_TRUE(riga.ok() && riga->has_value());
    for (const char *c : {"einv", "eacq", "eres", "even", "egia"})
        EXPECT_FALSE((**riga).isNull(QString::fromLatin1(c))) << c;
}

TEST(CostoFinito, TheWorkedExamplesAndGoodsDiscountForms)
{
    const auto d = [](const char *t) { return *Decimal::parse(QString::fromLatin1(t)); };
    struct Caso {
        const char *base, *s1, *s2, *s3, *sm, *conai, *atteso;
    } casi[] = {
        {"100", "10", "5", "2", "10+1", "0.5", "76.67273"},
        {"100", "10", "5", "0", "10+1", "0.5", "78.22727"},
        {"11", "0", "0", "0", "10+1", "0", "10"},
        {"101", "0", "0", "0", "100+1", "0", "100"},
        {"101", "0", "0", "0", "100+10", "0", "100"},       // only the first five characters count
        {"50", "0", "0", "0", "12345+1", "0", "50"},        // no "+" among them
        {"50", "0", "0", "0", "+5", "0", "50"},             // nothing paid
        {"50", "0", "0", "0", "0+3", "0", "50"},
        {"1.23457", "0", "0", "0", "3+", "0", "1.23457"},   // nothing free: unchanged
        {"30", "0", "0", "0", "1,5+1", "0", "15"},          // reading stops at the comma: 1 paid
        {"30", "0", "0", "0", "2.5+1", "0", "20"},          // 2 paid, halves to even
        {"30", "0", "0", "0", "1.5+1", "0", "20"},          // 2 paid
        {"50", "0", "0", "0", "SM", "0", "50"},
        {"100", "-10", "0", "0", "", "0", "110"},           // a negative discount raises the cost
        // A fifth decimal survives the cascade: 1.23457 x 90% x 50% =
        // 0.5555565 gives 0.55556; 1.23457 x 50% = 0.617285, an exact
        // half, gives the even 0.61728.
        {"1.23457", "10", "50", "0", "", "0", "0.55556"},
        {"1.23457", "50", "0", "0", "", "0", "0.61728"},
        // 9.99999 less 0.00001% three times is 9.9999870000033: 9.99999,
        // and the levy 0.00001 makes it 10.
        {"9.99999", "0.00001", "0.00001", "0.00001", "", "0.00001", "10"},
        // The levy keeps its five decimals: 2 / 3 = 0.66667, + 0.12345.
        {"1", "0", "0", "0", "2+1", "0.12345", "0.79012"},
    };
    for (const Caso &c : casi) {
        auto r = items::costoFinito({d(c.base), d(c.s1), d(c.s2), d(c.s3), QString::fromLatin1(c.sm), d(c.conai)});
        ASSERT_TRUE(r.ok()) << c.sm << r.error().toStdString();
        EXPECT_EQ(*r, d(c.atteso)) << c.base << " " << c.sm << ": " << r->toString(5).toStdString();
    }
    for (const char *negativo : {"5+-5", "-2+1"}) {
        auto r = items::costoFinito({Decimal::fromInt(10), {}, {}, {}, QString::fromLatin1(negativo), {}});
        EXPECT_FALSE(r.ok()) << negativo;
    }
    // Past what the computation holds: refused, never wrapped.
    auto grande = items::costoFinito({Decimal::fromUnits(Decimal::MaxUnits), d("-100000"), d("-100000"),
                                      d("-100000"), QString(), {}});
    EXPECT_FALSE(grande.ok());
    EXPECT_FALSE(items::costoFinito({Decimal::outOfRange(), {}, {}, {}, QString(), {}}).ok());
}

TEST(CostoFinito, TheBoxesAreFilledAndFormatted)
{
    items::CaselleCosto caselle;
    caselle.base = QStringLiteral("100");
    caselle.sconto1 = QStringLiteral("10");
    caselle.sconto2 = QStringLiteral("5");
    caselle.scontoMerce = QStringLiteral("10+1");
    caselle.conai = QStringLiteral("0,5");
    auto esito = items::calcola(caselle, items::CostoMedio::PrimoNonZero);
    ASSERT_TRUE(esito.ok()) << esito.errore.toStdString();
    EXPECT_EQ(esito.caselle.finito, QStringLiteral("78,22727"));
    EXPECT_EQ(esito.caselle.base, QStringLiteral("100,00000"));
    EXPECT_EQ(esito.caselle.sconto1, QStringLiteral("10"));      // discounts stay as typed
    EXPECT_EQ(esito.caselle.sconto3, QStringLiteral("0"));
    EXPECT_EQ(esito.caselle.conai, QStringLiteral("0,50000"));
    EXPECT_EQ(esito.caselle.medio, QStringLiteral("78,22727"));  // was empty: takes the final cost

    // An average cost other than 0 stays, unless it follows the final cost.
    caselle.medio = QStringLiteral("100");
    EXPECT_EQ(items::calcola(caselle, items::CostoMedio::PrimoNonZero).caselle.medio, QStringLiteral("100,00000"));
    EXPECT_EQ(items::calcola(caselle, items::CostoMedio::SegueFinito).caselle.medio, QStringLiteral("78,22727"));
    caselle.base = QStringLiteral("1.234,5");
    EXPECT_EQ(items::calcola(caselle, items::CostoMedio::PrimoNonZero).caselle.base, QStringLiteral("1.234,50000"));
}

TEST(CostoFinito, ABoxThatIsNoNumberStopsItAndIsNamed)
{
    struct Caso {
        QString items::CaselleCosto::*box;
        items::CasellaCosto casella;
        const char *nome;
    } casi[] = {
        {&items::CaselleCosto::base, items::CasellaCosto::Base, "Costo Base"},
        {&items::CaselleCosto::sconto2, items::CasellaCosto::Sconto2, "2° Sconto"},
        {&items::CaselleCosto::conai, items::CasellaCosto::Conai, "Conai"},
    };
    for (const Caso &c : casi) {
        items::CaselleCosto caselle;
        caselle.base = QStringLiteral("10");
        caselle.*c.box = QStringLiteral("1O");
        const auto esito = items::calcola(caselle, items::CostoMedio::SegueFinito);
        EXPECT_FALSE(esito.ok());
        EXPECT_EQ(esito.casella, c.casella);
        EXPECT_TRUE(esito.errore.contains(QString::fromUtf8(c.nome))) << esito.errore.toStdString();
        EXPECT_EQ(esito.caselle.finito, caselle.finito);    // nothing computed or rewritten
    }
    items::CaselleCosto negativo;
    negativo.base = QStringLiteral("10");
    negativo.scontoMerce = QStringLiteral("5+-5");
    const auto esito = items::calcola(negativo, items::CostoMedio::SegueFinito);
    EXPECT_EQ(esito.casella, items::CasellaCosto::ScontoMerce);
}

TEST_F(ArchivioArticoli, AnItemIsDeletedWithItsBarcodesAndListRowsOnlyWhenUnmoved)
{
    const auto riga = [&](const char *tabella, const char *colonna, const char *codice, const char *altro,
                          const QVariant &valore) {
        ASSERT_TRUE(db.insert(QString::fromLatin1(tabella), {{QString::fromLatin1(colonna), QString::fromLatin1(codice)},
                                                             {QString::fromLatin1(altro), valore}})
                        .ok());
    };
    riga("articoli", "codart", "MOSSO", "qacq", 5);
    riga("articoli", "codart", "FERMO", "qgia", QVariant());      // an empty counter counts as 0
    riga("codean", "codare", "MOSSO", "eanare", QStringLiteral("8001234567897"));
    riga("codean", "codare", "FERMO", "eanare", QStringLiteral("2000000000015"));
    riga("codean", "codare", "FERMO", "eanare", QStringLiteral("2000000000022"));
    riga("listi01", "codart", "FERMO", "codlis", QStringLiteral("001"));
    riga("listi01", "codart", "MOSSO", "codlis", QStringLiteral("001"));

    auto mosso = items::eliminaArticolo(db, QStringLiteral("MOSSO"));
    ASSERT_TRUE(mosso.ok());
    EXPECT_EQ(*mosso, items::Eliminazione::Movimentato);
    EXPECT_EQ(*db.count(QStringLiteral("codean"), {{QStringLiteral("codare"), QStringLiteral("MOSSO")}}), 1);

    // A blank-padded code, as the windows hand it, finds the item.
    auto fermo = items::eliminaArticolo(db, QStringLiteral("FERMO          "));
    ASSERT_TRUE(fermo.ok());
    EXPECT_EQ(*fermo, items::Eliminazione::Eliminato);
    EXPECT_EQ(*db.count(QStringLiteral("articoli")), 1);
    EXPECT_EQ(*db.count(QStringLiteral("codean")), 1);
    EXPECT_EQ(*db.count(QStringLiteral("listi01")), 1);

    auto ancora = items::eliminaArticolo(db, QStringLiteral("FERMO"));
    ASSERT_TRUE(ancora.ok());
    EXPECT_EQ(*ancora, items::Eliminazione::Scomparso);
}
