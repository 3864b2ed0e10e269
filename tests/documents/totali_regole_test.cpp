// The totals of a document: gross with promotional prices, net from the
// stored line totals, discount, quantity and packages summed exactly, the
// VAT summary per code with an eighth code reported, and the order-line
// store that refuses an eighth code and answers with the order's totals.

#include "documenti_prova.h"
#include "documents/totali.h"
#include "sales/orders/righe_ordine.h"

using namespace vesk;
using namespace vesk::documents;

namespace {

const QString MsgOttavaAliquota = QStringLiteral("ATTENZIONE !!! Il documento ha più di sette aliquote IVA diverse");

Decimal importo(const char *testo) { return *Decimal::parse(QString::fromUtf8(testo)); }

// One stored line: the fields given, the rest null.
struct RigaTotali {
    double quantita = 0;
    double prezzo = 0;
    std::optional<double> przpro = std::nullopt;
    double totrig = 0;
    std::optional<double> colli = std::nullopt;
    const char *iva = "22";
    const char *tipo = "V";         // bflag1
    const char *tipmov = "AR";
};

// The filled slots of a summary as "code|taxable|tax".
QStringList vociRiepilogo(const std::array<FixedText<2>, RiepilogoIva::slot + 1> &codici,
                          const std::array<Decimal, RiepilogoIva::slot + 1> &imponibili,
                          const std::array<Decimal, RiepilogoIva::slot + 1> &imposte)
{
    QStringList out;
    for (int i = 1; i <= RiepilogoIva::slot; ++i)
        if (!(codici[i] == QStringLiteral("  ")))
            out << data::rtrim(codici[i].value()) + QLatin1Char('|') + imponibili[i].toString() + QLatin1Char('|')
                       + imposte[i].toString();
    return out;
}

QString vociIva(const RiepilogoIva &r)
{
    return vociRiepilogo(r.codici_iva, r.imponibile_iva, r.imposta_iva).join(QStringLiteral(" / "));
}

QString vociOmaggio(const RiepilogoIva &r)
{
    return vociRiepilogo(r.codici_iva_omaggio, r.imponibile_omaggio, r.imposta_omaggio).join(QStringLiteral(" / "));
}

// The eight VAT codes a new company starts with.
const char *const OttoAliquote[] = {"22", "10", "05", "04", "51", "52", "53", "54"};

class TotaliProva : public test::DocumentiProva {
protected:
    void SetUp() override
    {
        DocumentiProva::SetUp();
        ordine(1);
        // The item the order lines sell: a line's item must be on file.
        articolo(t("A"));
    }

    // An open order of company 1 and year 2026.
    void ordine(qint64 numero, int societa = 1, int anno = 2026)
    {
        auto r = db.insert(t("testa"), {{t("codutente"), societa}, {t("anno"), anno}, {t("numero"), numero},
                                        {t("cliente"), 7}, {t("flagfa"), t("L")}});
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    // Line `bns` of an order, written as it is given.
    void riga(int bns, const RigaTotali &r, qint64 numero = 1, int societa = 1, int anno = 2026)
    {
        data::Values v{{t("codute"), societa}, {t("bannoc"), anno},  {t("bnumer"), numero},
                       {t("bns"), bns},        {t("quantita"), r.quantita}, {t("prezzo"), r.prezzo},
                       {t("totrig"), r.totrig}, {t("iva"), t(r.iva)},  {t("bflag1"), t(r.tipo)},
                       {t("tipmov"), t(r.tipmov)}};
        if (r.przpro)
            v.append({t("przpro"), *r.przpro});
        if (r.colli)
            v.append({t("colli"), *r.colli});
        auto scritta = db.insert(t("movimenti"), v);
        ASSERT_TRUE(scritta.ok()) << scritta.error().toStdString();
    }

    void righe(const QList<RigaTotali> &rr)
    {
        ASSERT_TRUE(db.exec(t("DELETE FROM movimenti")).ok());
        int n = 0;
        for (const RigaTotali &r : rr)
            riga(++n, r);
    }

    TotaliDocumento totali(qint64 numero = 1)
    {
        auto tt = totaliDocumento(db, ordini(), {1, 2026, numero});
        EXPECT_TRUE(tt.ok()) << tt.error().toStdString();
        return tt.ok() ? *tt : TotaliDocumento{};
    }

    // A line of order 1 stored through the order-line store.
    Result<sales::orders::RigaSalvata> salva(const char *iva, int numero = 0, const char *tipo = "V",
                                             const char *quantita = "1", const char *prezzo = "10")
    {
        sales::orders::RigaDaSalvare r;
        r.ordine = {1, 2026, 1};
        r.numero = numero;
        r.quantita = importo(quantita);
        r.prezzo = importo(prezzo);
        r.campi = {{t("articoli"), t("A")}, {t("iva"), t(iva)}, {t("bflag1"), t(tipo)}};
        return sales::orders::salvaRiga(db, r);
    }

    QString codiceIvaRiga(int bns)
    {
        auto r = db.first(t("SELECT iva FROM movimenti WHERE bns = ?"), {bns});
        return r.ok() && r->has_value() ? (**r).text(t("iva")) : QString();
    }
};

// Gross is quantity times the promotional price when there is one, else
// times the price; net is the stored totals, whatever gross is.
TEST_F(TotaliProva, GrossTakesThePromotionalPriceAndNetTheStoredTotals)
{
    struct Caso {
        const char *nome;
        RigaTotali riga;
        const char *lordo, *netto, *sconto;
    };
    const Caso casi[] = {
        {"promotional price", {2, 7, 5, 10}, "10", "10", "0"},
        {"promotional price 0", {2, 7, 0, 14}, "14", "14", "0"},
        {"no promotional price", {2, 7, std::nullopt, 12.6}, "14", "12.6", "1.4"},
        {"both prices 0, the total still counts", {2, 0, 0, 3}, "0", "3", "-3"},
        {"total above the gross", {1, 10, std::nullopt, 12.5}, "10", "12.5", "-2.5"},
        {"credit line", {-2, 7, std::nullopt, -14}, "-14", "-14", "0"},
    };
    for (const Caso &c : casi) {
        righe({c.riga});
        const TotaliDocumento tt = totali();
        EXPECT_EQ(tt.lordo, importo(c.lordo)) << c.nome << ": " << tt.lordo.toString().toStdString();
        EXPECT_EQ(tt.netto, importo(c.netto)) << c.nome << ": " << tt.netto.toString().toStdString();
        EXPECT_EQ(tt.sconto(), importo(c.sconto)) << c.nome << ": " << tt.sconto().toString().toStdString();
        EXPECT_EQ(tt.righe, 1) << c.nome;
    }
}

// The products are summed exactly and rounded once: three lines of
// 0.0001 x 0.5 give 0.0002 (0.00015 to even), where rounding each product
// would give 0.
TEST_F(TotaliProva, GrossIsSummedExactlyAndRoundedOnce)
{
    righe({{0.0001, 0.5}, {0.0001, 0.5}, {0.0001, 0.5}});
    EXPECT_EQ(totali().lordo, importo("0.0002"));
    righe({{0.0001, 0.5}});
    EXPECT_EQ(totali().lordo, importo("0"));
    righe({{0.0003, 0.5}});
    EXPECT_EQ(totali().lordo, importo("0.0002"));
    righe({{0.0001, 0.5}, {0.0001, 0.5}, {0.0001, 0.5}, {0.0001, 0.5}, {0.0001, 0.5}});
    EXPECT_EQ(totali().lordo, importo("0.0002"));
    // Amounts far beyond what a double adds exactly.
    righe({{1, 123456789012.3456}, {1, 0.0001}, {3, 0.1}});
    EXPECT_EQ(totali().lordo, importo("123456789012.6457"));
    EXPECT_EQ(totali().quantita, importo("5"));
}

TEST_F(TotaliProva, QuantitiesAreSummedExactly)
{
    righe({{0.1}, {0.2}, {0.0001}, {-0.05}, {123456789.1234}});
    EXPECT_EQ(totali().quantita, importo("123456789.3735"));
}

// Packages are summed exactly and rounded once to a whole number, halves
// to even; rounding after every line would give 4 for 1.5 + 1.5.
TEST_F(TotaliProva, PackagesAreSummedExactlyAndRoundedOnce)
{
    struct Caso {
        QList<std::optional<double>> colli;
        const char *totale;
    };
    const Caso casi[] = {
        {{1.5, 1.5}, "3"},
        {{2.5}, "2"},
        {{3.5}, "4"},
        {{0.4, 0.4, 0.4}, "1"},
        {{0.3, 0.3}, "1"},
        {{std::nullopt, 1.25, std::nullopt}, "1"},
        {{-1.5}, "-2"},
    };
    for (const Caso &c : casi) {
        QList<RigaTotali> rr;
        for (const auto &colli : c.colli) {
            RigaTotali r;
            r.colli = colli;
            rr.append(r);
        }
        righe(rr);
        EXPECT_EQ(totali().colli, importo(c.totale)) << c.totale;
        EXPECT_EQ(totali().righe, c.colli.size()) << c.totale;
    }
}

// Note lines, gifts and goods discounts count in gross, net, quantity and
// packages like sales.
TEST_F(TotaliProva, EveryLineCountsWhateverItsKind)
{
    righe({{1, 10, std::nullopt, 10, 1, "22", "V", "AR"},
           {2, 5, std::nullopt, 10, 1, "22", "O", "AR"},
           {3, 1, std::nullopt, 3, 1, "22", "S", "AR"},
           {1, 2.5, std::nullopt, 2.5, 1, "0", "V", "NO"}});
    const TotaliDocumento tt = totali();
    EXPECT_EQ(tt.lordo, importo("25.5"));
    EXPECT_EQ(tt.netto, importo("25.5"));
    EXPECT_EQ(tt.quantita, importo("7"));
    EXPECT_EQ(tt.colli, importo("4"));
    EXPECT_EQ(tt.righe, 4);
}

// Only the lines of the document count: not those of another number, year
// or company.
TEST_F(TotaliProva, AnOrderWithoutLinesHasEveryTotalZero)
{
    riga(1, {1, 10, std::nullopt, 10, 2}, 2);
    riga(1, {1, 10, std::nullopt, 10, 2}, 1, 1, 2025);
    riga(1, {1, 10, std::nullopt, 10, 2}, 1, 2, 2026);
    const TotaliDocumento tt = totali();
    EXPECT_EQ(tt.righe, 0);
    for (Decimal d : {tt.lordo, tt.netto, tt.sconto(), tt.quantita, tt.colli})
        EXPECT_EQ(d, Decimal());
    EXPECT_EQ(vociIva(tt.iva), QString());
    EXPECT_EQ(vociOmaggio(tt.iva), QString());
    EXPECT_TRUE(tt.avviso.isEmpty());
    EXPECT_EQ(totali(2).righe, 1);
}

// Each line's stored total goes under its code, sales and gifts apart;
// goods discounts and codes missing from the table (a note line's "0")
// are not summed.
TEST_F(TotaliProva, TheVatSummaryTakesEachLineTotalUnderItsCode)
{
    righe({{1, 100, std::nullopt, 100, {}, "22"},
           {1, 10, std::nullopt, 10, {}, "10"},
           {1, 50, std::nullopt, 45.5, {}, "22"},
           {1, 20, std::nullopt, 20, {}, "04", "O"},
           {1, 30, std::nullopt, 30, {}, "22", "S"},
           {0, 0, std::nullopt, 7, {}, "0", "V", "NO"}});
    const TotaliDocumento tt = totali();
    EXPECT_EQ(vociIva(tt.iva), t("22|145.5000|32.0100 / 10|10.0000|1.0000"));
    EXPECT_EQ(vociOmaggio(tt.iva), t("04|20.0000|0.8000"));
    EXPECT_TRUE(tt.avviso.isEmpty());
}

// An eighth code is reported with the summary's message; its line still
// counts in every other total.
TEST_F(TotaliProva, AnEighthVatCodeIsReported)
{
    QList<RigaTotali> rr;
    for (const char *codice : OttoAliquote)
        rr.append({1, 10, std::nullopt, 10, {}, codice});
    righe(rr);
    const TotaliDocumento tt = totali();
    EXPECT_EQ(tt.avviso, MsgOttavaAliquota);
    EXPECT_EQ(tt.netto, importo("80"));
    EXPECT_EQ(tt.righe, 8);
    EXPECT_FALSE(vociIva(tt.iva).contains(t("54|")));
    EXPECT_EQ(vociIva(tt.iva).count(QLatin1Char('|')), 14);
}

// Whether a line's code would be one too many, by kind and by the line it
// replaces.
TEST_F(TotaliProva, ANewVatCodeIsRefusedOnlyWhenItWouldBeTheEighth)
{
    QList<RigaTotali> rr;
    for (int i = 0; i < 7; ++i)
        rr.append({1, 10, std::nullopt, 10, {}, OttoAliquote[i]});
    rr.append({1, 10, std::nullopt, 10, {}, "22"});
    righe(rr);
    struct Caso {
        const char *nome;
        const char *codice;
        const char *tipo;
        int riga;
        bool ammessa;
    };
    const Caso casi[] = {
        {"an eighth code", "54", "V", 0, false},
        {"a padded eighth code", "54 ", "V", 0, false},
        {"a code already there", "22", "V", 0, true},
        {"the eighth as a gift, in the gifts' own summary", "54", "O", 0, true},
        {"a goods discount, not summed", "54", "S", 0, true},
        {"a code missing from the table", "0", "V", 0, true},
        {"replacing the only line of a code", "54", "V", 2, true},
        {"replacing one of two lines of a code", "54", "V", 8, false},
    };
    for (const Caso &c : casi) {
        const Status s = controllaNuovaAliquota(db, ordini(), {1, 2026, 1}, t(c.codice), t(c.tipo), c.riga);
        EXPECT_EQ(s.ok(), c.ammessa) << c.nome;
        EXPECT_EQ(s.error(), c.ammessa ? QString() : MsgOttavaAliquota) << c.nome;
    }
}

// The store refuses a line that would bring an eighth code and writes
// nothing; a changed line is judged without its own old code.
TEST_F(TotaliProva, TheOrderLineStoreRefusesAnEighthCode)
{
    for (int i = 0; i < 7; ++i)
        ASSERT_TRUE(salva(OttoAliquote[i]).ok()) << i;
    ASSERT_TRUE(salva("22").ok());

    auto nuova = salva("54");
    EXPECT_EQ(nuova.error(), MsgOttavaAliquota);
    EXPECT_EQ(conta("movimenti"), 8);
    // Several lines in one save: one of them bringing the eighth code
    // keeps them all out.
    QList<sales::orders::RigaDaSalvare> due;
    for (const char *iva : {"22", "54"}) {
        sales::orders::RigaDaSalvare r;
        r.quantita = importo("1");
        r.prezzo = importo("10");
        r.campi = {{t("articoli"), t("A")}, {t("iva"), t(iva)}, {t("bflag1"), t("V")}};
        due.append(r);
    }
    auto insieme = sales::orders::salvaRighe(db, {1, 2026, 1}, due);
    EXPECT_EQ(insieme.error(), MsgOttavaAliquota);
    EXPECT_EQ(conta("movimenti"), 8);
    // Line 1 (code 22) shares its code with line 8: it cannot take a new one.
    auto cambiata = salva("54", 1);
    EXPECT_EQ(cambiata.error(), MsgOttavaAliquota);
    EXPECT_EQ(codiceIvaRiga(1), t("22"));
    // Line 2 is the only one of code 10: it may change to the eighth.
    auto unica = salva("54", 2);
    ASSERT_TRUE(unica.ok()) << unica.error().toStdString();
    EXPECT_EQ(codiceIvaRiga(2), t("54"));
    EXPECT_TRUE(unica->totali.avviso.isEmpty());
    // Gifts have their own summary.
    EXPECT_TRUE(salva("10", 0, "O").ok());
}

// Each store and deletion answers with the totals of the order as it now
// stands, the same as reading them afresh.
TEST_F(TotaliProva, TheStoreAnswersWithTheOrderTotals)
{
    auto prima = salva("22", 0, "V", "3", "3.333");
    ASSERT_TRUE(prima.ok()) << prima.error().toStdString();
    EXPECT_EQ(prima->numero, 1);
    EXPECT_EQ(prima->totali.righe, 1);
    EXPECT_EQ(prima->totali.netto, importo("10"));
    EXPECT_EQ(prima->totali.lordo, importo("9.999"));
    EXPECT_EQ(prima->totali.sconto(), importo("-0.001"));

    auto seconda = salva("10", 0, "V", "2", "5");
    ASSERT_TRUE(seconda.ok());
    EXPECT_EQ(seconda->numero, 2);
    EXPECT_EQ(seconda->totali.righe, 2);
    EXPECT_EQ(seconda->totali.netto, importo("20"));
    EXPECT_EQ(seconda->totali.quantita, importo("5"));
    EXPECT_EQ(vociIva(seconda->totali.iva), t("22|10.0000|2.2000 / 10|10.0000|1.0000"));

    // A changed line counts with its new values.
    auto cambiata = salva("10", 1, "V", "1", "4");
    ASSERT_TRUE(cambiata.ok());
    EXPECT_EQ(cambiata->totali.netto, importo("14"));
    EXPECT_EQ(vociIva(cambiata->totali.iva), t("10|14.0000|1.4000"));
    EXPECT_EQ(vociIva(cambiata->totali.iva), vociIva(totali().iva));

    auto dopo = sales::orders::eliminaRiga(db, {1, 2026, 1}, 2);
    ASSERT_TRUE(dopo.ok()) << dopo.error().toStdString();
    EXPECT_EQ(dopo->righe, 1);
    EXPECT_EQ(dopo->netto, importo("4"));
    EXPECT_EQ(dopo->netto, totali().netto);
    EXPECT_EQ(dopo->quantita, totali().quantita);
}

// The totals are a step of the store's transaction: when they cannot be
// computed, the store and the deletion write nothing.
TEST_F(TotaliProva, TotalsThatCannotBeComputedFailTheStore)
{
    ASSERT_TRUE(salva("22").ok());
    ASSERT_TRUE(db.exec(t("ALTER TABLE aliquote RENAME TO aliquote_vecchie")).ok());
    EXPECT_FALSE(salva("22").ok());
    EXPECT_FALSE(sales::orders::eliminaRiga(db, {1, 2026, 1}, 1).ok());
    EXPECT_EQ(conta("movimenti"), 1);
    EXPECT_FALSE(totaliDocumento(db, ordini(), {1, 2026, 1}).ok());
}

} // namespace
