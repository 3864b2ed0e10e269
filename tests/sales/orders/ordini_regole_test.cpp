// The order rules without a window: numbering a new order inside its save
// (first of a year, after others, two desktops saving at once), the states
// a header save keeps, cancellation, the order lines and their totals.

#include "archivio_ordini.h"

#include "admin/admin.h"
#include "core/righe_griglia.h"
#include "customers/customers.h"
#include "data/database.h"
#include "documents/documents.h"
#include "items/items.h"
#include "pricelists/pricelists.h"
#include "sales/orders/orders.h"
#include "sales/orders/ordini.h"
#include "sales/orders/righe_ordine.h"
#include "documents/totali.h"
#include "suppliers/suppliers.h"
#include "tables/tables.h"

#include <QSet>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>

using namespace vesk;
using namespace vesk::sales::orders;

namespace {

QString so(const char *t) { return QString::fromUtf8(t); }

QString percorsoOrdini() { return test::home() + so("/ordini.db"); }

class RegoleOrdini : public testing::Test {
protected:
    void SetUp() override
    {
        db = test::archivioOrdini(so("ordini.db"));
        ASSERT_TRUE(db.isOpen());
        cliente(7, {{so("dsccliente"), so("BAR DELL'ANGOLO")}, {so("piva"), so("01234567897")}});
        // The item the order lines sell: a line's item must be on file.
        inserisci("articoli", {{so("codart"), so("A")}, {so("desart"), so("ARTICOLO A")}});
    }

    void inserisci(const char *tabella, const data::Values &v)
    {
        auto r = db.insert(so(tabella), v);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    void cliente(qint64 codice, data::Values v)
    {
        v.prepend({so("codcliente"), codice});
        inserisci("clienti", v);
    }

    void ordine(int anno, qint64 numero, const char *stato)
    {
        data::Values v{{so("codutente"), 1}, {so("anno"), anno}, {so("numero"), numero}, {so("cliente"), 7}};
        if (stato)
            v.append({so("flagfa"), so(stato)});
        inserisci("testa", v);
    }

    static TestataOrdine testata(int anno, qint64 numero = 0)
    {
        TestataOrdine t;
        t.chiave = {1, anno, numero};
        t.data = so("14/12/2026");
        t.cliente = 7;
        t.dsccliente = so("BAR DELL'ANGOLO");
        t.codlis = so("");
        return t;
    }

    QString stato(int anno, qint64 numero)
    {
        auto r = leggiOrdine(db, {1, anno, numero});
        EXPECT_TRUE(r.ok() && r->has_value());
        return r.ok() && r->has_value() ? (**r).text(so("flagfa")) : so("?");
    }

    data::Database db;
};

TEST_F(RegoleOrdini, ANewOrderTakesTheHighestNumberOfItsYearPlusOne)
{
    // The first of a year is 1; other years and companies do not count.
    ordine(2025, 40, "L");
    inserisci("testa", {{so("codutente"), 2}, {so("anno"), 2026}, {so("numero"), 90}});
    auto primo = salvaTestata(db, testata(2026));
    ASSERT_TRUE(primo.ok()) << primo.error().toStdString();
    EXPECT_EQ(primo->numero, 1);
    EXPECT_EQ(stato(2026, 1), so("L"));

    // After existing ones, the highest plus one, whatever order they were
    // stored in.
    ordine(2026, 9, "B");
    ordine(2026, 4, "L");
    auto dopo = salvaTestata(db, testata(2026));
    ASSERT_TRUE(dopo.ok());
    EXPECT_EQ(dopo->numero, 10);
    auto r = db.first(so("SELECT dsccliente, regis, dataor FROM testa WHERE anno = 2026 AND numero = 10"));
    ASSERT_TRUE(r.ok() && r->has_value());
    EXPECT_EQ((**r).text(so("dsccliente")), so("BAR DELL'ANGOLO"));
    EXPECT_EQ((**r).text(so("regis")), QString());
    EXPECT_EQ((**r).text(so("dataor")), so("2026-12-14"));
}

// Another desktop numbering its new orders the same way (highest plus one,
// inside its own write transaction) while this one saves: no number is
// given twice and no save is refused.
TEST_F(RegoleOrdini, TwoDesktopsSavingNewOrdersAtOnceNeverShareANumber)
{
    constexpr int PerDesktop = 15;
    db.setBusyTimeout(10000);
    QString erroreAltro;
    std::thread altro([&erroreAltro] {
        sqlite3 *c = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(percorsoOrdini()).constData(), &c, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            erroreAltro = so("apertura");
            sqlite3_close(c);
            return;
        }
        sqlite3_busy_timeout(c, 10000);
        const char *sql = "BEGIN IMMEDIATE;"
                          "INSERT INTO testa (codutente, anno, numero, cliente, flagfa) "
                          "SELECT 1, 2026, COALESCE(MAX(numero), 0) + 1, 7, 'L' FROM testa WHERE codutente = 1 AND anno = 2026;"
                          "COMMIT;";
        for (int n = 0; n < PerDesktop && erroreAltro.isEmpty(); ++n) {
            char *msg = nullptr;
            if (sqlite3_exec(c, sql, nullptr, nullptr, &msg) != SQLITE_OK) {
                erroreAltro = QString::fromUtf8(msg ? msg : "errore");
                sqlite3_exec(c, "ROLLBACK", nullptr, nullptr, nullptr);
            }
            sqlite3_free(msg);
        }
        sqlite3_close(c);
    });
    QList<qint64> numeri;
    QString errore;
    for (int n = 0; n < PerDesktop && errore.isEmpty(); ++n) {
        auto k = salvaTestata(db, testata(2026));
        if (k)
            numeri.append(k->numero);
        else
            errore = k.error();
    }
    altro.join();
    ASSERT_TRUE(errore.isEmpty()) << errore.toStdString();
    ASSERT_TRUE(erroreAltro.isEmpty()) << erroreAltro.toStdString();
    EXPECT_EQ(QSet<qint64>(numeri.begin(), numeri.end()).size(), PerDesktop);
    auto r = db.first(so("SELECT COUNT(*) AS n, COUNT(DISTINCT numero) AS d, MAX(numero) AS m FROM testa"));
    ASSERT_TRUE(r.ok() && r->has_value());
    EXPECT_EQ((**r).integer(so("n")), 2 * PerDesktop);
    EXPECT_EQ((**r).integer(so("d")), 2 * PerDesktop);
    EXPECT_EQ((**r).integer(so("m")), 2 * PerDesktop);
}

TEST_F(RegoleOrdini, AHeaderSaveKeepsLaterStatesAndRefusesABadDate)
{
    // An open order (also one imported with no state) is written "L"; a
    // delivered, invoiced or cancelled one is refused and keeps its state.
    for (const auto &[numero, prima, dopo, riuscito] :
         {std::tuple{1, "L", "L", true}, std::tuple{2, static_cast<const char *>(nullptr), "L", true},
          std::tuple{3, "B", "B", false}, std::tuple{4, "F", "F", false}, std::tuple{5, "A", "A", false}}) {
        ordine(2026, numero, prima);
        auto r = salvaTestata(db, testata(2026, numero));
        EXPECT_EQ(r.ok(), riuscito) << numero;
        EXPECT_EQ(stato(2026, numero), so(dopo)) << numero;
    }

    // A date that is not a date stores nothing.
    TestataOrdine t = testata(2026);
    t.data = so("31/02/2026");
    auto r = salvaTestata(db, t);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), MessaggioDataNonCorretta);
    EXPECT_EQ(db.count(so("testa")).valueOr(-1), 5);
}

TEST_F(RegoleOrdini, CancellingKeepsTheLinesAndOnlyAnOpenOrderIsCancelled)
{
    ordine(2026, 1, "L");
    ordine(2026, 2, "B");
    inserisci("movimenti", {{so("codute"), 1}, {so("bannoc"), 2026}, {so("bnumer"), 1}, {so("bns"), 1},
                            {so("tipmov"), so("AR")}, {so("articoli"), so("A")}});
    ASSERT_TRUE(annullaOrdine(db, {1, 2026, 1}).ok());
    EXPECT_EQ(stato(2026, 1), StatoAnnullato);
    EXPECT_EQ(db.count(so("movimenti")).valueOr(-1), 1);
    EXPECT_FALSE(annullaOrdine(db, {1, 2026, 2}).ok());
    EXPECT_EQ(stato(2026, 2), StatoBollettato);
    // An order never stored: nothing happens.
    EXPECT_TRUE(annullaOrdine(db, {1, 2026, 77}).ok());
    EXPECT_EQ(db.count(so("testa")).valueOr(-1), 2);
}

// The total of an order line: an item line's exact product rounded to the cent,
// halves to even, a note line's not; the discount taken off unrounded.
TEST(TotaleRigaOrdine, ItemLinesAreRoundedToTheCentNoteLinesAreNot)
{
    using documents::RegolaTotaleRiga;
    const auto d = [](const char *t) { return *Decimal::parse(so(t)); };
    struct Caso {
        bool articolo;
        const char *quantita, *prezzo, *sconto, *totale;
    };
    for (const Caso &c : {Caso{true, "3", "3.333", "0", "10.00"}, Caso{false, "3", "3.333", "0", "9.999"},
                          Caso{true, "3", "3.333", "10", "9.00"}, Caso{true, "1", "10.01", "15", "8.5085"},
                          Caso{true, "1", "0.125", "0", "0.12"}, Caso{true, "1", "0.135", "0", "0.14"},
                          Caso{true, "-2", "1.5", "0", "-3.00"}, Caso{true, "0", "9", "0", "0"},
                          // Rounded once, on the exact product 1.08504.
                          Caso{true, "1.2", "0.9042", "0", "1.09"}, Caso{true, "1.2", "0.9042", "10", "0.981"},
                          // A price's fifth decimal counts.
                          Caso{true, "10000", "0.01235", "0", "123.50"}, Caso{false, "3", "0.01235", "0", "0.03705"}})
        EXPECT_EQ(documents::totaleRiga(RegolaTotaleRiga::Ordine, c.articolo, d(c.quantita), d(c.prezzo), d(c.sconto)),
                  d(c.totale))
            << c.quantita << " x " << c.prezzo << " - " << c.sconto;
}

TEST_F(RegoleOrdini, LinesAreNumberedAfterTheHighestAndOnlyAnOpenOrderTakesThem)
{
    ordine(2026, 1, "L");
    const auto d = [](const char *t) { return *Decimal::parse(so(t)); };
    const auto nuova = [&](int numero = 0) {
        RigaDaSalvare r;
        r.ordine = {1, 2026, 1};
        r.numero = numero;
        r.quantita = d("3");
        r.prezzo = d("3.333");
        r.sconto = d("10");
        r.campi = {{so("articoli"), so("A")}, {so("bflag1"), so("V")}};
        auto salvata = salvaRiga(db, r);
        return salvata ? Result<int>(salvata->numero) : Result<int>(salvata.failure());
    };
    for (int atteso : {1, 2, 3})
        EXPECT_EQ(nuova().valueOr(-1), atteso);
    // A gap stays; after the highest is deleted its number is given again.
    ASSERT_TRUE(eliminaRiga(db, {1, 2026, 1}, 2).ok());
    EXPECT_EQ(nuova().valueOr(-1), 4);
    ASSERT_TRUE(eliminaRiga(db, {1, 2026, 1}, 4).ok());
    EXPECT_EQ(nuova().valueOr(-1), 4);
    // A chosen line keeps its number.
    EXPECT_EQ(nuova(3).valueOr(-1), 3);
    auto r = db.first(so("SELECT totrig, tipmov, codute FROM movimenti WHERE bns = 3"));
    ASSERT_TRUE(r.ok() && r->has_value());
    EXPECT_DOUBLE_EQ((**r).real(so("totrig")), 9.0);
    EXPECT_EQ((**r).text(so("tipmov")), so("AR"));
    EXPECT_EQ((**r).integer(so("codute")), 1);
    EXPECT_EQ(db.count(so("movimenti")).valueOr(-1), 3);

    // A delivered order takes no line and loses none.
    ASSERT_TRUE(db.exec(so("UPDATE testa SET flagfa = 'B'")).ok());
    EXPECT_FALSE(nuova().ok());
    EXPECT_FALSE(eliminaRiga(db, {1, 2026, 1}, 1).ok());
    EXPECT_EQ(db.count(so("movimenti")).valueOr(-1), 3);
    // Order lines move no stock.
    EXPECT_EQ(db.count(so("movimag")).valueOr(-1), 0);
}

// A list price with five decimals is stored with them, and the line's
// total is the exact product rounded once: 10000 x 0.01235 = 123.50.
TEST_F(RegoleOrdini, AFivePlacePriceIsStoredWholeAndItsTotalIsExact)
{
    ordine(2026, 1, "L");
    const auto d = [](const char *t) { return *Decimal::parse(so(t)); };
    RigaDaSalvare r;
    r.ordine = {1, 2026, 1};
    r.quantita = d("10000");
    r.prezzo = d("0.01235");
    r.campi = {{so("articoli"), so("A")}, {so("bflag1"), so("V")}};
    auto salvata = salvaRiga(db, r);
    ASSERT_TRUE(salvata.ok()) << salvata.error().toStdString();
    auto letta = db.first(so("SELECT prezzo, totrig FROM movimenti WHERE bns = ?"), {salvata->numero});
    ASSERT_TRUE(letta.ok() && letta->has_value());
    EXPECT_EQ((**letta).decimal(so("prezzo")), d("0.01235"));
    EXPECT_EQ((**letta).decimal(so("totrig")), d("123.5"));
    EXPECT_EQ(salvata->totali.netto, d("123.5"));
    EXPECT_EQ(salvata->totali.lordo, d("123.5"));
}

// A new order with its lines in one save, as the imports write them: the
// header numbered, the lines numbered from 1 with their totals; a line
// whose VAT code finds no place in the order's summary, or a number in
// use, leaves nothing written.  Lines left under the new number without a
// header (a damaged file) are counted in the check.
TEST_F(RegoleOrdini, ANewOrderIsSavedWithItsLinesOrNotAtAll)
{
    const auto d = [](const char *t) { return *Decimal::parse(so(t)); };
    const auto riga = [&](const char *iva, const char *prezzo = "2.5") {
        RigaDaSalvare r;
        r.quantita = d("4");
        r.prezzo = d(prezzo);
        r.completa = false;
        r.campi = {{so("articoli"), so("A")}, {so("iva"), so(iva)}, {so("bflag1"), so("V")},
                   {so("descrizione"), so("CAFFE' D'ORZO")}};
        return r;
    };
    RigaDaSalvare nota;
    nota.articolo = false;
    nota.campi = {{so("descrizione"), so("CONSEGNA AL MATTINO")}};
    ordine(2026, 5, "B");

    auto chiave = salvaOrdine(db, testata(2026), {riga("22"), nota, riga("10", "1.005")});
    ASSERT_TRUE(chiave.ok()) << chiave.error().toStdString();
    EXPECT_EQ(chiave->numero, 6);
    EXPECT_EQ(stato(2026, 6), so("L"));
    auto righe = db.query(so("SELECT bns, tipmov, totrig, iva, descrizione FROM movimenti WHERE bannoc = 2026 AND "
                             "bnumer = 6 ORDER BY bns"));
    ASSERT_TRUE(righe.ok());
    ASSERT_EQ(righe->size(), 3);
    const struct {
        int bns;
        const char *tipmov, *totrig, *iva;
    } attese[] = {{1, "AR", "10", "22"}, {2, "NO", "0", ""}, {3, "AR", "4.02", "10"}};
    for (int i = 0; i < 3; ++i) {
        const data::Row &r = righe->at(i);
        EXPECT_EQ(r.integer(so("bns")), attese[i].bns);
        EXPECT_EQ(r.text(so("tipmov")), so(attese[i].tipmov)) << i;
        EXPECT_EQ(r.decimal(so("totrig")), d(attese[i].totrig)) << i;
        EXPECT_EQ(r.text(so("iva")), so(attese[i].iva)) << i;
    }
    EXPECT_EQ(righe->at(0).text(so("descrizione")), so("CAFFE' D'ORZO"));

    // Eight VAT codes of sale: the eighth has no place, nothing is written.
    QList<RigaDaSalvare> otto;
    for (const char *iva : {"22", "10", "05", "04", "51", "52", "53", "54"})
        otto.append(riga(iva));
    const auto contaTutto = [&] {
        return db.count(so("testa")).valueOr(-1) * 1000 + db.count(so("movimenti")).valueOr(-1);
    };
    const qint64 prima = contaTutto();
    auto rifiutato = salvaOrdine(db, testata(2026), otto);
    ASSERT_FALSE(rifiutato.ok());
    EXPECT_EQ(rifiutato.error(), documents::MsgTroppeAliquote);
    EXPECT_EQ(contaTutto(), prima);
    // Seven go.
    otto.removeLast();
    auto sette = salvaOrdine(db, testata(2026), otto);
    ASSERT_TRUE(sette.ok()) << sette.error().toStdString();
    EXPECT_EQ(sette->numero, 7);

    // A number given that is in use is refused.
    auto dato = testata(2026, 5);
    dato.numeroDato = true;
    auto inUso = salvaOrdine(db, dato, {riga("22")});
    ASSERT_FALSE(inUso.ok());
    EXPECT_TRUE(inUso.error().contains(so("esiste già"))) << inUso.error().toStdString();
    EXPECT_EQ(db.count(so("movimenti"), {{so("bnumer"), 5}}).valueOr(-1), 0);

    // Seven lines with seven codes left under number 8 with no header: the
    // new order 8 with one line of an eighth code is checked with them.
    int bns = 100;
    for (const char *iva : {"22", "10", "05", "04", "51", "52", "53"})
        inserisci("movimenti", {{so("codute"), 1}, {so("bannoc"), 2026}, {so("bnumer"), 8}, {so("bns"), bns++},
                                {so("iva"), so(iva)}, {so("bflag1"), so("V")}, {so("tipmov"), so("AR")}});
    auto conResti = salvaOrdine(db, testata(2026), {riga("54")});
    ASSERT_FALSE(conResti.ok());
    EXPECT_EQ(conResti.error(), documents::MsgTroppeAliquote);
    EXPECT_EQ(db.count(so("testa"), {{so("numero"), 8}}).valueOr(-1), 0);
}

} // namespace
