// The printed listings of companies, payment terms, payment methods and
// categories, read back from a recording printer; and the menu entries
// that open the windows of this folder.

#include "admin/comandi.h"
#include "core/formato.h"
#include "core/stampanti.h"
#include "finestre_prova.h"
#include "core/elenco_tabella.h"
#include "tables/prt02.h"
#include "tables/prt03.h"
#include "tables/prt04.h"
#include "tables/prt05.h"

#include <QAction>
#include <QMainWindow>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::tables;

namespace {

class Elenchi : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        nuoveStampanti();
    }

    // A recording printer with no job yet.
    void nuoveStampanti()
    {
        auto finte = std::make_unique<StampantiRegistrate>(QStringList{QStringLiteral("LASER")}, QStringLiteral("LASER"));
        stampanti_ = finte.get();
        sostituisciStampanti(std::move(finte));
    }

    // Prints from the window `nome` and returns what the printer got.
    const Registrazione &stampa(const QString &nome)
    {
        auto *w = apri<ElencoTabella>(nome);
        EXPECT_TRUE(w);
        clic(w->Command2);
        eliminaChiuse();
        EXPECT_FALSE(eAperta(nome));
        EXPECT_EQ(stampanti_->lavori().size(), 1);
        return *stampanti_->lavori().last();
    }

    void categorie(int quante)
    {
        // Codes run backwards so that the order by description shows.
        for (int i = 1; i <= quante; ++i)
            inserisci(QStringLiteral("categorie"), {{QStringLiteral("codcategoria"), i},
                                                    {QStringLiteral("dsccategoria"), QStringLiteral("CAT %1").arg(quante - i + 1, 3, 10, QLatin1Char('0'))}});
    }

    StampantiRegistrate *stampanti_ = nullptr;
};

// The text drawn at (x, y) of `pagina`, or nothing.
std::optional<TestoStampato> testoA(const Registrazione &r, int pagina, double x, double y)
{
    for (const TestoStampato &t : r.testiPagina(pagina))
        if (t.x == x && t.y == y)
            return t;
    return std::nullopt;
}

QList<TrattoStampato> riquadri(const Registrazione &r, int pagina)
{
    QList<TrattoStampato> out;
    for (const TrattoStampato &t : r.trattiPagina(pagina))
        if (t.tipo == TrattoStampato::Riquadro)
            out << t;
    return out;
}

// The top of the heading band: r + 5 in the layout's terms.
double testaBanda(const Registrazione &r, int pagina) { return riquadri(r, pagina).value(0).y1; }

} // namespace

TEST_F(Elenchi, PagesHoldTwentyEightBoxedRowsUnderTheirHeader)
{
    struct Caso {
        int righe;
        QList<int> perPagina;
    };
    const Caso casi[] = {
        {0, {0}}, {1, {1}}, {28, {28}}, {29, {28, 1}}, {56, {28, 28}}, {57, {28, 28, 1}},
    };
    const QString oggi = dataBreve(QDate::currentDate());
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.righe);
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM categorie")).ok());
        categorie(c.righe);
        nuoveStampanti();

        const Registrazione &r = stampa(QStringLiteral("prt05"));
        EXPECT_TRUE(r.finita);
        ASSERT_EQ(r.pagine, c.perPagina.size());
        int numero = 0;
        for (int p = 1; p <= r.pagine; ++p) {
            SCOPED_TRACE(p);
            const auto data = testoA(r, p, 10, 20);
            ASSERT_TRUE(data);
            EXPECT_EQ(data->testo, oggi);
            EXPECT_EQ(data->carattere, (Carattere{QStringLiteral("courier new"), 10, false, false, false}));
            const auto titolo = r.testiPagina(p).value(1);
            EXPECT_EQ(titolo.testo, QStringLiteral("     STAMPA ELENCO CATEGORIE"));
            EXPECT_EQ(titolo.y, 20);
            EXPECT_GT(titolo.x, 10);
            EXPECT_TRUE(titolo.carattere.grassetto);
            EXPECT_EQ(titolo.carattere.punti, 14);

            const double cima = testaBanda(r, p);
            EXPECT_EQ(cima - 5, std::nearbyint(cima - 5));
            const QList<TrattoStampato> boxes = riquadri(r, p);
            ASSERT_EQ(boxes.size(), 1 + c.perPagina.at(p - 1));
            EXPECT_EQ(boxes.first(), (TrattoStampato{TrattoStampato::Riquadro, 10, cima, 250, cima + 20, 3, p}));
            const auto intestazione = testoA(r, p, 12, cima + 2);
            ASSERT_TRUE(intestazione);
            EXPECT_EQ(intestazione->testo, QStringLiteral("Descrizione"));
            EXPECT_TRUE(intestazione->carattere.grassetto);
            for (int k = 1; k <= c.perPagina.at(p - 1); ++k) {
                ++numero;
                const double y = cima + 20 * k;
                EXPECT_EQ(boxes.at(k), (TrattoStampato{TrattoStampato::Riquadro, 10, y, 250, y + 20, 1, p}));
                const auto voce = testoA(r, p, 12, y + 2);
                ASSERT_TRUE(voce);
                EXPECT_EQ(voce->testo, QStringLiteral("CAT %1").arg(numero, 3, 10, QLatin1Char('0')));
                EXPECT_EQ(voce->carattere, (Carattere{QStringLiteral("courier new"), 8, false, false, false}));
            }
        }
        EXPECT_EQ(numero, c.righe);
    }
}

TEST_F(Elenchi, PaymentTermsPrintEveryColumnAsStored)
{
    inserisci(QStringLiteral("tabsca"), {{QStringLiteral("tcod"), 1}, {QStringLiteral("tdsc"), QStringLiteral("RIBA 30 60 90")},
                                         {QStringLiteral("tnrate"), 3}, {QStringLiteral("tprima"), 30},
                                         {QStringLiteral("tseconda"), 60}, {QStringLiteral("tterza"), 90},
                                         {QStringLiteral("tquarta"), 0}, {QStringLiteral("tquinta"), 2.5},
                                         {QStringLiteral("finemese"), QStringLiteral("Si")}, {QStringLiteral("note"), QStringLiteral("fine mese")}});
    const Registrazione &r = stampa(QStringLiteral("prt03"));
    EXPECT_EQ(r.testiPagina(1).value(1).testo, QStringLiteral("               STAMPA DATI PAGAMENTI"));
    const double cima = testaBanda(r, 1);
    const QList<std::tuple<double, QString, QString>> celle = {
        {10, QStringLiteral("Descrizione"), QStringLiteral("RIBA 30 60 90")},
        {120, QStringLiteral("Rate"), QStringLiteral("3")},
        {140, QStringLiteral(" GG1"), QStringLiteral("30")},
        {160, QStringLiteral(" GG2"), QStringLiteral("60")},
        {180, QStringLiteral(" GG3"), QStringLiteral("90")},
        {200, QStringLiteral(" GG4"), QStringLiteral("0")},
        {220, QStringLiteral(" GG5"), QStringLiteral("2,5")},
        {240, QStringLiteral(" GG6"), QString()},
        {260, QStringLiteral(" FM"), QStringLiteral("Si")},
        {280, QStringLiteral(" Note"), QStringLiteral("fine mese")},
    };
    const QList<TrattoStampato> boxes = riquadri(r, 1);
    ASSERT_EQ(boxes.size(), 20);
    for (int i = 0; i < celle.size(); ++i) {
        const auto &[x, intestazione, valore] = celle.at(i);
        SCOPED_TRACE(intestazione.toStdString());
        const double destra = i + 1 < celle.size() ? std::get<0>(celle.at(i + 1)) : 410;
        EXPECT_EQ(boxes.at(i), (TrattoStampato{TrattoStampato::Riquadro, x, cima, destra, cima + 20, 3, 1}));
        EXPECT_EQ(boxes.at(10 + i), (TrattoStampato{TrattoStampato::Riquadro, x, cima + 20, destra, cima + 40, 1, 1}));
        EXPECT_EQ(testoA(r, 1, x + 2, cima + 2)->testo, intestazione);
        const auto scritto = testoA(r, 1, x + 2, cima + 22);
        EXPECT_EQ(scritto ? scritto->testo : QString(), valore);
    }
}

TEST_F(Elenchi, PaymentMethodsPrintNumbersWithTheSignBlankAndEmptyCells)
{
    inserisci(QStringLiteral("pagamenti"), {{QStringLiteral("codpagamento"), 1}, {QStringLiteral("dscpagamento"), QStringLiteral("RIMESSA DIRETTA CON DESCRIZIONE LUNGA OLTRE LA CELLA")},
                                            {QStringLiteral("numrate"), 2}, {QStringLiteral("incgiorni"), 30},
                                            {QStringLiteral("note"), QStringLiteral("banca")}});
    inserisci(QStringLiteral("pagamenti"), {{QStringLiteral("codpagamento"), 2}, {QStringLiteral("dscpagamento"), QStringLiteral("ASSEGNO")}});
    const Registrazione &r = stampa(QStringLiteral("prt04"));
    EXPECT_EQ(r.testiPagina(1).value(1).testo, QStringLiteral("               STAMPA DATI MODALITA PAGAMENTI"));
    const double cima = testaBanda(r, 1);
    EXPECT_EQ(riquadri(r, 1).size(), 30);     // every cell of each row, empty ones too
    EXPECT_EQ(testoA(r, 1, 12, cima + 22)->testo, QStringLiteral("ASSEGNO"));
    EXPECT_FALSE(testoA(r, 1, 122, cima + 22));
    EXPECT_EQ(testoA(r, 1, 12, cima + 42)->testo, QStringLiteral("RIMESSA DIRETTA CON DESCRIZIONE LUNGA OLTRE LA CELLA"));
    EXPECT_EQ(testoA(r, 1, 122, cima + 42)->testo, QStringLiteral(" 2"));
    EXPECT_EQ(testoA(r, 1, 142, cima + 42)->testo, QStringLiteral(" 30"));
    EXPECT_FALSE(testoA(r, 1, 162, cima + 42));
    EXPECT_EQ(testoA(r, 1, 282, cima + 42)->testo, QStringLiteral("banca"));
}

TEST_F(Elenchi, CompaniesListingShowsEveryCompanyByName)
{
    inserisci(QStringLiteral("utenti"), {{QStringLiteral("codutente"), 1}, {QStringLiteral("dscutente"), QStringLiteral("ZETA SRL")},
                                         {QStringLiteral("indirizzo"), QStringLiteral("VIA ROMA 1")}, {QStringLiteral("cap"), QStringLiteral("00100")},
                                         {QStringLiteral("località"), QStringLiteral("ROMA")}, {QStringLiteral("pr"), QStringLiteral("RM")},
                                         {QStringLiteral("attività"), QStringLiteral("INGROSSO")}, {QStringLiteral("piva"), QStringLiteral("01234567890")}});
    inserisci(QStringLiteral("utenti"), {{QStringLiteral("codutente"), 2}, {QStringLiteral("dscutente"), QStringLiteral("ALFA SPA")}});
    contesto().codice_societa = 1;
    const Registrazione &r = stampa(QStringLiteral("prt02"));
    EXPECT_EQ(r.testiPagina(1).value(1).testo, QString(QString(20, QLatin1Char(' ')) + QStringLiteral("STAMPA DATI UTENTI")));
    const double cima = testaBanda(r, 1);
    EXPECT_EQ(testoA(r, 1, 202, cima + 2)->testo, QStringLiteral(" Cap Città  Pr."));
    EXPECT_EQ(testoA(r, 1, 12, cima + 22)->testo, QStringLiteral("ALFA SPA"));
    EXPECT_EQ(testoA(r, 1, 12, cima + 42)->testo, QStringLiteral("ZETA SRL"));
    EXPECT_EQ(testoA(r, 1, 202, cima + 42)->testo, QStringLiteral("00100  ROMA  RM"));
    EXPECT_EQ(testoA(r, 1, 302, cima + 42)->testo, QStringLiteral("INGROSSO"));
    EXPECT_EQ(testoA(r, 1, 392, cima + 42)->testo, QStringLiteral("01234567890"));
    EXPECT_EQ(riquadri(r, 1).constLast(), (TrattoStampato{TrattoStampato::Riquadro, 390, cima + 40, 440, cima + 60, 1, 1}));
}

TEST_F(Elenchi, NoPrinterIsSaidAndTheReturnButtonPrintsNothing)
{
    sostituisciStampanti(std::make_unique<StampantiRegistrate>());
    auto *w = apri<ElencoTabella>(QStringLiteral("prt03"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Stampe"));
    // Offered as a PDF file and declined: said, nothing printed.
    test::attendi(DomandaStampaInPdf, Risposta::No);
    test::attendi(MessaggioNessunaStampante);
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(eAperta(QStringLiteral("prt03")));

    auto finte = std::make_unique<StampantiRegistrate>(QStringList{QStringLiteral("LASER")});
    StampantiRegistrate *presenti = finte.get();
    sostituisciStampanti(std::move(finte));
    clic(w->Command6);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(QStringLiteral("prt03")));
    EXPECT_TRUE(presenti->lavori().isEmpty());
}

TEST_F(Elenchi, MenuEntriesOfTheseWindowsAreEnabledAndOpenThem)
{
    const QStringList nostre = {QStringLiteral("pag01"), QStringLiteral("pag02"), QStringLiteral("col01"), QStringLiteral("ban01"),
                                QStringLiteral("prt02"), QStringLiteral("prt03"), QStringLiteral("prt04"), QStringLiteral("prt05")};
    for (const Comandi *comandi : {&comandiMain(), &comandiContab()}) {
        QMainWindow finestra;
        costruisciComandi(&finestra, *comandi);
        for (const Voce &v : comandi->voci) {
            if (!nostre.contains(v.finestra))
                continue;
            SCOPED_TRACE(v.controllo.toStdString());
            const QList<QAction *> azioni = finestra.findChildren<QAction *>(v.controllo);
            ASSERT_FALSE(azioni.isEmpty());
            for (QAction *a : azioni)
                EXPECT_TRUE(a->isEnabled());
            azioni.first()->trigger();
            EXPECT_TRUE(eAperta(v.finestra));
            registro().chiudiTutte();
        }
    }
}
