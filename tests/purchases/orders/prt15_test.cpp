// The supplier-order print prt15, driven as a user drives it over the
// databases the program makes at first start, its pages read back from the
// recording printer: the boxes it opens with, one document per order of a
// range in ascending order with the numbers it skipped named in one
// message, each order's own supplier, the header, the nine cells of each
// row with their numbers in the general format, the totals block with its
// open amounts left empty, an order with no lines, and the page breaks (50
// rows to a page, a totals block that would not fit goes to a new page).

#include "admin/comandi.h"
#include "admin/primoavvio.h"
#include "app/registrazione.h"
#include "core/contesto.h"
#include "core/percorsi.h"
#include "core/registro.h"
#include "core/stampanti.h"
#include "purchases/orders/apertura_ordini.h"
#include "purchases/orders/prt15.h"
#include "suppliers/contesto_fornitori.h"
#include "testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::purchases::orders;

namespace {

QString sp(const char *t) { return QString::fromUtf8(t); }

class StampaOrdiniFornitori : public testing::Test {
protected:
    void SetUp() override
    {
        registraTutto();
        ASSERT_TRUE(creaArchiviIniziali({sp("MARIO"), sp("pw"), sp("ALFA SRL"), 1000}).ok());
        auto a = data::Database::open(percorsi::risolvi(sp("azienda1.db")));
        ASSERT_TRUE(a.ok()) << a.error().toStdString();
        db = *a;
        auto finte = std::make_unique<StampantiRegistrate>(QStringList{sp("Ufficio")}, sp("Ufficio"));
        stampanti_ = finte.get();
        sostituisciStampanti(std::move(finte));

        Contesto &c = contesto();
        c.codice_societa = 1;
        c.descrizione_societa = sp("ALFA SRL");
        c.percorso_archivio = sp("azienda1.db");
        c.anno_lavoro = 2026;
        c.stampante_documenti = 0;
        // The working context's supplier is another one: each order
        // prints its own.
        c.codice_fornitore = 45;
        contesto<ContestoFornitori>().descrizione_fornitore = sp("FORNITORE CORRENTE");
    }

    void TearDown() override
    {
        registro().chiudiTutte();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void inserisci(const char *tabella, const data::Values &v)
    {
        auto r = db.insert(sp(tabella), v);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    void ordine(int numero, const char *fornitore, int anno = 2026, int societa = 1)
    {
        inserisci("testao", {{sp("codutente"), societa}, {sp("anno"), anno}, {sp("numero"), numero},
                             {sp("dataor"), sp("2026-03-10")}, {sp("dataco"), sp("2026-04-02")},
                             {sp("codfor"), 44}, {sp("dscfornitore"), sp(fornitore)},
                             {sp("tipodoc"), sp("ORDFOR")}, {sp("fl2ts"), sp("O")}});
    }

    void riga(int numero, int bns, QVariant quantita, QVariant consegnata, QVariant costo, QVariant totale)
    {
        inserisci("ordini", {{sp("codutente"), 1}, {sp("bannoc"), 2026}, {sp("bnumer"), numero}, {sp("bns"), bns},
                             {sp("articoli"), sp("ART%1").arg(bns)}, {sp("codafo"), sp("F%1").arg(bns)},
                             {sp("descrizione"), sp("ACQUA NATURALE")}, {sp("eanrig"), sp("8001234567890")},
                             {sp("quantita"), quantita}, {sp("quanci"), consegnata}, {sp("costof"), costo},
                             {sp("totrig"), totale}, {sp("iva"), sp("22")}, {sp("tipmov"), sp("AR")}});
    }

    static prt15 *apri(const AperturaStampaOrdini &a)
    {
        auto *w = registro().mostra<prt15>(nullptr, a);
        EXPECT_TRUE(w);
        return w;
    }

    static void scrivi(QLineEdit *casella, const QString &testo)
    {
        casella->clear();
        QTest::keyClicks(casella, testo);
    }

    static void clic(QPushButton *b)
    {
        ASSERT_TRUE(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton);
    }

    const Registrazione &lavoro(int i) const { return *stampanti_->lavori().at(i); }

    // The texts of page `pagina` that begin at `x`, top to bottom.
    static QStringList colonna(const Registrazione &r, int pagina, double x)
    {
        QStringList out;
        for (const TestoStampato &t : r.testiPagina(pagina))
            if (t.x == x)
                out << t.testo;
        return out;
    }

    static std::optional<TestoStampato> a(const Registrazione &r, int pagina, double x, double y)
    {
        for (const TestoStampato &t : r.testiPagina(pagina))
            if (t.x == x && t.y == y)
                return t;
        return std::nullopt;
    }

    data::Database db;
    StampantiRegistrate *stampanti_ = nullptr;
};

TEST_F(StampaOrdiniFornitori, OpensOnTheRangeHandedOverWithOneCopy)
{
    prt15 *w = apri({7, 9, 2025});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), sp("Stampa Ordini a Fornitori"));
    EXPECT_EQ(w->Label1->text(), sp("Conferma Stampa"));
    EXPECT_EQ(w->Label4->text(), sp("ALFA SRL"));
    EXPECT_EQ(w->ninizw->text(), sp("7"));
    EXPECT_EQ(w->Nfiniw->text(), sp("9"));
    EXPECT_EQ(w->Annow->text(), sp("2025"));
    EXPECT_EQ(w->copiew->text(), sp("1"));
    EXPECT_EQ(w->Command2->text(), sp(" Stampa"));
    EXPECT_FALSE(w->Command1->isVisible());
    registro().chiudi(prt15::nome);

    // No year handed over: the working year, and this year without one;
    // the session keeps its own.
    contesto().anno_lavoro = 0;
    w = apri({1, 1, 0});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Annow->text(), QString::number(QDate::currentDate().year()));
    EXPECT_EQ(contesto().anno_lavoro, 0);
}

TEST_F(StampaOrdiniFornitori, PrintsOneDocumentPerOrderAndNamesTheSkippedNumbersOnce)
{
    ordine(5, "FORNITORE SPA");
    ordine(7, "ALTRO SRL");
    ordine(6, "DI UN ALTRO ANNO", 2025);
    ordine(6, "DI UN'ALTRA SOCIETA", 2026, 2);
    riga(5, 1, 10, 4, 2.5, 25);
    riga(7, 1, 1, 0, 1, 1);
    prt15 *w = apri({5, 8, 2026});
    ASSERT_TRUE(w);
    test::attendi(sp("ATTENZIONE !!! Ordini non stampati: 6 (non in archivio), 8 (non in archivio)"));
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    ASSERT_EQ(stampanti_->lavori().size(), 2);
    const QString titoli[] = {sp("ORDINE Nr.   5  Del  10/03/2026"), sp("ORDINE Nr.   7  Del  10/03/2026")};
    const QString fornitori[] = {sp("Fornitore : FORNITORE SPA"), sp("Fornitore : ALTRO SRL")};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Registrazione &r = lavoro(i);
        EXPECT_TRUE(r.finita);
        EXPECT_EQ(r.lavoro.copie, 1);
        EXPECT_EQ(r.stampante, sp("Ufficio"));
        EXPECT_TRUE(r.cerca(titoli[i]).has_value());
        EXPECT_TRUE(r.cerca(fornitori[i]).has_value());
        EXPECT_FALSE(r.cerca(sp("Fornitore : FORNITORE CORRENTE")).has_value());
        EXPECT_TRUE(r.cerca(sp("Data Consegna : 02/04/2026")).has_value());
    }
    // The window stays open and prints again.
    EXPECT_TRUE(registro().aperta(prt15::nome));
    scrivi(w->ninizw, sp("7"));
    scrivi(w->Nfiniw, sp("7"));
    scrivi(w->copiew, sp("2"));
    clic(w->Command2);
    ASSERT_EQ(stampanti_->lavori().size(), 3);
    EXPECT_EQ(lavoro(2).lavoro.copie, 2);
}

TEST_F(StampaOrdiniFornitori, TheHeaderTheRowsAndTheTotals)
{
    contesto().descrizione_societa = sp("SOCIETA DAL NOME LUNGO SRL X");
    ordine(5, "FORNITORE SPA");
    riga(5, 1, 10, 4, 2.5, 25);
    riga(5, 2, 3, QVariant(), 1.234567, 3.7);
    riga(5, 3, -2, 0, 1, -2);
    prt15 *w = apri({5, 5, 2026});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Label4->text(), sp("SOCIETA DAL NOME LUNGO SRL X"));
    clic(w->Command2);
    ASSERT_EQ(stampanti_->lavori().size(), 1);
    const Registrazione &r = lavoro(0);
    EXPECT_EQ(r.pagine, 1);
    // The date, the title and the company cut to 25 characters in band 1.
    ASSERT_TRUE(a(r, 1, 35, 30));
    EXPECT_EQ(a(r, 1, 35, 30)->testo, QDate::currentDate().toString(sp("dd/MM/yyyy")));
    ASSERT_TRUE(a(r, 1, 125, 30));
    EXPECT_EQ(a(r, 1, 125, 30)->carattere.punti, 14);
    EXPECT_TRUE(a(r, 1, 125, 30)->carattere.grassetto);
    ASSERT_TRUE(a(r, 1, 305, 30));
    EXPECT_EQ(a(r, 1, 305, 30)->testo, sp("SOCIETA DAL NOME LUNGO SR"));

    // The headings, then each row's nine cells (the totals' labels stand
    // in the first two columns too); a value with no number prints nothing.
    EXPECT_EQ(colonna(r, 1, 12), (QStringList{sp("Codice"), sp("ART1"), sp("ART2"), sp("ART3"), sp("Ordinato"),
                                              sp("Consegnato")}));
    EXPECT_EQ(colonna(r, 1, 72), (QStringList{sp("Cod.Forn."), sp("F1"), sp("F2"), sp("F3"), sp("Q.tà ="),
                                              sp("Q.tà =")}));
    EXPECT_EQ(colonna(r, 1, 252), (QStringList{sp("Q.tà Ord."), sp(" 10 "), sp(" 3 "), sp("-2 ")}));
    EXPECT_EQ(colonna(r, 1, 292), (QStringList{sp("Q.tà Con."), sp(" 4 "), sp(" 0 ")}));
    EXPECT_EQ(colonna(r, 1, 332), (QStringList{sp("Costo fin."), sp(" 2,5 "), sp(" 1,23457 "), sp(" 1 ")}));
    EXPECT_EQ(colonna(r, 1, 372), (QStringList{sp(" Importo"), sp(" 25 "), sp(" 3,7 "), sp("-2 ")}));
    EXPECT_EQ(colonna(r, 1, 422), (QStringList{sp("Iva"), sp("22"), sp("22"), sp("22")}));
    // The rows 10 apart, the first 20 below the headings' band.
    const auto intestazione = r.cerca(sp("Codice"));
    const auto prima = r.cerca(sp("ART1"));
    const auto seconda = r.cerca(sp("ART2"));
    ASSERT_TRUE(intestazione && prima && seconda);
    EXPECT_EQ(prima->y - intestazione->y, 20);
    EXPECT_EQ(seconda->y - prima->y, 10);
    EXPECT_EQ(prima->carattere.punti, 8);
    EXPECT_FALSE(prima->carattere.grassetto);

    // The totals: what was ordered (the lines' amounts) and what was
    // delivered (4 at 2,5; the others nothing), each with its VAT at 22 %
    // and its total.
    const auto totale = [&](double x, double y) {
        const auto t = a(r, 1, x, y);
        return t ? t->testo : sp("<nulla>");
    };
    EXPECT_EQ(totale(12, 552), sp("Ordinato"));
    EXPECT_EQ(totale(72, 552), sp("Q.tà ="));
    EXPECT_EQ(totale(120, 552), sp(" 11 "));
    EXPECT_EQ(totale(142, 552), sp("Imp.="));
    EXPECT_EQ(totale(190, 552), sp(" 26,7 "));
    EXPECT_EQ(totale(242, 552), sp("Iva ="));
    EXPECT_EQ(totale(290, 552), sp(" 5,87 "));
    EXPECT_EQ(totale(342, 552), sp(" Totale ="));
    EXPECT_EQ(totale(390, 552), sp(" 32,57 "));
    EXPECT_EQ(totale(12, 572), sp("Consegnato"));
    EXPECT_EQ(totale(120, 572), sp(" 4 "));
    EXPECT_EQ(totale(142, 572), sp("Imp. ="));
    EXPECT_EQ(totale(190, 572), sp(" 10 "));
    EXPECT_EQ(totale(242, 572), sp("Iva ="));
    EXPECT_EQ(totale(290, 572), sp(" 2,2 "));
    EXPECT_EQ(totale(342, 572), sp(" Totale ="));
    EXPECT_EQ(totale(390, 572), sp(" 12,2 "));
    // The frame runs from 8 below the last row down to y 550.
    const TrattoStampato cornice{TrattoStampato::Riquadro, 10, seconda->y - 2 + 10 + 10 + 8, 440, 550, 1, 1};
    EXPECT_TRUE(r.tratti.contains(cornice));
}

TEST_F(StampaOrdiniFornitori, AFinalCostPastTenBillionPrintsEveryDecimalItHas)
{
    // Sixteen significant digits: read as a double and printed with its
    // fifteen, the cost would lose its fifth decimal (12345678901,2346).
    ordine(5, "FORNITORE SPA");
    riga(5, 1, 1, 1, 12345678901.23456, 12345678901.2346);
    prt15 *w = apri({5, 5, 2026});
    ASSERT_TRUE(w);
    clic(w->Command2);
    ASSERT_EQ(stampanti_->lavori().size(), 1);
    EXPECT_EQ(colonna(lavoro(0), 1, 332), (QStringList{sp("Costo fin."), sp(" 12345678901,23456 ")}));
}

TEST_F(StampaOrdiniFornitori, AnOrderWithoutLinesPrintsItsHeaderAndTotals)
{
    ordine(5, "FORNITORE SPA");
    prt15 *w = apri({5, 5, 2026});
    ASSERT_TRUE(w);
    clic(w->Command2);
    ASSERT_EQ(stampanti_->lavori().size(), 1);
    const Registrazione &r = lavoro(0);
    EXPECT_EQ(r.pagine, 1);
    EXPECT_TRUE(r.cerca(sp("Fornitore : FORNITORE SPA")).has_value());
    EXPECT_EQ(colonna(r, 1, 12), (QStringList{sp("Codice"), sp("Ordinato"), sp("Consegnato")}));
    ASSERT_TRUE(a(r, 1, 120, 552));
    EXPECT_EQ(a(r, 1, 120, 552)->testo, sp(" 0 "));
}

TEST_F(StampaOrdiniFornitori, FiftyRowsToAPageAndTotalsThatWouldNotFitOnANewPage)
{
    struct Caso {
        int righe;
        int pagine;
        int righePrimaPagina;
    };
    // 50 rows fill page 1: page 2 has only the header and the totals.  A
    // page whose rows reach past the totals' frame sends the totals on.
    const Caso casi[] = {{3, 1, 3}, {50, 2, 50}, {51, 2, 50}, {48, 2, 48}, {40, 1, 40}};
    int numero = 0;
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.righe);
        ++numero;
        ordine(numero, "FORNITORE SPA");
        for (int i = 1; i <= c.righe; ++i)
            riga(numero, i, 1, 1, 1, 1);
        prt15 *w = apri({numero, numero, 2026});
        ASSERT_TRUE(w);
        clic(w->Command2);
        ASSERT_EQ(stampanti_->lavori().size(), numero);
        const Registrazione &r = lavoro(numero - 1);
        EXPECT_EQ(r.pagine, c.pagine);
        QStringList righe = colonna(r, 1, 12);
        righe.removeAll(sp("Codice"));
        righe.removeAll(sp("Ordinato"));
        righe.removeAll(sp("Consegnato"));
        EXPECT_EQ(righe.size(), c.righePrimaPagina);
        // Every page has its header; the totals stand on the last one,
        // below every row of it.
        for (int p = 1; p <= c.pagine; ++p)
            EXPECT_EQ(colonna(r, p, 125).size(), 1) << p;
        EXPECT_EQ(colonna(r, c.pagine, 12).count(sp("Ordinato")), 1);
        double fondo = 0;
        for (const TestoStampato &t : r.testiPagina(c.pagine))
            if (t.x == 12 && t.testo.startsWith(sp("ART")))
                fondo = std::max(fondo, t.y - 2 + 10);
        EXPECT_LE(fondo + 8, 550);
        registro().chiudi(prt15::nome);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(StampaOrdiniFornitori, ARangeTypedWrongIsRefusedOnItsBox)
{
    ordine(5, "FORNITORE SPA");
    prt15 *w = apri({5, 5, 2026});
    ASSERT_TRUE(w);
    struct Caso {
        QLineEdit *box;
        const char *testo;
        const char *messaggio;
    };
    const Caso casi[] = {
        {w->ninizw, "5a", "ATTENZIONE !!! Il campo \"Dal Numero\" deve contenere un numero intero"},
        {w->Nfiniw, "99999999999", "ATTENZIONE !!! Il campo \"Al Numero\" deve contenere un numero intero tra 0 e 2147483647"},
        {w->copiew, "0", "ATTENZIONE !!! Il campo \"Copie\" deve contenere un numero intero tra 1 e 99"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.testo);
        scrivi(w->ninizw, sp("5"));
        scrivi(w->Nfiniw, sp("5"));
        scrivi(w->copiew, sp("1"));
        scrivi(c.box, sp(c.testo));
        test::attendi(sp(c.messaggio));
        clic(w->Command2);
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_TRUE(stampanti_->lavori().isEmpty());
    }
    // A range typed backwards prints nothing and says nothing.
    scrivi(w->ninizw, sp("9"));
    scrivi(w->Nfiniw, sp("5"));
    scrivi(w->copiew, sp("1"));
    clic(w->Command2);
    EXPECT_TRUE(stampanti_->lavori().isEmpty());
}

TEST_F(StampaOrdiniFornitori, WithNoCompanyItDoesNotOpen)
{
    contesto().codice_societa = 0;
    test::attendi(MsgSocietaNonSelezionata);
    EXPECT_FALSE(registro().mostra<prt15>(nullptr, AperturaStampaOrdini{1, 1, 2026}));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

} // namespace
