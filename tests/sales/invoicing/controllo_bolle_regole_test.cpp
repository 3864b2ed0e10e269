// The delivery-note check before deferred invoicing: the verdict of a note
// from its lines, the notes a selection takes and the order they are
// written in, the rows of other companies left alone, the progress
// counter, a failed check leaving the previous rows, and the dates saved
// between uses of the invoicing window.

#include "sales/orders/archivio_ordini.h"

#include "admin/comandi.h"
#include "commissions/commissions.h"
#include "sales/delivery/delivery.h"
#include "sales/invoicing/controllo_bolle.h"
#include "sales/invoicing/invoicing.h"

#include <memory>

using namespace vesk;
using namespace vesk::sales::invoicing;

namespace {

QString sc(const char *t) { return QString::fromUtf8(t); }

void tabelleControllo(data::Schema &schema)
{
    commissions::registerTables(schema);
    sales::delivery::registerTables(schema);
    sales::invoicing::registerTables(schema);
}

// A line of a note as the verdict reads it; an invalid value is a field
// holding nothing.
struct RigaProva {
    QVariant tipmov, quantita, prezzo, iva;
};

QList<data::Row> righeProva(const QList<RigaProva> &righe)
{
    auto nomi = std::make_shared<const QStringList>(
        QStringList{sc("tipmov"), sc("quantita"), sc("prezzo"), sc("iva")});
    QList<data::Row> out;
    for (const RigaProva &r : righe)
        out.append(data::Row(nomi, {r.tipmov, r.quantita, r.prezzo, r.iva}));
    return out;
}

const QVariant Nulla;
const QVariant AR = sc("AR");
const QVariant NO = sc("NO");

TEST(VerdettoBolla, FollowsTheRuleOfItemAndNoteLines)
{
    struct Caso {
        const char *nome;
        QList<RigaProva> righe;
        QString atteso;
    };
    const RigaProva buona{AR, 2.0, 10.0, sc("22")};
    const QList<Caso> casi = {
        {"no lines at all", {}, StatoBollaErrata},
        {"correct item lines", {buona, {AR, 1.0, 3.5, sc("10")}}, StatoBollaCorretta},
        {"only note lines without quantity", {{NO, 0.0, 0.0, sc("")}, {NO, Nulla, Nulla, Nulla}}, StatoBollaCorretta},
        {"an item line with price 0 among correct ones", {buona, {AR, 1.0, 0.0, sc("22")}, buona}, StatoBollaErrata},
        {"an item line with VAT code 0", {buona, {AR, 1.0, 5.0, sc("0")}}, StatoBollaErrata},
        {"an item line with VAT code 00", {{AR, 1.0, 5.0, sc("00")}}, StatoBollaErrata},
        {"an item line with a VAT code of no digits", {{AR, 1.0, 5.0, sc("X")}}, StatoBollaErrata},
        {"an item line, lower case, with price 0", {{sc("ar"), 1.0, 0.0, sc("22")}}, StatoBollaErrata},
        {"an item line with price 0 and no quantity", {{AR, 0.0, 0.0, sc("22")}}, StatoBollaErrata},
        {"an item line with no price and no VAT code", {{AR, 1.0, Nulla, Nulla}}, StatoBollaCorretta},
        {"an item line with a blank VAT code", {{AR, 1.0, 4.0, sc("  ")}}, StatoBollaCorretta},
        {"a note line of quantity 3 and price 0", {buona, {NO, 3.0, 0.0, sc("22")}}, StatoBollaErrata},
        {"a note line of quantity 3 and VAT code 0", {{NO, 3.0, 2.0, sc("0")}}, StatoBollaErrata},
        {"a note line of quantity 0 and price 0", {buona, {NO, 0.0, 0.0, sc("0")}}, StatoBollaCorretta},
        {"a note line of no quantity and price 0", {{NO, Nulla, 0.0, sc("0")}}, StatoBollaCorretta},
        {"a note line of quantity 3 and no price", {{NO, 3.0, Nulla, sc("22")}}, StatoBollaCorretta},
        {"a line without type, quantity 2, price 0", {{Nulla, 2.0, 0.0, sc("22")}}, StatoBollaErrata},
        {"a line without type and quantity -1, VAT code 00", {{Nulla, -1.0, 1.0, sc("00")}}, StatoBollaErrata},
        {"a wrong line before correct ones", {{AR, 1.0, 0.0, sc("22")}, buona, buona}, StatoBollaErrata},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(verdettoBolla(righeProva(c.righe)), c.atteso) << c.nome;
}

struct Bolla {
    int numero;
    const char *data = "2025-03-10";
    qint64 cliente = 1;
    int sede = 0;
    const char *stato = "B";
    int societa = 1;
    int anno = 2025;
};

class ControlloBolle : public testing::Test {
protected:
    void SetUp() override
    {
        db = test::archivioOrdini(sc("controllo.db"), &tabelleControllo);
        ASSERT_TRUE(db.isOpen());
    }

    void inserisci(const char *tabella, const data::Values &v)
    {
        auto r = db.insert(sc(tabella), v);
        ASSERT_TRUE(r.ok()) << tabella << ": " << r.error().toStdString();
    }

    // A note with one correct item line, unless told otherwise.
    void bolla(const Bolla &b, bool conRiga = true)
    {
        inserisci("bolte", {{sc("codutente"), b.societa}, {sc("anno"), b.anno}, {sc("numero"), b.numero},
                            {sc("dataor"), sc(b.data)}, {sc("cliente"), b.cliente},
                            {sc("dsccliente"), sc("CLIENTE %1").arg(b.cliente)}, {sc("codsede"), b.sede},
                            {sc("dscsede"), sc("SEDE %1").arg(b.sede)}, {sc("codlis"), sc("A")},
                            {sc("agente"), 5}, {sc("flagfa"), sc(b.stato)}, {sc("tipodoc"), sc("DDTVEN")}});
        if (conRiga)
            riga(b, 1, 12.5);
    }

    void riga(const Bolla &b, int bns, double prezzo)
    {
        inserisci("bolmo", {{sc("codute"), b.societa}, {sc("bannoc"), b.anno}, {sc("bnumer"), b.numero},
                            {sc("bns"), bns}, {sc("tipmov"), sc("AR")}, {sc("quantita"), 2.0},
                            {sc("prezzo"), prezzo}, {sc("iva"), sc("22")}});
    }

    // The rows of a company in the order the check wrote them.
    QStringList scritte(int societa = 1) const
    {
        auto r = db.query(sc("SELECT anno, numero, stato FROM ctrbolle WHERE codutente = ? ORDER BY rowid"), {societa});
        EXPECT_TRUE(r.ok()) << r.error().toStdString();
        QStringList out;
        for (const data::Row &x : r.valueOr({}))
            out << sc("%1/%2 %3").arg(x.integer(sc("anno"))).arg(x.integer(sc("numero"))).arg(x.text(sc("stato")));
        return out;
    }

    int controlla(const SelezioneControllo &s)
    {
        auto r = controllaBolle(db, s);
        EXPECT_TRUE(r.ok()) << r.error().toStdString();
        return r.valueOr(-1);
    }

    static SelezioneControllo selezione(const char *dal, const char *al = nullptr, qint64 cliente = 0)
    {
        SelezioneControllo s;
        s.societa = 1;
        s.dal = QDate::fromString(sc(dal), Qt::ISODate);
        if (al)
            s.al = QDate::fromString(sc(al), Qt::ISODate);
        s.cliente = cliente;
        return s;
    }

    data::Database db;
};

TEST_F(ControlloBolle, TakesTheOpenNotesOfTheSelectionInCustomerSiteYearAndNumberOrder)
{
    bolla({.numero = 1, .data = "2025-01-31", .cliente = 1});
    bolla({.numero = 2, .data = "2025-02-01", .cliente = 2});
    bolla({.numero = 3, .data = "2025-02-15", .cliente = 1, .sede = 2});
    bolla({.numero = 4, .data = "2025-02-20", .cliente = 1});
    bolla({.numero = 9, .data = "2025-12-31", .cliente = 2, .anno = 2024});
    bolla({.numero = 5, .data = "2025-03-01", .cliente = 1});
    bolla({.numero = 6, .data = "2025-02-10", .cliente = 1, .stato = "C"});     // blocked
    bolla({.numero = 7, .data = "2025-02-10", .cliente = 1, .stato = "F"});     // invoiced
    bolla({.numero = 8, .data = "2025-02-10", .cliente = 1, .societa = 2});     // another company
    struct Caso {
        const char *nome;
        SelezioneControllo s;
        QStringList attese;
    };
    const QString ok = data::rtrim(StatoBollaCorretta);
    const auto r = [&ok](int anno, int n) -> QString { return sc("%1/%2 ").arg(anno).arg(n) + ok; };
    const QList<Caso> casi = {
        {"from a date, no upper bound, every customer", selezione("2025-02-01"),
         {r(2025, 4), r(2025, 5), r(2025, 3), r(2024, 9), r(2025, 2)}},
        {"both bounds included", selezione("2025-02-01", "2025-02-20"), {r(2025, 4), r(2025, 3), r(2025, 2)}},
        {"one customer", selezione("2025-01-01", nullptr, 1), {r(2025, 1), r(2025, 4), r(2025, 5), r(2025, 3)}},
        {"one customer within bounds", selezione("2025-02-02", "2025-12-31", 2), {r(2024, 9)}},
    };
    for (const Caso &c : casi) {
        EXPECT_EQ(controlla(c.s), c.attese.size()) << c.nome;
        EXPECT_EQ(scritte(), c.attese) << c.nome;
    }
}

TEST_F(ControlloBolle, CopiesTheNoteIntoItsRowWithTheVerdict)
{
    const Bolla b{.numero = 12, .data = "2025-04-02", .cliente = 33, .sede = 4};
    bolla(b, false);
    riga(b, 1, 10.0);
    riga(b, 2, 0.0);
    bolla({.numero = 13, .data = "2025-04-03", .cliente = 33}, false);
    ASSERT_EQ(controlla(selezione("2025-04-01")), 2);
    auto r = db.query(sc("SELECT * FROM ctrbolle ORDER BY numero"));
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    ASSERT_EQ(r->size(), 2);
    const data::Row &x = r->at(0);
    EXPECT_EQ(x.integer(sc("numero")), 12);
    EXPECT_EQ(x.integer(sc("anno")), 2025);
    EXPECT_EQ(x.text(sc("dataor")), sc("2025-04-02"));
    EXPECT_EQ(x.text(sc("dsccliente")), sc("CLIENTE 33"));
    EXPECT_EQ(x.text(sc("dscsede")), sc("SEDE 4"));
    EXPECT_EQ(x.integer(sc("codutente")), 1);
    EXPECT_EQ(x.text(sc("codlis")), sc("A"));
    EXPECT_EQ(x.integer(sc("agente")), 5);
    EXPECT_EQ(x.integer(sc("cliente")), 33);
    EXPECT_EQ(x.integer(sc("codsede")), 4);
    EXPECT_EQ(x.text(sc("stato")), StatoBollaErrata);
    // A note without lines is wrong too.
    EXPECT_EQ(r->at(1).text(sc("stato")), StatoBollaErrata);
}

TEST_F(ControlloBolle, ReplacesOnlyTheRowsOfItsCompany)
{
    bolla({.numero = 1});
    for (auto [societa, numero] : {std::pair{1, 70}, std::pair{2, 71}, std::pair{3, 72}})
        inserisci("ctrbolle", {{sc("codutente"), societa}, {sc("anno"), 2024}, {sc("numero"), numero},
                               {sc("stato"), sc("O.K.")}});
    EXPECT_EQ(controlla(selezione("2025-01-01")), 1);
    EXPECT_EQ(scritte(1), QStringList{sc("2025/1 O.K.")});
    EXPECT_EQ(scritte(2), QStringList{sc("2024/71 O.K.")});
    EXPECT_EQ(scritte(3), QStringList{sc("2024/72 O.K.")});

    // A selection with no note empties the company's rows only.
    EXPECT_EQ(controlla(selezione("2026-01-01")), 0);
    EXPECT_TRUE(scritte(1).isEmpty());
    EXPECT_EQ(scritte(2).size(), 1);
}

TEST_F(ControlloBolle, WithoutACompanyNothingIsChecked)
{
    bolla({.numero = 1});
    inserisci("ctrbolle", {{sc("codutente"), 0}, {sc("anno"), 2024}, {sc("numero"), 3}, {sc("stato"), sc("O.K.")}});
    SelezioneControllo s = selezione("2025-01-01");
    s.societa = 0;
    auto r = controllaBolle(db, s);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), MsgSocietaNonSelezionata);
    EXPECT_EQ(db.count(sc("ctrbolle")).valueOr(-1), 1);
}

TEST_F(ControlloBolle, TheProgressCounterGoesByTensAndStartsAgainAtOne)
{
    for (int n = 1; n <= 150; ++n)
        bolla({.numero = n}, false);
    QList<int> visti;
    auto r = controllaBolle(db, selezione("2025-01-01"), [&visti](int contatore) { visti.append(contatore); });
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(*r, 150);
    QList<int> attesi;
    for (int c = 10; c <= 990; c += 10)
        attesi.append(c);
    for (int c = 1; c <= 501; c += 10)
        attesi.append(c);
    EXPECT_EQ(visti, attesi);
}

TEST_F(ControlloBolle, AFailedCheckLeavesThePreviousRows)
{
    bolla({.numero = 1});
    bolla({.numero = 2});
    ASSERT_EQ(controlla(selezione("2025-01-01")), 2);
    const QStringList prima = scritte();
    bolla({.numero = 3}, false);
    // The third note's row cannot be written.
    ASSERT_TRUE(db.script(sc("CREATE TRIGGER rifiuta BEFORE INSERT ON ctrbolle WHEN NEW.numero = 3 "
                             "BEGIN SELECT RAISE(ABORT, 'rifiutata'); END"))
                    .ok());
    auto r = controllaBolle(db, selezione("2025-01-01"));
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(scritte(), prima);
    EXPECT_FALSE(db.inTransaction());
}

TEST_F(ControlloBolle, TheDatesAreSavedInOneSharedRow)
{
    inserisci("parametri", {{sc("tipo"), sc("001")}, {sc("gesart"), sc("S")}, {sc("datafa"), sc("01/01/2020")}});
    auto nessuna = leggiDateFatturazione(db);
    ASSERT_TRUE(nessuna.ok()) << nessuna.error().toStdString();
    EXPECT_FALSE(nessuna->has_value());

    for (const DateFatturazione &d : {DateFatturazione{sc("31/03/2025"), sc("01/03/2025"), sc("31/03/2025")},
                                      DateFatturazione{sc("30/04/2025"), sc("01/04/2025"), sc("")}}) {
        ASSERT_TRUE(salvaDateFatturazione(db, d).ok());
        auto letta = leggiDateFatturazione(db);
        ASSERT_TRUE(letta.ok()) << letta.error().toStdString();
        ASSERT_TRUE(letta->has_value());
        EXPECT_EQ(**letta, d);
    }
    EXPECT_EQ(db.count(sc("parametri"), {{sc("tipo"), ChiaveDateFatturazione}}).valueOr(-1), 1);
    auto altra = db.first(sc("SELECT gesart, datafa FROM parametri WHERE tipo = ?"), {sc("001")});
    ASSERT_TRUE(altra.ok() && altra->has_value());
    EXPECT_EQ((**altra).text(sc("gesart")), sc("S"));
    EXPECT_EQ((**altra).text(sc("datafa")), sc("01/01/2020"));
}

} // namespace
