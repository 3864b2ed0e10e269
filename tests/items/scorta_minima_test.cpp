// The minimum-stock selection lis02a, the list art09a and its print
// "CONTROLLO GIACENZE", driven as a user drives them: the minimum-stock
// condition, the selection's range, position and supplier, the refusals,
// the searches with their totals, the barcode road, the print's rows and
// pages on a recording printer, and the menu entry.

#include "tables/finestre_prova.h"

#include "admin/comandi.h"
#include "core/stampa.h"
#include "core/stampanti.h"
#include "items/ean01.h"
#include "items/strada_barcode.h"
#include "items/art06.h"
#include "items/art09a.h"
#include "items/contesto_articoli.h"
#include "items/lis02a.h"
#include "items/stampa_scorta.h"
#include "suppliers/contesto_fornitori.h"

#include <QAction>
#include <QMainWindow>
#include <QRadioButton>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace {

struct ArticoloScorta {
    QString codice;
    QVariant scomin;
    QVariant qgia;
    QString fornitore = QStringLiteral("ROSSI SPA");
    QString listino = QStringLiteral("1");
    QString descrizione = QStringLiteral("ARTICOLO");
};

class ScortaMinima : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        auto s = std::make_unique<StampantiRegistrate>(QStringList{QStringLiteral("HP")}, QStringLiteral("HP"));
        stampanti_ = s.get();
        sostituisciStampanti(std::move(s));
        contesto().codice_articolo.clear();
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
                  {{QStringLiteral("codfornitore"), codice}, {QStringLiteral("dscfornitore"), nome.toString()},
                   {QStringLiteral("indirizzo"), QStringLiteral("VIA ROMA 1")}, {QStringLiteral("cap"), QStringLiteral("00100")},
                   {QStringLiteral("citta"), QStringLiteral("ROMA")}});
    }

    void articolo(const ArticoloScorta &a, const data::Values &altri = {})
    {
        data::Values v = {{QStringLiteral("codart"), a.codice}, {QStringLiteral("desart"), a.descrizione},
                          {QStringLiteral("umart"), QStringLiteral("PZ")}, {QStringLiteral("desfor"), a.fornitore},
                          {QStringLiteral("tipart"), a.listino}, {QStringLiteral("scomin"), a.scomin},
                          {QStringLiteral("qgia"), a.qgia}};
        for (const auto &coppia : altri)
            v.append(coppia);
        inserisci(QStringLiteral("articoli"), v);
    }

    // The list opened by the dialog after `scelte`.
    art09a *elencoDopo(const std::function<void(lis02a *)> &scelte = {})
    {
        registro().chiudi(art09a::nome);
        eliminaChiuse();
        lis02a *d = apri<lis02a>(lis02a::nome);
        if (!d)
            return nullptr;
        EXPECT_TRUE(d->Option3->isChecked());
        if (scelte)
            scelte(d);
        clic(d->Command1);
        eliminaChiuse();
        return aperta<art09a>(art09a::nome);
    }

    static QStringList codici(const art09a *w)
    {
        QStringList out;
        for (int r = 0; r < w->modello()->rowCount(); ++r)
            out << w->modello()->riga(r).text(QStringLiteral("codart"));
        return out;
    }

    static void invio(QWidget *w) { QTest::keyClick(w, Qt::Key_Return); }

    StampantiRegistrate *stampanti_ = nullptr;
};

// ------------------------------------------------------------- the filter

TEST_F(ScortaMinima, ListsTheItemsAtOrBelowTheirMinimumStock)
{
    const QVariant vuoto;
    articolo({QStringLiteral("A1"), vuoto, -3});    // no minimum: never
    articolo({QStringLiteral("A2"), 0, -5});        // minimum 0: never
    articolo({QStringLiteral("A3"), 5, 5});         // equal: listed
    articolo({QStringLiteral("A4"), 5, 2});         // below: listed
    articolo({QStringLiteral("A5"), 5, 6});         // above: not
    articolo({QStringLiteral("A6"), 3, vuoto});     // empty stock counts 0
    articolo({QStringLiteral("A7"), 2, -4});        // negative stock
    articolo({QStringLiteral("A8"), 0.5, 0.75});    // above, by a fraction
    art09a *w = elencoDopo();
    ASSERT_TRUE(w);
    EXPECT_EQ(codici(w), QStringList({u"A3"_qs, u"A4"_qs, u"A6"_qs, u"A7"_qs}));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Controllo Giacenze"));
    EXPECT_EQ(w->deslisw->text(), QString(25, QLatin1Char(' ')) + QStringLiteral(" T U T T I "));
}

TEST_F(ScortaMinima, TheSelectionLimitsTheList)
{
    articolo({QStringLiteral("A1"), 5, 1, QStringLiteral("ROSSI SPA"), QStringLiteral("1")});
    articolo({QStringLiteral("B1"), 5, 1, QStringLiteral("D'AMICO SRL"), QStringLiteral("2")});
    articolo({QStringLiteral("C1"), 5, 1, QString(), QStringLiteral("1")});
    articolo({QStringLiteral("D1"), 5, 1, QStringLiteral("ROSSI SPA"), QStringLiteral("2")});
    struct Caso {
        const char *nome;
        std::function<void(lis02a *)> scelte;
        QStringList attesi;
        QString selezione;
    };
    const QString t = QString(25, QLatin1Char(' '));
    const QList<Caso> casi = {
        {"from code", [](lis02a *d) { scrivi(d->codar1w, u"B"_qs); }, {u"B1"_qs, u"C1"_qs, u"D1"_qs},
         t + u" T U T T I "_qs},
        {"range", [](lis02a *d) { scrivi(d->codar1w, u"b1"_qs); scrivi(d->codar2w, u"C1"_qs); },
         {u"B1"_qs, u"C1"_qs}, t + u" T U T T I "_qs},
        {"to-code starting with a blank", [](lis02a *d) { scrivi(d->codar2w, u" A"_qs); },
         {u"A1"_qs, u"B1"_qs, u"C1"_qs, u"D1"_qs}, t + u" T U T T I "_qs},
        {"Listino", [](lis02a *d) { d->Option1->click(); }, {u"A1"_qs, u"C1"_qs}, t + u" Listino"_qs},
        {"Fuori Listino", [](lis02a *d) { d->Option2->click(); }, {u"B1"_qs, u"D1"_qs}, t + u" No Listino "_qs},
        {"supplier by code",
         [](lis02a *d) {
             scrivi(d->codforw, u"7"_qs);
             invio(d->codforw);
             EXPECT_EQ(d->desforw->text(), QStringLiteral("ROSSI SPA"));
             EXPECT_EQ(d->localiw->text(), QStringLiteral("ROMA"));
             EXPECT_EQ(d->focusWidget(), d->Command1);
         },
         {u"A1"_qs, u"D1"_qs}, t + u" T U T T I "_qs},
        {"supplier with an apostrophe, and a position",
         [](lis02a *d) { scrivi(d->codforw, u"8"_qs); invio(d->codforw); d->Option2->click(); }, {u"B1"_qs},
         t + u" No Listino "_qs},
        {"empty supplier box: every supplier",
         [](lis02a *d) {
             invio(d->codforw);
             EXPECT_EQ(d->codforw->text(), QStringLiteral("0"));
         },
         {u"A1"_qs, u"B1"_qs, u"C1"_qs, u"D1"_qs}, t + u" T U T T I "_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        art09a *w = elencoDopo(c.scelte);
        ASSERT_TRUE(w);
        EXPECT_EQ(codici(w), c.attesi);
        EXPECT_EQ(w->deslisw->text(), c.selezione);
    }
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(ScortaMinima, BadChoicesAreRefusedAndOpenNothing)
{
    articolo({QStringLiteral("A1"), 5, 1});
    struct Caso {
        const char *nome;
        std::function<void(lis02a *)> scelte;
        QString messaggio;
        QString casella;
        int volte = 1;      // Enter refuses, then the confirmation again
    };
    const QList<Caso> casi = {
        {"unknown supplier, Enter", [](lis02a *d) { scrivi(d->codforw, u"99"_qs); invio(d->codforw); },
         FornitoreInesistenteScorta, u"codforw"_qs, 2},
        {"unknown supplier typed, never looked up", [](lis02a *d) { scrivi(d->codforw, u"99"_qs); },
         FornitoreInesistenteScorta, u"codforw"_qs},
        {"a supplier code with letters", [](lis02a *d) { scrivi(d->codforw, u"7A"_qs); },
         CodiceFornitoreScortaErrato, u"codforw"_qs},
        {"a range upside down", [](lis02a *d) { scrivi(d->codar1w, u"B"_qs); scrivi(d->codar2w, u"A9"_qs); },
         IntervalloScortaErrato, u"codar2w"_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        lis02a *d = apri<lis02a>(lis02a::nome);
        ASSERT_TRUE(d);
        for (int i = 0; i < c.volte; ++i)
            test::attendi(c.messaggio);
        c.scelte(d);
        clic(d->Command1);
        eliminaChiuse();
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_FALSE(eAperta(art09a::nome));
        EXPECT_TRUE(eAperta(lis02a::nome));
        EXPECT_EQ(gialle({d->codforw, d->codar1w, d->codar2w}), QStringList{c.casella});
        registro().chiudi(lis02a::nome);
        eliminaChiuse();
    }
    // A supplier found before, then a wrong code typed over it: refused,
    // never the old name.
    lis02a *d = apri<lis02a>(lis02a::nome);
    ASSERT_TRUE(d);
    scrivi(d->codforw, u"7"_qs);
    invio(d->codforw);
    scrivi(d->codforw, u"99"_qs);
    test::attendi(FornitoreInesistenteScorta);
    invio(d->codforw);
    EXPECT_TRUE(d->desforw->text().isEmpty());
    EXPECT_TRUE(d->selezione().fornitore.isEmpty());
}

TEST_F(ScortaMinima, ThePickersHandBackIntoTheDialog)
{
    articolo({QStringLiteral("A1"), 5, 1});
    lis02a *d = apri<lis02a>(lis02a::nome);
    ASSERT_TRUE(d);
    d->codforw->setFocus();
    scrivi(d->codforw, u"8"_qs);
    QTest::keyClick(d->codforw, Qt::Key_F3);
    auto *picker = qobject_cast<FinestraElenco *>(registro().aperta(QStringLiteral("for04")));
    ASSERT_TRUE(picker);
    EXPECT_EQ(registro().apertaDa(QStringLiteral("for04")), d);
    ASSERT_GT(picker->modello()->rowCount(), 0);
    picker->griglia()->setFocus();
    picker->griglia()->setCurrentIndex(picker->modello()->index(0, 0));
    QTest::keyClick(picker->griglia(), Qt::Key_Return);
    eliminaChiuse();
    EXPECT_EQ(d->codforw->text(), QStringLiteral("8"));
    EXPECT_EQ(d->desforw->text(), QStringLiteral("D'AMICO SRL"));
    EXPECT_EQ(d->capw->text(), QStringLiteral("00100"));
    EXPECT_EQ(d->selezione().fornitore, QStringLiteral("D'AMICO SRL"));

    // The item pickers open for this dialog.
    for (QLineEdit *box : {d->codar1w, d->codar2w}) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_F3);
        const QString nome = box == d->codar1w ? QStringLiteral("Art14") : QStringLiteral("Art14b");
        ASSERT_TRUE(registro().registrata(nome)) << nome.toStdString();
        EXPECT_EQ(registro().apertaDa(nome), d) << nome.toStdString();
        registro().chiudi(nome);
        eliminaChiuse();
    }
}

// ------------------------------------------------- searches and totals

TEST_F(ScortaMinima, SearchesRebuildFromTheSelectionAndTotalsFollowTheRows)
{
    const auto quantita = [](double acq, double ven, double res) {
        return data::Values{{QStringLiteral("qacq"), acq}, {QStringLiteral("qven"), ven}, {QStringLiteral("qres"), res}};
    };
    articolo({QStringLiteral("AB1"), 1, 0.125, QStringLiteral("ROSSI SPA"), u"1"_qs, QStringLiteral("L'ACCIAIO")},
             quantita(1.125, 0.5, 0));
    articolo({QStringLiteral("AB2"), 1, 0.125, QStringLiteral("ROSSI SPA"), u"1"_qs, QStringLiteral("BETA")},
             quantita(1.125, 0.5, 0.25));
    articolo({QStringLiteral("AC1"), 1, 0.5, QStringLiteral("D'AMICO SRL"), u"1"_qs, QStringLiteral("ZETA")},
             quantita(2, 1, 0));
    articolo({QStringLiteral("ZZ9"), 1, 0.5, QStringLiteral("ROSSI SPA"), u"2"_qs, QStringLiteral("ALFA")},
             quantita(2, 1, 0));
    art09a *w = elencoDopo([](lis02a *d) { d->Option1->click(); });
    ASSERT_TRUE(w);
    EXPECT_EQ(codici(w), QStringList({u"AB1"_qs, u"AB2"_qs, u"AC1"_qs}));
    // Summed exactly, rounded once: 0.125 + 0.125 + 0.5 = 0.75.
    EXPECT_EQ(w->tgiaw->text(), QStringLiteral("0,75"));
    EXPECT_EQ(w->tacqw->text(), QStringLiteral("4,25"));
    EXPECT_EQ(w->tvenw->text(), QStringLiteral("2,00"));
    EXPECT_EQ(w->tresw->text(), QStringLiteral("0,25"));

    struct Passo {
        QLineEdit *casella;
        QString testo;
        QStringList attesi;
        QString giacenza;
    };
    const QList<Passo> passi = {
        {w->codw, u"AB"_qs, {u"AB1"_qs, u"AB2"_qs, u"AC1"_qs}, u"0,75"_qs},
        // 0.125 + 0.5 = 0.625, shown with halves to even.
        {w->codw, u"AB2"_qs, {u"AB2"_qs, u"AC1"_qs}, u"0,62"_qs},
        // Deleting characters widens the list again.
        {w->codw, u"AB"_qs, {u"AB1"_qs, u"AB2"_qs, u"AC1"_qs}, u"0,75"_qs},
        {w->codw, u"Z"_qs, {}, QString()},
        // An apostrophe is a value like any other; the selection holds.
        {w->forw, u"D'"_qs, {u"AC1"_qs, u"AB1"_qs, u"AB2"_qs}, u"0,75"_qs},
        {w->forw, u"R"_qs, {u"AB1"_qs, u"AB2"_qs}, u"0,25"_qs},
        {w->ricw, u"L'"_qs, {u"AB1"_qs, u"AC1"_qs}, u"0,62"_qs},
        {w->ricw, QString(), {u"AB2"_qs, u"AB1"_qs, u"AC1"_qs}, u"0,75"_qs},
    };
    for (const Passo &p : passi) {
        SCOPED_TRACE(p.testo.toStdString());
        p.casella->setFocus();
        if (p.testo.isEmpty() || !p.testo.startsWith(p.casella->text()) || p.casella->text().isEmpty())
            scrivi(p.casella, p.testo);
        else
            QTest::keyClicks(p.casella, p.testo.mid(p.casella->text().size()));
        if (p.testo.size() < p.casella->text().size())
            QTest::keyClick(p.casella, Qt::Key_Backspace);
        if (p.testo.isEmpty())
            QTest::keyClick(p.casella, Qt::Key_Backspace);
        EXPECT_EQ(p.casella->text(), p.testo);
        EXPECT_EQ(codici(w), p.attesi);
        EXPECT_EQ(w->tgiaw->text(), p.giacenza);
        EXPECT_EQ(gialle({w->codw, w->forw, w->ricw}), QStringList{p.casella->objectName()});
    }
}

TEST_F(ScortaMinima, BarcodeHandsTheRowToTheBarcodeWindow)
{
    articolo({QStringLiteral("A1"), 5, 1, QStringLiteral("ROSSI SPA"), u"1"_qs, QStringLiteral("ALFA")});
    articolo({QStringLiteral("A2"), 5, 1, QString(), u"1"_qs, QStringLiteral("BETA")});
    art09a *w = elencoDopo();
    ASSERT_TRUE(w);
    w->flex1->setCurrentIndex(w->modello()->index(1, 0));
    test::attendi(FornitoreArticoloMancante);
    clic(w->Command3);
    EXPECT_FALSE(eAperta(QStringLiteral("ean01")));
    w->flex1->setCurrentIndex(w->modello()->index(0, 0));
    clic(w->Command3);
    EXPECT_TRUE(eAperta(QStringLiteral("ean01")));
    EXPECT_EQ(registro().apertaDa(QStringLiteral("ean01")), w);
    // The barcode window is handed the row's item and keeps it.
    auto *b = aperta<ean01>(QStringLiteral("ean01"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->articoloScelto().codart, QStringLiteral("A1"));
    EXPECT_EQ(b->articoloScelto().desart.trimmed(), QStringLiteral("ALFA"));
    EXPECT_EQ(b->articoloScelto().desfor.trimmed(), QStringLiteral("ROSSI SPA"));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

// ---------------------------------------------------------------- print

TEST_F(ScortaMinima, ThePrintFollowsTheRowsShownOnTheCurrentPrinter)
{
    contesto().descrizione_societa = QStringLiteral("DITTA DI PROVA CON UN NOME LUNGO");
    articolo({QStringLiteral("A1"), 5, 1.5, QStringLiteral("FORNITORE DAL NOME MOLTO LUNGO"), u"1"_qs, u"MARE"_qs},
             {{QStringLiteral("valgia"), 1234.565}});
    articolo({QStringLiteral("A2"), 5, 1.5, QStringLiteral("ROSSI SPA"), u"1"_qs, u"NAVE"_qs},
             {{QStringLiteral("valgia"), 0.005}});
    articolo({QStringLiteral("B1"), 5, 0.5, QStringLiteral("ROSSI SPA"), u"1"_qs, u"ALFA"_qs});
    art09a *w = elencoDopo();
    ASSERT_TRUE(w);
    w->ricw->setFocus();
    QTest::keyClicks(w->ricw, u"M"_qs);
    ASSERT_EQ(codici(w), QStringList({u"A1"_qs, u"A2"_qs}));
    clic(w->Command4);
    ASSERT_EQ(stampanti_->lavori().size(), 1);
    const Registrazione &r = *stampanti_->lavori().last();
    EXPECT_TRUE(r.finita);
    EXPECT_EQ(r.stampante, QStringLiteral("HP"));
    EXPECT_EQ(r.pagine, 1);
    EXPECT_TRUE(r.cerca(QStringLiteral("CONTROLLO GIACENZE ")));
    EXPECT_TRUE(r.cerca(QStringLiteral("DITTA DI PROVA CON UN NO")).has_value() ||
                r.cerca(QStringLiteral("DITTA DI PROVA CON UN NOM")).has_value());
    EXPECT_TRUE(r.cerca(QStringLiteral("Selezione Articoli :  T U T T I ")));
    EXPECT_TRUE(r.cerca(QStringLiteral("FORNITORE DAL NOME M")));
    EXPECT_FALSE(r.cerca(QStringLiteral("B1")));
    // 1.5 + 1.5, rounded once: 3; values exact: 1.234,57.
    const auto totale = [&r](const QString &etichetta) {
        const auto e = r.cerca(etichetta);
        EXPECT_TRUE(e) << etichetta.toStdString();
        for (const TestoStampato &t : r.testi)
            if (e && t.y == e->y && t.x == 347)
                return t.testo;
        return QString();
    };
    EXPECT_EQ(totale(u" Totale Giacenze"_qs), QStringLiteral("3"));
    EXPECT_EQ(totale(u" Totale Valore"_qs), QStringLiteral("1.234,57"));
    EXPECT_EQ(totale(u" Totale Inventario"_qs), QStringLiteral("0"));

    // No printer: the message, no job.
    sostituisciStampanti(std::make_unique<StampantiRegistrate>());
    test::attendi(DomandaStampaInPdf, Risposta::No);
    test::attendi(MessaggioNessunaStampante);
    clic(w->Command4);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(ScortaMinima, APageBreaksBeforeWhatWouldNotFit)
{
    struct Caso {
        int righe;
        int pagine;
        QList<int> righePerPagina;
    };
    for (const Caso &c : {Caso{0, 1, {0}}, Caso{3, 1, {3}}, Caso{50, 2, {50, 0}}, Caso{51, 2, {50, 1}},
                          Caso{101, 3, {50, 50, 1}}}) {
        SCOPED_TRACE(c.righe);
        QList<data::Row> righe;
        const auto nomi = std::make_shared<const QStringList>(
            QStringList{u"codart"_qs, u"desart"_qs, u"desfor"_qs, u"umart"_qs, u"qinv"_qs, u"qacq"_qs, u"qres"_qs,
                        u"qven"_qs, u"qgia"_qs, u"valgia"_qs});
        for (int i = 0; i < c.righe; ++i)
            righe.append(data::Row(nomi, {QStringLiteral("C%1").arg(i, 4, 10, QLatin1Char('0')), u"X"_qs, QVariant(),
                                          QVariant(), 1, QVariant(), 0, 2, 0.5, QVariant()}));
        RegistroStampa s;
        items::stampaScortaMinima(s, righe, u"2"_qs, u"DITTA"_qs, QDate(2026, 1, 31));
        ASSERT_TRUE(s.fine().ok());
        const Registrazione &r = s.registrazione();
        EXPECT_EQ(r.pagine, c.pagine);
        for (int p = 1; p <= r.pagine; ++p) {
            const auto testi = r.testiPagina(p);
            int righePagina = 0;
            bool totali = false;
            double fondo = 0;
            for (const TestoStampato &t : testi) {
                righePagina += t.testo.startsWith(QStringLiteral("C0")) && t.x == 12 ? 1 : 0;
                totali = totali || t.testo == QStringLiteral(" Totale Valore");
                fondo = std::max(fondo, t.y);
            }
            EXPECT_EQ(righePagina, c.righePerPagina.value(p - 1)) << p;
            EXPECT_EQ(totali, p == r.pagine) << p;
            EXPECT_TRUE(std::any_of(testi.begin(), testi.end(), [p](const TestoStampato &t) {
                return t.testo == QStringLiteral("Pagina:%1").arg(p);
            }));
            EXPECT_TRUE(std::any_of(testi.begin(), testi.end(), [](const TestoStampato &t) {
                return t.testo == QStringLiteral("Selezione Articoli :  No Listino ");
            }));
            EXPECT_TRUE(std::any_of(testi.begin(), testi.end(),
                                    [](const TestoStampato &t) { return t.testo == QStringLiteral("31/01/2026"); }));
            // Nothing below the page.
            EXPECT_LE(fondo, items::MisureScorta::Altezza);
            for (const TrattoStampato &t : r.trattiPagina(p))
                EXPECT_LE(t.y2, items::MisureScorta::Altezza);
        }
        // 0.5 per row, summed exactly and rounded once, halves to even.
        const auto giacenze = r.cerca(QStringLiteral(" Totale Giacenze"));
        ASSERT_TRUE(giacenze);
        QString valore;
        for (const TestoStampato &t : r.testi)
            if (t.y == giacenze->y && t.x == 347)
                valore = t.testo;
        const qint64 metà = c.righe * 5;   // tenths
        const qint64 atteso = metà % 10 == 5 ? ((metà / 10) % 2 == 0 ? metà / 10 : metà / 10 + 1) : (metà + 5) / 10;
        EXPECT_EQ(valore, QString::number(atteso));
    }
}

// ---------------------------------------------------------------- menu

TEST_F(ScortaMinima, TheMenuEntryOpensTheDialog)
{
    contesto().abilita_tutto = QStringLiteral("Si");
    QMainWindow principale;
    costruisciComandi(&principale, comandiMain());
    QAction *voce = azioneMenu(principale, QStringLiteral("ctrsm"));
    ASSERT_TRUE(voce);
    EXPECT_EQ(voce->text(), QStringLiteral("Controllo Articoli Scorta Minima"));
    ASSERT_TRUE(voce->isEnabled());
    voce->trigger();
    lis02a *d = aperta<lis02a>(lis02a::nome);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Articoli"));
    EXPECT_EQ(contesto().codice_fornitore, 0);
}

} // namespace

// A supplier's full name runs to 45 characters while its items keep the
// first 35: the minimum-stock list still finds them.
TEST_F(ScortaMinima, ASupplierWithALongNameKeepsItsItems)
{
    const QString lungo = u"DISTRIBUZIONE ARTICOLI FERRAMENTA ROSSI E FIG"_qs;
    ASSERT_EQ(lungo.size(), 45);
    fornitore(11, lungo);
    articolo({QStringLiteral("L1"), 5, 1, lungo.left(35)});
    articolo({QStringLiteral("R1"), 5, 1});
    art09a *w = elencoDopo([](lis02a *d) {
        scrivi(d->codforw, u"11"_qs);
        invio(d->codforw);
    });
    ASSERT_TRUE(w);
    EXPECT_EQ(codici(w), QStringList{u"L1"_qs});
}
