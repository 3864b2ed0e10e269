#include "azienda_prova.h"
#include "core/stampanti.h"
#include "tables/prt08.h"

#include <QPushButton>
#include <QTest>

using namespace vesk;
using namespace vesk::tables;

namespace {

void preparaOrdine(const data::Database &db, const QList<double> &quantita)
{
    const QString schema = QStringLiteral(
        "CREATE TABLE testa (codutente INTEGER, anno INTEGER, numero INTEGER, cliente INTEGER, codsede INTEGER, "
        "dataor TEXT);"
        "CREATE TABLE movimenti (codute INTEGER, codutente INTEGER, bannoc INTEGER, bnumer INTEGER, articoli TEXT, "
        "descrizione TEXT, unitam TEXT, quantita REAL, prezzo REAL, totrig REAL, iva TEXT);"
        "CREATE TABLE clienti (codcliente INTEGER, dsccliente TEXT, sconto REAL, codlis TEXT, indirizzo TEXT, "
        "cap TEXT, citta TEXT, provincia TEXT, piva TEXT);"
        "CREATE TABLE sedi (codcliente INTEGER, codsed INTEGER, desede TEXT, indirizzo TEXT, cap TEXT, citta TEXT, "
        "provincia TEXT);"
        "CREATE TABLE IF NOT EXISTS utenti (codutente INTEGER, dscutente TEXT, indirizzo TEXT, cap TEXT, "
        "\"località\" TEXT, pr TEXT, piva TEXT);");
    ASSERT_TRUE(db.script(schema).ok());
    auto ins = [&db](const char *tabella, const data::Values &v) {
        auto r = db.insert(QLatin1String(tabella), v);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    };
    ins("utenti", {{QStringLiteral("codutente"), 1},
                   {QStringLiteral("dscutente"), QStringLiteral("VESK INGROSSO SRL")},
                   {QStringLiteral("piva"), QStringLiteral("01234567890")}});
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
                          {QStringLiteral("articoli"), QStringLiteral("ART%1").arg(i + 1)},
                          {QStringLiteral("quantita"), quantita.at(i)},
                          {QStringLiteral("prezzo"), 2.0},
                          {QStringLiteral("totrig"), quantita.at(i) * 1.8}});
    // An order of another year with the same number is not printed.
    ins("movimenti", {{QStringLiteral("codute"), 1},
                      {QStringLiteral("bannoc"), 2025},
                      {QStringLiteral("bnumer"), 7},
                      {QStringLiteral("articoli"), QStringLiteral("ALTRO")},
                      {QStringLiteral("quantita"), 99.0}});
}

std::shared_ptr<Registrazione> stampaDaFinestra()
{
    auto *stampantiProva = new StampantiRegistrate({QStringLiteral("Ufficio")}, QStringLiteral("Ufficio"));
    sostituisciStampanti(std::unique_ptr<Stampanti>(stampantiProva));
    contesto().anno_lavoro = 2026;
    contesto().numero_documento = 7;
    contesto().codice_sede = 1;     // another site chosen elsewhere
    auto *w = registro().mostra<prt08>(QStringLiteral("prt08"));
    EXPECT_TRUE(w);
    if (!w)
        return {};
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    test::smaltisciChiuse();
    EXPECT_FALSE(registro().aperta(QStringLiteral("prt08")));
    EXPECT_EQ(stampantiProva->lavori().size(), 1);
    return stampantiProva->lavori().value(0);
}

QStringList testiPagina(const Registrazione &r, int pagina)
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

TEST(StampaOrdine, FiftyLinesFillAPageAndTheTotalsGoOnTheNext)
{
    auto db = test::apriAzienda();
    preparaOrdine(db, QList<double>(50, 1.0));
    auto r = stampaDaFinestra();
    ASSERT_TRUE(r);
    ASSERT_EQ(r->pagine, 2);
    const QStringList prima = testiPagina(*r, 1);
    EXPECT_TRUE(prima.contains(QStringLiteral("ART50")));
    const QStringList seconda = testiPagina(*r, 2);
    EXPECT_TRUE(seconda.contains(QStringLiteral("VESK INGROSSO SRL")));
    EXPECT_TRUE(seconda.contains(QStringLiteral(" Totali ")));
    EXPECT_TRUE(seconda.contains(QStringLiteral(" 50")));
    EXPECT_FALSE(seconda.contains(QStringLiteral("ART1")));
}

TEST(StampaOrdine, AMissingOrderIsRefusedAndNothingPrints)
{
    auto db = test::apriAzienda();
    preparaOrdine(db, {1.0});
    contesto().anno_lavoro = 2026;
    contesto().numero_documento = 8;
    test::attendi(MessaggioOrdineMancante);
    EXPECT_FALSE(registro().mostra(QStringLiteral("prt08")));
}
