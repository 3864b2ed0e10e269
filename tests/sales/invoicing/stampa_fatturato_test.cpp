// The printed agents' turnover on a recording printer: the page header
// with and without the selection's bounds, the rows and their cells, pages
// of 50 invoices by price list, numbered pages and cost-control lines by
// markup bands, and the totals band.

#include "core/stampa.h"
#include "sales/invoicing/fatturato_agente.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vesk;
using namespace vesk::sales::invoicing;
using vesk::commissions::ProvvigioneRiga;
using vesk::commissions::RigaProvvigione;
using vesk::commissions::SommaProvvigioni;

namespace {

const QDate OggiFatturato(2026, 1, 31);
const QString DataOggiFatturato = QStringLiteral("31/01/2026");

Decimal importoProva(const char *testo) { return *Decimal::parse(QString::fromLatin1(testo)); }

SommaProvvigioni provvigioneProva(const char *importo, const char *percentuale)
{
    SommaProvvigioni s;
    s.aggiungi(importoProva(importo), importoProva(percentuale));
    return s;
}

FatturaAgente fatturaProva(qint64 numero, const char *imponibile = "1000", const char *importo = "1000",
                           const char *percentuale = "5")
{
    FatturaAgente f;
    f.numero = numero;
    f.data = QDate(2026, 1, 10);
    f.cliente = QStringLiteral("BIANCHI SRL");
    f.sede = QStringLiteral("MILANO");
    f.codlis = QStringLiteral("A");
    f.tipodoc = QStringLiteral("FATTURA");
    f.imponibile = importoProva(imponibile);
    f.provvigione = provvigioneProva(importo, percentuale);
    return f;
}

SelezioneFatturato selezioneProva()
{
    SelezioneFatturato s;
    s.agente = 7;
    s.descrizioneAgente = QStringLiteral("ROSSI MARIO");
    s.anno = 2026;
    return s;
}

Registrazione stampaListiniProva(const QList<FatturaAgente> &fatture,
                                 const SelezioneFatturato &selezione = selezioneProva())
{
    RegistroStampa s;
    stampaFatturatoListini(s, fatture, selezione, QStringLiteral("SOCIETA' DI PROVA DEL NORD SPA"), OggiFatturato);
    EXPECT_TRUE(s.fine().ok());
    return s.registrazione();
}

Registrazione stampaTabellaProva(const QList<FatturaAgente> &fatture, bool costi,
                                 const SelezioneFatturato &selezione = selezioneProva())
{
    RegistroStampa s;
    stampaFatturatoTabella(s, fatture, selezione, QStringLiteral("SOCIETA' DI PROVA DEL NORD SPA"), OggiFatturato,
                           costi);
    EXPECT_TRUE(s.fine().ok());
    return s.registrazione();
}

const QStringList IntestazioniProva = {u"Numero"_qs,      u" Data "_qs, u" Cliente  "_qs, u"  Sede   "_qs,
                                       u" Imponibile"_qs, u"Lis"_qs,    u" % "_qs,        u"Provvig."_qs,
                                       u"  Tipo "_qs};

// The texts of the body at x, top to bottom (headings and totals left out).
QList<TestoStampato> testiA(const QList<TestoStampato> &testi, double x)
{
    QList<TestoStampato> out;
    std::copy_if(testi.begin(), testi.end(), std::back_inserter(out), [&](const TestoStampato &t) {
        return t.x == x && !IntestazioniProva.contains(t.testo) && t.testo != QStringLiteral(" Totali ");
    });
    return out;
}

std::optional<TestoStampato> cercaIn(const QList<TestoStampato> &testi, const QString &testo)
{
    for (const TestoStampato &t : testi)
        if (t.testo == testo)
            return t;
    return std::nullopt;
}

// The texts standing at height y, left to right.
QStringList testiAltezza(const QList<TestoStampato> &testi, double y)
{
    QList<TestoStampato> riga;
    for (const TestoStampato &t : testi)
        if (t.y == y)
            riga << t;
    std::sort(riga.begin(), riga.end(), [](const TestoStampato &a, const TestoStampato &b) { return a.x < b.x; });
    QStringList out;
    for (const TestoStampato &t : riga)
        out << t.testo;
    return out;
}

// Top of the column headings of a page.
double cimaIntestazioni(const Registrazione &r, int pagina)
{
    const auto t = cercaIn(r.testiPagina(pagina), QStringLiteral("Numero"));
    EXPECT_TRUE(t.has_value()) << pagina;
    return t ? t->y - 2 : 0;
}

void nullaSottoLaPagina(const Registrazione &r)
{
    for (const TrattoStampato &t : r.tratti)
        EXPECT_LE(std::max(t.y1, t.y2), 650) << t.pagina;
    for (const TestoStampato &t : r.testi)
        EXPECT_LT(t.y, 650) << t.pagina << t.testo.toStdString();
}

const QString Dieci(10, QLatin1Char(' '));
const QString Cinque(5, QLatin1Char(' '));

// ------------------------------------------------------------ header

TEST(StampaFatturato, TheHeaderShowsOnlyTheBoundsThatAreSet)
{
    struct Caso {
        const char *nome;
        bool tabella;
        std::optional<QDate> dal;
        std::optional<QDate> al;
        qint64 numeroDal;
        qint64 numeroAl;
        QString atteso;     // the bounds' text; empty: none printed
    };
    const QDate gen1(2026, 1, 1);
    const QDate gen31(2026, 1, 31);
    const QString date = QStringLiteral("Dal ") + Dieci + u"01/01/2026"_qs + Dieci + u"Al"_qs + Dieci + u"31/01/2026"_qs;
    const QString numeri = QStringLiteral("Dal numero") + Cinque + u"5"_qs + Cinque + u"Al numero "_qs + Cinque + u"9"_qs;
    const QList<Caso> casi = {
        {"by list, both dates", false, gen1, gen31, 0, 0, date},
        {"by list, numbers are not shown", false, gen1, gen31, 5, 9, date},
        {"by list, upper date only", false, std::nullopt, gen31, 0, 0, u"Al"_qs + Dieci + u"31/01/2026"_qs},
        {"by list, lower date only", false, gen1, std::nullopt, 0, 0, u"Dal "_qs + Dieci + u"01/01/2026"_qs},
        {"by list, no dates", false, std::nullopt, std::nullopt, 0, 0, QString()},
        {"by bands, both dates", true, gen1, gen31, 0, 0, date},
        {"by bands, numbers 5 to 9 without dates", true, std::nullopt, std::nullopt, 5, 9, numeri},
        {"by bands, dates and numbers", true, gen1, gen31, 5, 9, date + Dieci + numeri},
        {"by bands, upper number only", true, std::nullopt, std::nullopt, 0, 9, u"Al numero "_qs + Cinque + u"9"_qs},
        {"by bands, nothing", true, std::nullopt, std::nullopt, 0, 0, QString()},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        SelezioneFatturato sel = selezioneProva();
        sel.dal = c.dal;
        sel.al = c.al;
        sel.numeroDal = c.numeroDal;
        sel.numeroAl = c.numeroAl;
        const Registrazione r = c.tabella ? stampaTabellaProva({}, false, sel) : stampaListiniProva({}, sel);
        const auto testi = r.testiPagina(1);

        // Band 1: date (with the page on the band report), title, company.
        const auto titolo = cercaIn(testi, u" FATTURATO AGENTE "_qs);
        ASSERT_TRUE(titolo.has_value());
        EXPECT_EQ(titolo->x, 125);
        EXPECT_EQ(titolo->y, 30);
        EXPECT_EQ(titolo->carattere.punti, 14);
        EXPECT_TRUE(titolo->carattere.grassetto);
        EXPECT_EQ(titolo->carattere.nome, TimesNewRoman);
        const auto data = cercaIn(testi, c.tabella ? DataOggiFatturato + u"    Pag. 1"_qs : DataOggiFatturato);
        ASSERT_TRUE(data.has_value());
        EXPECT_EQ(data->x, c.tabella ? 17 : 27);
        EXPECT_EQ(data->y, 30);
        const auto societa = cercaIn(testi, u"SOCIETA' DI PROVA DEL NOR"_qs);
        ASSERT_TRUE(societa.has_value());
        EXPECT_EQ(societa->x, 305);

        // Band 2: the bounds and the agent.
        const auto agente = cercaIn(testi, c.tabella ? u"7 ROSSI MARIO"_qs : u"ROSSI MARIO"_qs);
        ASSERT_TRUE(agente.has_value());
        EXPECT_EQ(agente->x, 305);
        EXPECT_GT(agente->y, 45);
        const auto limiti = testiA(testi, 7);
        if (c.atteso.isEmpty()) {
            EXPECT_TRUE(limiti.isEmpty());
        } else {
            ASSERT_EQ(limiti.size(), 1);
            EXPECT_EQ(limiti.first().testo, c.atteso);
            EXPECT_EQ(limiti.first().y, agente->y);
        }
        EXPECT_FALSE(std::any_of(testi.begin(), testi.end(),
                                 [](const TestoStampato &t) { return t.testo.contains(u"30/12/1899"_qs); }));

        // Column headings under band 2.
        const double intestazioni = cimaIntestazioni(r, 1);
        EXPECT_GT(intestazioni, agente->y + 5);
        EXPECT_EQ(testiAltezza(testi, intestazioni + 2), IntestazioniProva);
    }
}

// -------------------------------------------------------------- rows

TEST(StampaFatturato, ARowByListFramesItsCellsAndShowsTheInvoice)
{
    FatturaAgente fattura = fatturaProva(12, "1000", "200", "10");
    fattura.provvigione += provvigioneProva("800", "5");        // 20 + 40
    fattura.cliente = QStringLiteral("CLIENTE CON UN NOME PIU' LUNGO DI TRENTA CARATTERI");
    FatturaAgente nota = fatturaProva(13, "-1000", "-1000", "5");
    nota.tipodoc = QStringLiteral("NOTA CREDITO");
    nota.sede.clear();
    FatturaAgente mezzo = fatturaProva(14, "0.1", "0.1", "100");
    mezzo.imponibile.reset();
    const Registrazione r = stampaListiniProva({fattura, nota, mezzo});
    const auto testi = r.testiPagina(1);
    const double cima = cimaIntestazioni(r, 1) + 20;

    EXPECT_EQ(testiAltezza(testi, cima + 2),
              (QStringList{u"12"_qs, u"10/01/2026"_qs, u"CLIENTE CON UN NOME PIU' LUNGO"_qs,
                           u"MILANO                   "_qs, u"1000"_qs, u"A"_qs, u"60"_qs, u"FATTURA"_qs}));
    EXPECT_EQ(testiAltezza(testi, cima + 12),
              (QStringList{u"13"_qs, u"10/01/2026"_qs, u"BIANCHI SRL                   "_qs,
                           u"                         "_qs, u"-1000"_qs, u"A"_qs, u"-50"_qs, u"NOTA CREDITO"_qs}));
    EXPECT_EQ(testiAltezza(testi, cima + 22),
              (QStringList{u"14"_qs, u"10/01/2026"_qs, u"BIANCHI SRL                   "_qs,
                           u"MILANO                   "_qs, u"A"_qs, u"0,1"_qs, u"FATTURA"_qs}));
    EXPECT_EQ(testiA(testi, 292).size(), 2);
    // Every cell of a row is framed, the empty " % " one too.
    for (const double da : {2, 40, 80, 190, 290, 330, 350, 370, 410})
        EXPECT_TRUE(std::any_of(r.tratti.begin(), r.tratti.end(), [&](const TrattoStampato &t) {
            return t.tipo == TrattoStampato::Riquadro && t.x1 == da && t.y1 == cima && t.y2 == cima + 10 &&
                   t.spessore == 1;
        })) << da;
    EXPECT_TRUE(testiA(testi, 352).isEmpty());
}

TEST(StampaFatturato, ByListPagesHoldFiftyInvoicesAndStartOnlyWhenOneFollows)
{
    struct Caso {
        const char *nome;
        int fatture;
        QList<int> perPagina;
    };
    const QList<Caso> casi = {
        {"no invoice: header and totals", 0, {0}},
        {"one invoice", 1, {1}},
        {"50 invoices fill one page, totals under them", 50, {50}},
        {"the 51st starts page 2", 51, {50, 1}},
        {"100 invoices: no page for the totals alone", 100, {50, 50}},
        {"101 invoices", 101, {50, 50, 1}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        QList<FatturaAgente> fatture;
        for (int i = 1; i <= c.fatture; ++i)
            fatture << fatturaProva(1000 + i);
        const Registrazione r = stampaListiniProva(fatture);
        ASSERT_EQ(r.pagine, c.perPagina.size());
        int stampate = 0;
        for (int p = 1; p <= r.pagine; ++p) {
            const auto testi = r.testiPagina(p);
            const double intestazioni = cimaIntestazioni(r, p);
            const auto numeri = testiA(testi, 4);
            ASSERT_EQ(numeri.size(), c.perPagina.at(p - 1)) << p;
            if (!numeri.isEmpty()) {
                // The first row of a page stands 20 under its headings.
                EXPECT_EQ(numeri.first().testo, QString::number(1000 + stampate + 1)) << p;
                EXPECT_EQ(numeri.first().y, intestazioni + 22) << p;
                EXPECT_EQ(numeri.last().y, intestazioni + 22 + 10 * (numeri.size() - 1)) << p;
            }
            stampate += int(numeri.size());
            const auto totali = cercaIn(testi, u" Totali "_qs);
            EXPECT_EQ(totali.has_value(), p == r.pagine) << p;
            if (totali) {
                // Under the last row, or where a first row would go.
                const double cima = numeri.isEmpty() ? intestazioni + 20 : numeri.last().y - 2 + 10;
                EXPECT_EQ(totali->y, cima + 2) << p;
                EXPECT_GE(totali->y, intestazioni + 15) << p;
            }
        }
        EXPECT_EQ(stampate, c.fatture);
        nullaSottoLaPagina(r);
    }
}

// ------------------------------------------------------------ totals

TEST(StampaFatturato, TheTotalsAddTheExactCommissionsAndRoundOnlyWhereShown)
{
    struct Caso {
        const char *nome;
        bool tabella;
    };
    for (const Caso &c : {Caso{"by list", false}, Caso{"by bands", true}}) {
        SCOPED_TRACE(c.nome);
        // Two commissions of 0.125: each prints 0,12, the total 0,25.
        const QList<FatturaAgente> fatture = {fatturaProva(1, "1234.5", "12.5", "1"),
                                              fatturaProva(2, "1000", "12.5", "1")};
        const Registrazione r = c.tabella ? stampaTabellaProva(fatture, false) : stampaListiniProva(fatture);
        const auto testi = r.testiPagina(1);
        const auto provvigioni = testiA(testi, 372);
        ASSERT_EQ(provvigioni.size(), 2);
        EXPECT_EQ(provvigioni.at(0).testo, u"0,12"_qs);
        EXPECT_EQ(provvigioni.at(1).testo, u"0,12"_qs);

        const auto totali = cercaIn(testi, u" Totali "_qs);
        ASSERT_TRUE(totali.has_value());
        EXPECT_EQ(totali->x, 4);
        EXPECT_GT(totali->y, provvigioni.at(1).y);
        EXPECT_EQ(totali->carattere.punti, 10);
        EXPECT_TRUE(totali->carattere.grassetto);
        EXPECT_EQ(testiAltezza(testi, totali->y),
                  (QStringList{u" Totali "_qs, u"Imponibile ="_qs, u"2.234,50"_qs, u"% Media ="_qs,
                               u"Provvig. ="_qs, u"0,25"_qs}));
        EXPECT_EQ(cercaIn(testi, u"2.234,50"_qs)->x, 190);
        EXPECT_EQ(cercaIn(testi, u"0,25"_qs)->x, 390);
        const double cima = totali->y - 2;
        for (const double da : {2, 70, 140, 240, 340})
            EXPECT_TRUE(std::any_of(r.tratti.begin(), r.tratti.end(), [&](const TrattoStampato &t) {
                return t.tipo == TrattoStampato::Riquadro && t.x1 == da && t.y1 == cima && t.y2 == cima + 20;
            })) << da;
    }
}

TEST(StampaFatturato, WithoutInvoicesTheTotalsShowZeroAndNoTaxableSum)
{
    for (const bool tabella : {false, true}) {
        SCOPED_TRACE(tabella);
        const Registrazione r = tabella ? stampaTabellaProva({}, true) : stampaListiniProva({});
        EXPECT_EQ(r.pagine, 1);
        const auto totali = cercaIn(r.testi, u" Totali "_qs);
        ASSERT_TRUE(totali.has_value());
        EXPECT_GE(totali->y - 2, cimaIntestazioni(r, 1) + 15);
        EXPECT_EQ(testiAltezza(r.testi, totali->y),
                  (QStringList{u" Totali "_qs, u"Imponibile ="_qs, u"% Media ="_qs, u"Provvig. ="_qs, u"0,00"_qs}));
    }
}

// --------------------------------------------------------- by bands

RigaProvvigione rigaProva(std::optional<const char *> costo, std::optional<const char *> prezzo,
                          std::optional<const char *> totale)
{
    auto valore = [](std::optional<const char *> t) {
        return t ? std::optional<Decimal>(importoProva(*t)) : std::nullopt;
    };
    return {QStringLiteral("ART"), valore(prezzo), valore(costo), valore(totale)};
}

ProvvigioneRiga calcoloProva(std::optional<qint64> ricarico, const char *aliquota, std::optional<const char *> totale)
{
    ProvvigioneRiga p;
    p.ricarico = ricarico;
    p.aliquota = importoProva(aliquota);
    if (totale)
        p.provvigione = provvigioneProva(*totale, aliquota);
    return p;
}

TEST(StampaFatturato, ByBandsTheCostLinesStandTenApartWithTheCommissionOnTheLast)
{
    FatturaAgente f = fatturaProva(5, "134", "125", "3");
    f.righe = {rigaProva("10", "12.5", "125"), rigaProva("10", "9", "9"), rigaProva(std::nullopt, "4", "4"),
               rigaProva("0", "4", "4"), rigaProva("10", "12.5", std::nullopt)};
    f.provvigioniRighe = {calcoloProva(25, "3", "125"), calcoloProva(-10, "0", "9"),
                          calcoloProva(std::nullopt, "0", "4"), calcoloProva(std::nullopt, "0", "4"),
                          calcoloProva(25, "3", std::nullopt)};
    FatturaAgente nota = fatturaProva(6, "-125", "-125", "3");
    nota.tipodoc = QStringLiteral("NOTA CREDITO");
    nota.righe = {rigaProva("10", "12.5", "-125")};
    nota.provvigioniRighe = {calcoloProva(25, "3", "-125")};

    for (const bool costi : {true, false}) {
        SCOPED_TRACE(costi);
        const Registrazione r = stampaTabellaProva({f, nota}, costi);
        const auto testi = r.testiPagina(1);
        const auto numeri = testiA(testi, 4);
        ASSERT_EQ(numeri.size(), 2);
        const double cima = numeri.at(0).y - 2;
        EXPECT_GT(cima, cimaIntestazioni(r, 1) + 15);
        // The band report frames no row: under the headings only the
        // totals are framed.
        for (const TrattoStampato &t : r.tratti)
            EXPECT_TRUE(t.y1 < cima || t.x1 == 2 || t.x1 == 70 || t.x1 == 140 || t.x1 == 240 || t.x1 == 340);
        EXPECT_EQ(testiAltezza(testi, cima + 2).mid(0, 6),
                  (QStringList{u"5"_qs, u"10/01/2026"_qs, u"BIANCHI SRL                   "_qs,
                               u"MILANO                   "_qs, u"134"_qs, u"A"_qs}));

        const auto controlli = testiA(testi, 10);
        const auto provvigioni = testiA(testi, 372);
        const auto tipi = testiA(testi, 412);
        ASSERT_EQ(provvigioni.size(), 2);
        ASSERT_EQ(tipi.size(), 2);
        EXPECT_EQ(provvigioni.at(0).testo, u"3,75"_qs);
        EXPECT_EQ(provvigioni.at(1).testo, u"-3,75"_qs);
        EXPECT_EQ(tipi.at(1).testo, u"NOTA CREDITO"_qs);
        if (!costi) {
            EXPECT_TRUE(controlli.isEmpty());
            EXPECT_EQ(provvigioni.at(0).y, cima + 2);
            EXPECT_EQ(tipi.at(0).y, cima + 2);
            continue;
        }
        ASSERT_EQ(controlli.size(), 6);
        QStringList righe;
        for (int i = 0; i < 5; ++i) {
            righe << controlli.at(i).testo;
            EXPECT_EQ(controlli.at(i).y, cima + 10 * (i + 1)) << i;
        }
        EXPECT_EQ(righe, (QStringList{u"10 12,5   25 3,75"_qs, u"10 9   -10 0"_qs, u" 4   senza costo"_qs,
                                      u"0 4   senza costo"_qs, u"10 12,5   25"_qs}));
        EXPECT_EQ(controlli.at(5).testo, u"10 12,5   25 -3,75"_qs);
        // Commission and type on the level of the last cost line.
        EXPECT_EQ(provvigioni.at(0).y, cima + 50 + 2);
        EXPECT_EQ(tipi.at(0).y, cima + 50 + 2);
        EXPECT_EQ(provvigioni.at(1).y, controlli.at(5).y + 2);
        // The next invoice goes on under the cost lines.
        EXPECT_GT(numeri.at(1).y, tipi.at(0).y + 10);
    }
}

TEST(StampaFatturato, ByBandsPagesAreNumberedAndBreakOnlyBeforeAnotherInvoice)
{
    struct Caso {
        const char *nome;
        int fatture;
        int righe;      // lines of each invoice, all printed as cost lines
    };
    const QList<Caso> casi = {
        {"no invoice", 0, 0},
        {"one invoice", 1, 0},
        {"many short invoices", 120, 0},
        {"invoices with cost lines", 40, 3},
        {"an invoice longer than a page", 1, 80},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        QList<FatturaAgente> fatture;
        for (int i = 1; i <= c.fatture; ++i) {
            FatturaAgente f = fatturaProva(i, "100", "100", "1");
            for (int l = 0; l < c.righe; ++l) {
                f.righe << rigaProva("10", "12.5", "1");
                f.provvigioniRighe << calcoloProva(25, "3", "1");
            }
            fatture << f;
        }
        const Registrazione r = stampaTabellaProva(fatture, true);
        int stampate = 0;
        int controlli = 0;
        for (int p = 1; p <= r.pagine; ++p) {
            const auto testi = r.testiPagina(p);
            EXPECT_TRUE(cercaIn(testi, DataOggiFatturato + u"    Pag. "_qs + QString::number(p)).has_value()) << p;
            const auto numeri = testiA(testi, 4);
            controlli += int(testiA(testi, 10).size());
            stampate += int(numeri.size());
            // A page holds an invoice, unless a long one goes on over it.
            EXPECT_TRUE(!numeri.isEmpty() || c.fatture <= 1) << p;
            const auto totali = cercaIn(testi, u" Totali "_qs);
            EXPECT_EQ(totali.has_value(), p == r.pagine) << p;
            // A new invoice only on a page not yet filled to 600.
            for (const TestoStampato &n : numeri)
                EXPECT_LT(n.y - 2, 600 + 20) << p;
        }
        EXPECT_EQ(stampate, c.fatture);
        EXPECT_EQ(controlli, c.fatture * c.righe);
        if (c.fatture == 120) {
            EXPECT_GT(r.pagine, 1);
        }
        nullaSottoLaPagina(r);
    }
}

} // namespace
