#include "azienda_prova.h"
#include "admin/aggiornamento.h"
#include "admin/primoavvio.h"
#include "app/registrazione.h"
#include "core/percorsi.h"
#include "core/stampa.h"
#include "core/stampanti.h"
#include "sales/orders/prt08.h"

#include <QPushButton>
#include <QTest>

using namespace vesk;
using namespace vesk::tables;
using namespace vesk::sales::orders;

namespace {

// An order of company 1, year 2026, number 7, with its customer, two
// sites of the customer and the company record, in the tables as the
// program declares them.
void preparaOrdine(const data::Database &db, const QList<double> &quantita)
{
    auto ins = [&db](const char *tabella, const data::Values &v) {
        auto r = db.insert(QLatin1String(tabella), v);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    };
    auto esiste = db.count(QStringLiteral("utenti"), {{QStringLiteral("codutente"), 1}});
    ASSERT_TRUE(esiste.ok());
    if (*esiste == 0)
        ins("utenti", {{QStringLiteral("codutente"), 1}});
    ASSERT_TRUE(db.update(QStringLiteral("utenti"),
                          {{QStringLiteral("dscutente"), QStringLiteral("VESK INGROSSO SRL")},
                           {QStringLiteral("piva"), QStringLiteral("01234567890")}},
                          {{QStringLiteral("codutente"), 1}}));
    ins("testa", {{QStringLiteral("codutente"), 1},
                  {QStringLiteral("anno"), 2026},
                  {QStringLiteral("numero"), 7},
                  {QStringLiteral("cliente"), 30},
                  {QStringLiteral("codsede"), 2},
                  {QStringLiteral("dataor"), QStringLiteral("2026-05-04")}});
    ins("clienti", {{QStringLiteral("codcliente"), 30},
                    {QStringLiteral("dsccliente"), QStringLiteral("BAR CENTRALE")},
                    {QStringLiteral("piva"), QStringLiteral("09876543210")}});
    for (int sede : {1, 2})
        ins("sedi", {{QStringLiteral("codcliente"), 30},
                     {QStringLiteral("codsed"), sede},
                     {QStringLiteral("desede"), QStringLiteral("SEDE %1").arg(sede)}});
    for (qsizetype i = 0; i < quantita.size(); ++i)
        ins("movimenti", {{QStringLiteral("codute"), 1},
                          {QStringLiteral("bannoc"), 2026},
                          {QStringLiteral("bnumer"), 7},
                          {QStringLiteral("bns"), i + 1},
                          {QStringLiteral("articoli"), QStringLiteral("ART%1").arg(i + 1)},
                          {QStringLiteral("quantita"), quantita.at(i)},
                          {QStringLiteral("prezzo"), 2.0},
                          {QStringLiteral("totrig"), quantita.at(i) * 1.8}});
    // An order of another year with the same number is not printed.
    ins("movimenti", {{QStringLiteral("codute"), 1},
                      {QStringLiteral("bannoc"), 2025},
                      {QStringLiteral("bnumer"), 7},
                      {QStringLiteral("bns"), 1},
                      {QStringLiteral("articoli"), QStringLiteral("ALTRO")},
                      {QStringLiteral("quantita"), 99.0}});
}

std::shared_ptr<vesk::Registrazione> stampaDaFinestra()
{
    auto *stampantiProva = new StampantiRegistrate({QStringLiteral("Ufficio")}, QStringLiteral("Ufficio"));
    sostituisciStampanti(std::unique_ptr<Stampanti>(stampantiProva));
    contesto().anno_lavoro = 2025;
    contesto().numero_documento = 8;
    contesto().codice_sede = 1;     // another site chosen elsewhere
    auto *w = registro().mostra<prt08>(nullptr, ChiaveOrdine{1, 2026, 7});
    EXPECT_TRUE(w);
    if (!w)
        return {};
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    test::smaltisciChiuse();
    EXPECT_FALSE(registro().aperta(QStringLiteral("prt08")));
    EXPECT_EQ(stampantiProva->lavori().size(), 1);
    return stampantiProva->lavori().value(0);
}

QStringList testiPagina(const vesk::Registrazione &r, int pagina)
{
    QStringList out;
    for (const TestoStampato &t : r.testiPagina(pagina))
        out << t.testo;
    return out;
}

} // namespace

TEST(StampaOrdine, PrintsTheOrdersOwnSiteLinesAndExactTotals)
{
    auto db = test::apriAzienda();
    preparaOrdine(db, {1.5, 2.5, 0.1, 0.2});
    auto r = stampaDaFinestra();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->finita);
    EXPECT_EQ(r->pagine, 1);
    EXPECT_TRUE(r->tratti.isEmpty());
    const QStringList testi = testiPagina(*r, 1);
    EXPECT_TRUE(testi.contains(QStringLiteral("VESK INGROSSO SRL")));
    EXPECT_TRUE(testi.contains(QStringLiteral("SEDE 2")));
    EXPECT_FALSE(testi.contains(QStringLiteral("SEDE 1")));
    EXPECT_TRUE(testi.contains(QStringLiteral("BAR CENTRALE")));
    EXPECT_FALSE(testi.contains(QStringLiteral("ALTRO")));

    auto art = r->cerca(QStringLiteral("ART1"));
    ASSERT_TRUE(art);
    EXPECT_DOUBLE_EQ(art->x, 17);
    EXPECT_EQ(art->carattere.nome, QStringLiteral("times new roman"));

    // 1.5 + 2.5 + 0.1 + 0.2 summed exactly; 2.0 x 4.3 gross, 1.8 x 4.3 net.
    auto totali = r->cerca(QStringLiteral(" Totali "));
    ASSERT_TRUE(totali);
    EXPECT_TRUE(totali->carattere.grassetto);
    const std::pair<double, QString> attesi[] = {{120, QStringLiteral(" 4,3")},
                                                 {190, QStringLiteral(" 8,6")},
                                                 {290, QStringLiteral(" 0,86")},
                                                 {390, QStringLiteral(" 7,74")}};
    for (const auto &[x, valore] : attesi) {
        auto t = std::find_if(r->testi.cbegin(), r->testi.cend(),
                              [&](const TestoStampato &s) { return s.x == x && s.y == totali->y; });
        ASSERT_NE(t, r->testi.cend()) << x;
        EXPECT_EQ(t->testo, valore) << x;
    }
    auto ultima = r->cerca(QStringLiteral("ART4"));
    ASSERT_TRUE(ultima);
    EXPECT_DOUBLE_EQ(totali->y, ultima->y + 12);
}

// The height of one text line of the print, in its units, on the
// recording device's A4 sheet.
double altezzaRiga()
{
    RegistroStampa s;
    s.impostaScala(0, 0, 520, 680);
    s.impostaCarattere(Carattere{QStringLiteral("times new roman"), 10, true});
    return s.altezzaTesto();
}

TEST(StampaOrdine, LongOrdersStayInsideEveryPageWithTheTotalsOnTheLast)
{
    const double altezza = altezzaRiga();
    auto db = test::apriAzienda();
    for (const int righe : {50, 120}) {
        ASSERT_TRUE(db.script(QStringLiteral("DELETE FROM testa; DELETE FROM movimenti; DELETE FROM clienti; "
                                             "DELETE FROM sedi;")));
        preparaOrdine(db, QList<double>(righe, 1.0));
        auto r = stampaDaFinestra();
        ASSERT_TRUE(r) << righe;
        ASSERT_GE(r->pagine, 2) << righe;
        QStringList stampate;
        for (int p = 1; p <= r->pagine; ++p) {
            const QList<TestoStampato> testi = r->testiPagina(p);
            ASSERT_FALSE(testi.isEmpty()) << righe << " " << p;
            EXPECT_EQ(testi.first().testo, QStringLiteral("VESK INGROSSO SRL")) << righe << " " << p;
            int righePagina = 0;
            for (const TestoStampato &t : testi) {
                EXPECT_TRUE(t.x >= 0 && t.x < 520 && t.y >= 0 && t.y + altezza <= 680)
                    << righe << " page " << p << ": " << t.testo.toStdString() << " at " << t.x << "," << t.y;
                if (t.testo.startsWith(QStringLiteral("ART"))) {
                    stampate << t.testo;
                    ++righePagina;
                }
            }
            EXPECT_LE(righePagina, RigheOrdinePerPagina) << righe << " " << p;
        }
        EXPECT_EQ(stampate.size(), righe);
        EXPECT_EQ(stampate.last(), QStringLiteral("ART%1").arg(righe));
        const QStringList ultima = testiPagina(*r, r->pagine);
        EXPECT_TRUE(ultima.contains(QStringLiteral(" Totali "))) << righe;
        EXPECT_TRUE(ultima.contains(QStringLiteral(" %1").arg(righe))) << righe;
        EXPECT_FALSE(testiPagina(*r, 1).contains(QStringLiteral(" Totali "))) << righe;
        auto totali = r->cerca(QStringLiteral(" Totali "));
        auto art = r->cerca(QStringLiteral("ART%1").arg(righe));
        ASSERT_TRUE(totali && art);
        EXPECT_EQ(totali->pagina, art->pagina);
        EXPECT_DOUBLE_EQ(totali->y, art->y + 12);
    }
}

TEST(StampaOrdine, APageBreakAfterTheLastLineStartsTheTotalsBelowTheHeader)
{
    auto db = test::apriAzienda();
    preparaOrdine(db, QList<double>(RigheOrdinePerPagina, 1.0));
    auto ordine = leggiOrdine(db, 1, 2026, 7);
    ASSERT_TRUE(ordine.ok() && ordine->has_value());
    // A sheet long enough for 50 lines: the 50th ends the page, and the
    // totals go to the next page on their own.
    RegistroStampa s(QSizeF(200, 700));
    stampaOrdine(s, **ordine);
    ASSERT_TRUE(s.fine());
    const vesk::Registrazione &r = s.registrazione();
    ASSERT_EQ(r.pagine, 2);
    EXPECT_TRUE(testiPagina(r, 1).contains(QStringLiteral("ART50")));
    const QStringList seconda = testiPagina(r, 2);
    EXPECT_TRUE(seconda.contains(QStringLiteral("VESK INGROSSO SRL")));
    EXPECT_TRUE(seconda.filter(QStringLiteral("ART")).isEmpty());
    auto primaRiga = r.cerca(QStringLiteral("ART1"));
    auto totali = r.cerca(QStringLiteral(" Totali "));
    ASSERT_TRUE(primaRiga && totali);
    EXPECT_EQ(totali->pagina, 2);
    // Same header on both pages: the first line starts 5 below its end,
    // the totals 12.
    EXPECT_DOUBLE_EQ(totali->y, primaRiga->y - 5 + 12);
}

TEST(StampaOrdine, PrintsOnACompanyDatabaseMadeByFirstStartAndLogin)
{
    registraTutto();
    ASSERT_TRUE(creaArchiviIniziali({QStringLiteral("MARIO"), QStringLiteral("pw"), QStringLiteral("ALFA SRL"), 1000}));
    // What "Accedi" runs on the company database before the main window.
    auto aggiornato = aggiornaArchivioSocieta(QStringLiteral("azienda1.db"), schemaProgramma());
    ASSERT_TRUE(aggiornato.ok()) << aggiornato.error().toStdString();
    auto db = data::Database::open(percorsi::risolvi(QStringLiteral("azienda1.db")));
    ASSERT_TRUE(db.ok()) << db.error().toStdString();
    contesto().percorso_archivio = QStringLiteral("azienda1.db");
    contesto().codice_societa = 1;
    preparaOrdine(*db, {3.0, 2.0});
    auto r = stampaDaFinestra();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->finita);
    const QStringList testi = testiPagina(*r, 1);
    for (const char *atteso : {"VESK INGROSSO SRL", "SEDE 2", "BAR CENTRALE", "ART1", "ART2", " Totali ", " 5"})
        EXPECT_TRUE(testi.contains(QString::fromUtf8(atteso))) << atteso;
}

TEST(StampaOrdine, AMissingOrderIsRefusedAndNothingPrints)
{
    auto db = test::apriAzienda();
    preparaOrdine(db, {1.0});
    // An order not on file, and an opening on no order at all whatever the
    // working context names.
    contesto().anno_lavoro = 2026;
    contesto().numero_documento = 7;
    test::attendi(MessaggioOrdineMancante);
    EXPECT_FALSE(registro().mostra<prt08>(nullptr, ChiaveOrdine{1, 2026, 8}));
    test::attendi(MessaggioOrdineMancante);
    EXPECT_FALSE(registro().mostra(QStringLiteral("prt08")));
    EXPECT_TRUE(test::mancanti().isEmpty());
}
