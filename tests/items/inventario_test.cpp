// The inventory counting list: the selection art17, the list art18 with
// its searches, totals and barcode road, the sheet "LISTA ARTICOLI PER
// INVENTARIO" on a recording printer (lines per barcode, pages, totals),
// the way back to the selection and the menu entry.

#include "tables/finestre_prova.h"

#include "admin/comandi.h"
#include "core/stampa.h"
#include "core/stampanti.h"
#include "items/ean01.h"
#include "items/art17.h"
#include "items/art18.h"
#include "items/contesto_articoli.h"
#include "items/inventario.h"
#include "items/strada_barcode.h"
#include "suppliers/contesto_fornitori.h"

#include <QAction>
#include <QComboBox>
#include <QMainWindow>
#include <QRadioButton>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace {

struct ArticoloInventario {
    QString codice;
    QString descrizione;
    QString fornitore;
    QVariant qgia;
};

class Inventario : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        auto s = std::make_unique<StampantiRegistrate>(QStringList{QStringLiteral("HP")}, QStringLiteral("HP"));
        stampanti_ = s.get();
        sostituisciStampanti(std::move(s));
        fornitore(7, u"ROSSI SPA");
        fornitore(8, u"D'AMICO SRL");
    }

    void TearDown() override
    {
        FinestreTabelle::TearDown();
        sostituisciStampanti(nullptr);
    }

    void fornitore(int codice, QStringView nome)
    {
        inserisci(QStringLiteral("fornitori"),
                  {{QStringLiteral("codfornitore"), codice}, {QStringLiteral("dscfornitore"), nome.toString()}});
    }

    void articolo(const ArticoloInventario &a)
    {
        inserisci(QStringLiteral("articoli"),
                  {{QStringLiteral("codart"), a.codice}, {QStringLiteral("desart"), a.descrizione},
                   {QStringLiteral("umart"), QStringLiteral("PZ")}, {QStringLiteral("imbart"), 6},
                   {QStringLiteral("desfor"), a.fornitore}, {QStringLiteral("qgia"), a.qgia}});
    }

    void barcode(const QString &articolo, const QString &ean, const QString &fornitore, const QVariant &giacenza)
    {
        inserisci(QStringLiteral("codean"), {{QStringLiteral("codare"), articolo}, {QStringLiteral("eanare"), ean},
                                             {QStringLiteral("desfor"), fornitore}, {QStringLiteral("egia"), giacenza}});
    }

    // The list opened by the dialog after `scelte`.
    art18 *elencoDopo(const std::function<void(art17 *)> &scelte = {})
    {
        registro().chiudi(art18::nome);
        eliminaChiuse();
        art17 *d = apri<art17>(art17::nome);
        if (!d)
            return nullptr;
        EXPECT_TRUE(d->Option3->isChecked());
        EXPECT_TRUE(d->Option4->isChecked());
        if (scelte)
            scelte(d);
        clic(d->Command1);
        eliminaChiuse();
        EXPECT_FALSE(eAperta(art17::nome));
        return aperta<art18>(art18::nome);
    }

    static QStringList codici(const art18 *w)
    {
        QStringList out;
        for (int r = 0; r < w->modello()->rowCount(); ++r)
            out << w->modello()->riga(r).text(QStringLiteral("codart"));
        return out;
    }

    StampantiRegistrate *stampanti_ = nullptr;
};

// The texts of one printed line (same top), left to right.
QStringList testiRiga(const Registrazione &r, double y)
{
    QList<TestoStampato> riga;
    for (const TestoStampato &t : r.testi)
        if (t.y == y)
            riga << t;
    std::sort(riga.begin(), riga.end(), [](const TestoStampato &a, const TestoStampato &b) { return a.x < b.x; });
    QStringList out;
    for (const TestoStampato &t : riga)
        out << t.testo;
    return out;
}

bool haRiquadro(const Registrazione &r, double x1, double y1, double x2)
{
    return std::any_of(r.tratti.begin(), r.tratti.end(), [&](const TrattoStampato &t) {
        return t.tipo == TrattoStampato::Riquadro && t.x1 == x1 && t.y1 == y1 && t.x2 == x2;
    });
}

// ------------------------------------------------------ the selection

TEST_F(Inventario, TheSelectionChoosesTheItemsAndTheirOrder)
{
    articolo({u"A1"_qs, u"ZETA"_qs, u"ROSSI SPA"_qs, 5});
    articolo({u"A2"_qs, u"ALFA"_qs, u"D'AMICO SRL"_qs, 0});
    articolo({u"B1"_qs, u"MARE"_qs, u"ROSSI SPA"_qs, 0});
    articolo({u"B2"_qs, u"BETA"_qs, u"ROSSI SPA"_qs, QVariant()});     // no stock: counts 0
    articolo({u"C1"_qs, u"NAVE"_qs, u"BIANCHI"_qs, -2});
    articolo({u"   "_qs, u"SENZA CODICE"_qs, u"ROSSI SPA"_qs, 1});      // never listed
    struct Caso {
        const char *nome;
        std::function<void(art17 *)> scelte;
        QStringList attesi;
    };
    const QList<Caso> casi = {
        {"at once: everything, by supplier", {}, {u"C1"_qs, u"A2"_qs, u"A1"_qs, u"B1"_qs, u"B2"_qs}},
        {"by code", [](art17 *d) { d->Option1->click(); }, {u"A1"_qs, u"A2"_qs, u"B1"_qs, u"B2"_qs, u"C1"_qs}},
        {"by description", [](art17 *d) { d->Option2->click(); },
         {u"A2"_qs, u"B2"_qs, u"B1"_qs, u"C1"_qs, u"A1"_qs}},
        {"with stock", [](art17 *d) { d->Option5->click(); d->Option1->click(); }, {u"A1"_qs, u"C1"_qs}},
        {"without stock", [](art17 *d) { d->Option6->click(); d->Option1->click(); },
         {u"A2"_qs, u"B1"_qs, u"B2"_qs}},
        {"one supplier with stock",
         [](art17 *d) {
             d->Option5->click();
             scegli(d->DBCombo2, u"ROSSI SPA"_qs);
             EXPECT_EQ(gialle({d->DBCombo2}), QStringList{u"DBCombo2"_qs});
             EXPECT_EQ(contesto().codice_fornitore, 7);
         },
         {u"A1"_qs}},
        {"a supplier with an apostrophe", [](art17 *d) { scegli(d->DBCombo2, u"D'AMICO SRL"_qs); }, {u"A2"_qs}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        art18 *w = elencoDopo(c.scelte);
        ASSERT_TRUE(w);
        EXPECT_EQ(codici(w), c.attesi);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Controllo Giacenze"));
        EXPECT_EQ(w->deslisw->text(), QString(25, QLatin1Char(' ')) + QStringLiteral(" T U T T I "));
    }
    // The dialog lists the suppliers by name.
    art17 *d = apri<art17>(art17::nome);
    ASSERT_TRUE(d);
    EXPECT_EQ(elenco(d->DBCombo2), QStringList({u"D'AMICO SRL"_qs, u"ROSSI SPA"_qs}));
    EXPECT_EQ(d->DBCombo2->currentIndex(), -1);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

// ------------------------------------------------- searches and totals

TEST_F(Inventario, SearchesRebuildFromTheSelectionAndTotalsFollowTheRows)
{
    articolo({u"A1"_qs, u"AB"_qs, u"ROSSI SPA"_qs, 1.125});
    articolo({u"A2"_qs, u"ABC"_qs, u"ROSSI SPA"_qs, 2});
    articolo({u"A3"_qs, u"AC"_qs, u"D'AMICO SRL"_qs, 0.5});
    articolo({u"A4"_qs, u"L'ARCO"_qs, u"ROSSI SPA"_qs, QVariant()});
    articolo({u"A5"_qs, u"ZETA"_qs, u"BIANCHI"_qs, -1});
    art18 *w = elencoDopo([](art17 *d) { d->Option2->click(); });
    ASSERT_TRUE(w);
    EXPECT_EQ(codici(w), QStringList({u"A1"_qs, u"A2"_qs, u"A3"_qs, u"A4"_qs, u"A5"_qs}));
    // Five items, counted with two decimals; 1.125 + 2 + 0.5 - 1 = 2.625.
    EXPECT_EQ(w->tacqw->text(), QStringLiteral("5,00"));
    EXPECT_EQ(w->tgiaw->text(), QStringLiteral("2,62"));

    struct Passo {
        QLineEdit *casella;
        QString testo;
        QStringList attesi;
        QString articoli;
    };
    const QList<Passo> passi = {
        {w->ricw, u"A"_qs, {u"A1"_qs, u"A2"_qs, u"A3"_qs, u"A4"_qs, u"A5"_qs}, u"5,00"_qs},
        {w->ricw, u"AB"_qs, {u"A1"_qs, u"A2"_qs, u"A3"_qs, u"A4"_qs, u"A5"_qs}, u"5,00"_qs},
        {w->ricw, u"ABC"_qs, {u"A2"_qs, u"A3"_qs, u"A4"_qs, u"A5"_qs}, u"4,00"_qs},
        // Deleting a character widens the list again.
        {w->ricw, u"AB"_qs, {u"A1"_qs, u"A2"_qs, u"A3"_qs, u"A4"_qs, u"A5"_qs}, u"5,00"_qs},
        {w->ricw, u"L'"_qs, {u"A4"_qs, u"A5"_qs}, u"2,00"_qs},
        // Another box: its own search, in its own order.
        {w->codw, u"A3"_qs, {u"A3"_qs, u"A4"_qs, u"A5"_qs}, u"3,00"_qs},
        {w->forw, u"D'"_qs, {u"A3"_qs, u"A1"_qs, u"A2"_qs, u"A4"_qs}, u"4,00"_qs},
        {w->forw, u"Z"_qs, {}, QString()},
    };
    for (const Passo &p : passi) {
        SCOPED_TRACE(p.testo.toStdString());
        p.casella->setFocus();
        if (p.testo.startsWith(p.casella->text()) && !p.casella->text().isEmpty())
            QTest::keyClicks(p.casella, p.testo.mid(p.casella->text().size()));
        else if (p.casella->text().startsWith(p.testo) && !p.testo.isEmpty())
            while (p.casella->text() != p.testo)
                QTest::keyClick(p.casella, Qt::Key_Backspace);
        else
            scrivi(p.casella, p.testo);
        EXPECT_EQ(codici(w), p.attesi);
        EXPECT_EQ(w->tacqw->text(), p.articoli);
        EXPECT_EQ(gialle({w->codw, w->ricw, w->forw}), QStringList{p.casella->objectName()});
    }
    // A click in a box marks it, the others go back to normal.
    QTest::mouseClick(w->codw, Qt::LeftButton);
    EXPECT_EQ(gialle({w->codw, w->ricw, w->forw}), QStringList{u"codw"_qs});
}

TEST_F(Inventario, BarcodeHandsTheRowToTheBarcodeWindow)
{
    articolo({u"A1"_qs, u"ALFA"_qs, u"ROSSI SPA"_qs, 1});
    articolo({u"A2"_qs, u"BETA"_qs, QString(), 1});
    articolo({u"A3"_qs, QString(), u"ROSSI SPA"_qs, 1});
    art18 *w = elencoDopo([](art17 *d) { d->Option1->click(); });
    ASSERT_TRUE(w);
    struct Caso {
        int riga;
        QString messaggio;
    };
    for (const Caso &c : {Caso{1, FornitoreArticoloMancante}, Caso{2, DescrizioneMancanteBarcode}}) {
        w->flex1->setCurrentIndex(w->modello()->index(c.riga, 0));
        test::attendi(c.messaggio);
        clic(w->Command3);
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_FALSE(eAperta(QStringLiteral("ean01")));
    }
    w->flex1->setCurrentIndex(w->modello()->index(0, 0));
    clic(w->Command3);
    EXPECT_TRUE(eAperta(QStringLiteral("ean01")));
    EXPECT_EQ(registro().apertaDa(QStringLiteral("ean01")), w);
    EXPECT_TRUE(eAperta(art18::nome));
    auto *b = aperta<ean01>(QStringLiteral("ean01"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->articoloScelto().codart, QStringLiteral("A1"));
    EXPECT_EQ(b->articoloScelto().desfor.trimmed(), QStringLiteral("ROSSI SPA"));
}

// ---------------------------------------------------------------- print

TEST_F(Inventario, TheSheetPrintsOneLinePerBarcodeWithABoxForTheCount)
{
    contesto().descrizione_societa = QStringLiteral("DITTA DI PROVA CON UN NOME LUNGO");
    articolo({u"A1"_qs, u"ALFA"_qs, u"ROSSI SPA"_qs, 3});
    articolo({u"A2"_qs, u"BETA"_qs, u"ROSSI SPA"_qs, 1.5});
    articolo({u"A3"_qs, u"GAMMA"_qs, u"ROSSI SPA"_qs, 7});
    barcode(u"A1"_qs, u"8000000000027"_qs, u"FORNITORE DAL NOME LUNGO"_qs, 1);
    barcode(u"A1"_qs, u"8000000000010"_qs, u"ROSSI SPA"_qs, 1.5);
    barcode(u"A1"_qs, u"8000000000034"_qs, u"ROSSI SPA"_qs, QVariant());
    art18 *w = elencoDopo([](art17 *d) { d->Option1->click(); });
    ASSERT_TRUE(w);
    // The list narrowed by a search: the sheet and its totals follow it.
    w->codw->setFocus();
    QTest::keyClicks(w->codw, u"A2"_qs);
    ASSERT_EQ(codici(w), QStringList({u"A2"_qs, u"A3"_qs}));
    w->codw->clear();
    QTest::keyClicks(w->codw, u"A"_qs);
    ASSERT_EQ(codici(w), QStringList({u"A1"_qs, u"A2"_qs, u"A3"_qs}));
    // A barcode added after the list opened is printed.
    barcode(u"A2"_qs, u"8000000000041"_qs, u"ROSSI SPA"_qs, 2);
    clic(w->Command4);
    ASSERT_EQ(stampanti_->lavori().size(), 1);
    const Registrazione &r = *stampanti_->lavori().last();
    EXPECT_TRUE(r.finita);
    EXPECT_EQ(r.stampante, QStringLiteral("HP"));
    EXPECT_EQ(r.pagine, 1);
    ASSERT_TRUE(r.cerca(QStringLiteral("LISTA ARTICOLI PER INVENTARIO")));
    EXPECT_TRUE(r.cerca(QStringLiteral("DITTA DI PROVA CON UN NOM")));
    EXPECT_FALSE(r.cerca(QStringLiteral("DITTA DI PROVA CON UN NOME")));
    EXPECT_TRUE(r.cerca(QStringLiteral("1")));      // the page number

    // A1: three barcodes in barcode order, the item's data on the first.
    const auto a1 = r.cerca(QStringLiteral("A1"));
    ASSERT_TRUE(a1);
    const double y = a1->y;
    EXPECT_EQ(testiRiga(r, y), QStringList({u"A1"_qs, u"ALFA"_qs, u"PZ"_qs, u"6"_qs, u"ROSSI SPA"_qs, u"1,5"_qs,
                                            u"8000000000010"_qs}));
    EXPECT_EQ(testiRiga(r, y + 15), QStringList({u"FORNITORE DAL NOM"_qs, u"1"_qs, u"8000000000027"_qs}));
    EXPECT_EQ(testiRiga(r, y + 30), QStringList({u"ROSSI SPA"_qs, u"8000000000034"_qs}));
    for (double riga : {y, y + 15, y + 30}) {
        EXPECT_TRUE(haRiquadro(r, 400, riga - 2, 440)) << riga;   // the box for the count
        EXPECT_TRUE(std::any_of(r.tratti.begin(), r.tratti.end(), [&](const TrattoStampato &t) {
            return t.tipo == TrattoStampato::Linea && t.x1 == 10 && t.x2 == 10 && t.y1 == riga - 2;
        })) << riga;
    }
    // A2 with the barcode added meanwhile; A3 without barcodes: one line,
    // an empty box 310-350 and no box for the count.
    const auto a2 = r.cerca(QStringLiteral("A2"));
    ASSERT_TRUE(a2);
    EXPECT_EQ(a2->y, y + 45);
    EXPECT_EQ(testiRiga(r, a2->y).last(), QStringLiteral("8000000000041"));
    const auto a3 = r.cerca(QStringLiteral("A3"));
    ASSERT_TRUE(a3);
    EXPECT_EQ(a3->y, y + 60);
    EXPECT_EQ(testiRiga(r, a3->y), QStringList({u"A3"_qs, u"GAMMA"_qs, u"PZ"_qs, u"6"_qs}));
    EXPECT_TRUE(haRiquadro(r, 310, a3->y - 2, 350));
    EXPECT_FALSE(haRiquadro(r, 400, a3->y - 2, 440));

    // The totals band: the rows printed, as the list's boxes show them.
    const auto totali = r.cerca(QStringLiteral(" Totali "));
    ASSERT_TRUE(totali);
    EXPECT_EQ(totali->y, a3->y + 20);
    EXPECT_EQ(testiRiga(r, totali->y), QStringList({u" Totali "_qs, u"3,00"_qs, u"11,50"_qs}));
    EXPECT_TRUE(r.cerca(QStringLiteral("Articoli =")));
    EXPECT_TRUE(r.cerca(QStringLiteral("Quantità =")));

    // No printer: the message, no job.
    sostituisciStampanti(std::make_unique<StampantiRegistrate>());
    test::attendi(DomandaStampaInPdf, Risposta::No);
    test::attendi(MessaggioNessunaStampante);
    clic(w->Command4);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(Inventario, PagesHoldThirtyFiveItemsAndBreakBeforeWhatWouldNotFit)
{
    struct Caso {
        const char *nome;
        int articoli;
        int barcodePerArticolo;
        QList<int> articoliPerPagina;
    };
    const QList<Caso> casi = {
        {"empty list", 0, 0, {0}},
        {"35 items: the totals fit under them", 35, 0, {35}},
        {"36 items", 36, 0, {35, 1}},
        {"71 items", 71, 1, {35, 35, 1}},
        {"many barcodes: the page breaks before an item that would not fit", 10, 6, {6, 4}},
        {"an item longer than a page goes on across the break", 1, 50, {1, 0}},
    };
    const auto nomi = std::make_shared<const QStringList>(
        QStringList{u"codart"_qs, u"desart"_qs, u"umart"_qs, u"imbart"_qs});
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        QList<data::Row> righe;
        items::BarcodeArticoli codici;
        for (int i = 0; i < c.articoli; ++i) {
            const QString codice = QStringLiteral("C%1").arg(i, 4, 10, QLatin1Char('0'));
            righe.append(data::Row(nomi, {codice, u"X"_qs, u"PZ"_qs, QVariant()}));
            for (int b = 0; b < c.barcodePerArticolo; ++b)
                codici[codice].append({QStringLiteral("E%1").arg(b), u"F"_qs, 1});
        }
        RegistroStampa s;
        items::stampaListaInventario(s, righe, codici, u"N"_qs, u"Q"_qs, u"DITTA"_qs, QDate(2026, 1, 31));
        ASSERT_TRUE(s.fine().ok());
        const Registrazione &r = s.registrazione();
        EXPECT_EQ(r.pagine, c.articoliPerPagina.size());
        int barcodeStampati = 0;
        for (int p = 1; p <= r.pagine; ++p) {
            const auto testi = r.testiPagina(p);
            int articoliPagina = 0;
            bool totali = false;
            for (const TestoStampato &t : testi) {
                articoliPagina += t.testo.startsWith(QStringLiteral("C0")) ? 1 : 0;
                barcodeStampati += t.testo.startsWith(QLatin1Char('E')) ? 1 : 0;
                totali = totali || t.testo == QStringLiteral(" Totali ");
            }
            EXPECT_EQ(articoliPagina, c.articoliPerPagina.value(p - 1)) << p;
            EXPECT_EQ(totali, p == r.pagine) << p;
            for (const QString &testo : {u"LISTA ARTICOLI PER INVENTARIO"_qs, u"31/01/2026"_qs, QString::number(p)})
                EXPECT_TRUE(std::any_of(testi.begin(), testi.end(),
                                        [&](const TestoStampato &t) { return t.testo == testo; }))
                    << p << testo.toStdString();
            for (const TrattoStampato &t : r.trattiPagina(p))
                EXPECT_LE(t.y2, items::MisureInventario::Altezza) << p;
        }
        EXPECT_EQ(barcodeStampati, c.articoli * c.barcodePerArticolo);
    }
}

// ------------------------------------------------- way back and menu

TEST_F(Inventario, TheExitButtonGoesBackToTheSelectionFromItsDefaults)
{
    articolo({u"A1"_qs, u"ALFA"_qs, u"ROSSI SPA"_qs, 1});
    art18 *w = elencoDopo([](art17 *d) {
        d->Option1->click();
        d->Option6->click();
        scegli(d->DBCombo2, u"ROSSI SPA"_qs);
    });
    ASSERT_TRUE(w);
    EXPECT_TRUE(codici(w).isEmpty());
    EXPECT_TRUE(w->tacqw->text().isEmpty());
    // An empty sheet: one page with the header and the totals band.
    clic(w->Command4);
    ASSERT_EQ(stampanti_->lavori().size(), 1);
    EXPECT_EQ(stampanti_->lavori().last()->pagine, 1);
    EXPECT_TRUE(stampanti_->lavori().last()->cerca(QStringLiteral(" Totali ")));
    // "Barcode" with no row: a message, nothing opens.
    test::attendi(QStringLiteral("ATTENZIONE !!!. Selezionare prima un articolo ..."));
    clic(w->Command3);
    EXPECT_TRUE(test::mancanti().isEmpty());

    clic(w->Cmdesc);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(art18::nome));
    art17 *d = aperta<art17>(art17::nome);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->Option3->isChecked());
    EXPECT_TRUE(d->Option4->isChecked());
    EXPECT_EQ(d->DBCombo2->currentIndex(), -1);
    EXPECT_EQ(contesto().codice_fornitore, 0);
    clic(d->Command1);
    eliminaChiuse();
    w = aperta<art18>(art18::nome);
    ASSERT_TRUE(w);
    EXPECT_EQ(codici(w), QStringList{u"A1"_qs});
}

TEST_F(Inventario, TheMenuEntryOpensTheDialog)
{
    contesto().abilita_tutto = QStringLiteral("Si");
    QMainWindow principale;
    costruisciComandi(&principale, comandiMain());
    QAction *voce = azioneMenu(principale, QStringLiteral("stalisart"));
    ASSERT_TRUE(voce);
    EXPECT_EQ(voce->text(), QStringLiteral("&Stampa Lista Articoli per Rilevazione dati"));
    ASSERT_TRUE(voce->isEnabled());
    voce->trigger();
    art17 *d = aperta<art17>(art17::nome);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Articoli"));
    EXPECT_EQ(d->Label1->text(), QStringLiteral("Stampa Lista Articoli per rilevazione Inventario"));
}

} // namespace

// A supplier's full name runs to 45 characters while its items keep the
// first 35: the counting list still finds them.
TEST_F(Inventario, ASupplierWithALongNameKeepsItsItems)
{
    const QString lungo = u"DISTRIBUZIONE ARTICOLI FERRAMENTA ROSSI E FIG"_qs;
    ASSERT_EQ(lungo.size(), 45);
    fornitore(11, lungo);
    articolo({u"L1"_qs, u"VITE"_qs, lungo.left(35), 3});
    articolo({u"R1"_qs, u"DADO"_qs, u"ROSSI SPA"_qs, 3});
    barcode(u"L1"_qs, u"8000000000017"_qs, lungo, 3);
    art18 *w = elencoDopo([&](art17 *d) { scegli(d->DBCombo2, lungo); });
    ASSERT_TRUE(w);
    EXPECT_EQ(codici(w), QStringList{u"L1"_qs});
}
