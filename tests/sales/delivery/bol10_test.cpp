// bol10 driven as a user drives it: the delivery notes of a selection,
// filter by filter and all together, always of the company; the totals
// over the rows shown; the list following a save on its current row; the
// printed list page by page from the recording printer; the print window
// and the editor on the chosen note, and the message without one.

#include "tables/finestre_prova.h"

#include "core/kit.h"
#include "core/stampanti.h"
#include "sales/delivery/bol04.h"
#include "sales/delivery/bol10.h"
#include "sales/delivery/bolle.h"
#include "sales/delivery/contesto_bolle.h"
#include "documents/elenco_documenti.h"

#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <tuple>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::sales::delivery;

// Named, so its helpers never meet those of the folder's other tests in
// the unity build.
namespace prova_bol10 {

QString sv(const char *t) { return QString::fromUtf8(t); }

using StampaProva = FinestraRicevente<AperturaStampaBolle>;
using EditorProva = FinestraRicevente<AperturaBolla>;

documents::SelezioneDocumenti selezione(int societa = 1, int anno = 2026)
{
    documents::SelezioneDocumenti s;
    s.societa = societa;
    s.anno = anno;
    return s;
}

// A document list with a search box on the number: the totals follow
// the search.
class ElencoCercabile : public documents::FinestraDocumenti {
public:
    ElencoCercabile() : documents::FinestraDocumenti(definizione(), ricerche()) { costruisciRicerche(); }
    QLineEdit *numerow = nullptr;

private:
    static documents::DefinizioneDocumenti definizione()
    {
        documents::DefinizioneDocumenti d;
        d.elenco.tabella = sv("bolte");
        d.elenco.colonne = {{sv("numero"), sv("Numero"), 800, Formato::Intero}};
        d.elenco.ordine = sv("numero");
        d.disposizione = disposizioneBolle();
        d.somme = {sv("colli")};
        return d;
    }
    static QList<RicercaElenco> ricerche()
    {
        using Finestra = ElencoCercabile;
        return {{{VESK_CASELLA(numerow), {}, u"Numero"}, sv("numero")}};
    }
};

class ElencoBolle : public FinestreTabelle {
protected:
    virtual bool conEditor() const { return true; }

    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = 2026;
        contesto().descrizione_societa = sv("DITTA DI PROVA CON UN NOME LUNGO");
        registro().registra(sv("prt11"), [] { return new StampaProva; });
        if (conEditor())
            registro().registra(sv("bol04"), [] { return new EditorProva; });
        StampaProva::ricevuta.reset();
        EditorProva::ricevuta.reset();
        auto finte = std::make_unique<StampantiRegistrate>(QStringList{sv("LASER")}, sv("LASER"));
        stampanti_ = finte.get();
        sostituisciStampanti(std::move(finte));
        bolla(1, 2026, 3, "2026-03-10", 7, "BAR DELL'ANGOLO", "B", 10);
        bolla(1, 2026, 1, "2026-01-10", 7, "BAR DELL'ANGOLO", "B", 2);
        bolla(1, 2026, 2, "2026-02-10", 8, "ROSSI", "F", 5);
        bolla(1, 2026, 4, "2026-04-10", 9, "BAR DELL'ANGOLO", "C", QVariant());
        // Another year and another company never show.
        bolla(1, 2025, 5, "2025-03-10", 7, "BAR DELL'ANGOLO", "B", 100);
        bolla(2, 2026, 6, "2026-03-10", 7, "BAR DELL'ANGOLO", "B", 1000);
    }

    void bolla(int societa, int anno, int numero, const char *data, qint64 cliente, const QString &nome,
               const char *stato, const QVariant &colli)
    {
        inserisci(sv("bolte"), {{sv("codutente"), societa},
                                {sv("anno"), anno},
                                {sv("numero"), numero},
                                {sv("dataor"), sv(data)},
                                {sv("cliente"), cliente},
                                {sv("dsccliente"), nome},
                                {sv("dscsede"), QString(sv("SEDE ") + nome)},
                                {sv("colli"), colli},
                                {sv("flagfa"), sv(stato)},
                                {sv("tipodoc"), sv("DDTVEN")},
                                {sv("codlis"), sv("L1")}});
    }

    void bolla(int societa, int anno, int numero, const char *data, qint64 cliente, const char *nome,
               const char *stato, const QVariant &colli)
    {
        bolla(societa, anno, numero, data, cliente, sv(nome), stato, colli);
    }

    // The notes numbered `da` to `a` of 2026, one package each.
    void molte(int da, int a)
    {
        data::Transaction tx(db);
        for (int n = da; n <= a; ++n)
            bolla(1, 2026, n, "2026-05-01", 7, "CLIENTE", "B", 1);
        ASSERT_TRUE(tx.commit().ok());
    }

    static bol10 *elenca(const documents::SelezioneDocumenti &s)
    {
        auto *w = registro().mostra<bol10>(nullptr, s);
        EXPECT_TRUE(w);
        return w;
    }

    static QList<int> numeri(const FinestraElenco *w)
    {
        QList<int> out;
        for (const data::Row &r : w->righeMostrate())
            out << int(r.integer(sv("numero")));
        return out;
    }

    static void scegliRiga(bol10 *w, int riga) { w->flex1->setCurrentIndex(w->flex1->model()->index(riga, 0)); }

    // Presses "Stampa Elenco" and returns what the printer got.
    std::shared_ptr<Registrazione> stampaElenco(bol10 *w)
    {
        const qsizetype prima = stampanti_->lavori().size();
        clic(w->Command2);
        EXPECT_EQ(stampanti_->lavori().size(), prima + 1);
        return stampanti_->lavori().value(prima);
    }

    // The top of the heading band of page `p`: its "Numero" caption lies
    // 2 units under it.
    static double intestazione(const Registrazione &r, int p)
    {
        for (const TestoStampato &t : r.testiPagina(p))
            if (t.testo == sv("Numero") && t.x == 4)
                return t.y - 2;
        ADD_FAILURE() << "no heading band on page " << p;
        return 0;
    }

    // The texts of page `p` printed at x `x`, top down, the headings left out.
    static QList<std::pair<double, QString>> aX(const Registrazione &r, int p, double x)
    {
        const double testa = intestazione(r, p);
        QList<std::pair<double, QString>> out;
        for (const TestoStampato &t : r.testiPagina(p))
            if (t.x == x && t.y > testa + 2)
                out << std::pair{t.y, t.testo};
        return out;
    }

    StampantiRegistrate *stampanti_ = nullptr;
};

TEST_F(ElencoBolle, OpensOnTheSelectionWithItsColumnsAndTheTotalsHidden)
{
    bol10 *w = elenca(selezione());
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), sv("Gestione DDT"));
    EXPECT_EQ(w->flex1->objectName(), sv("flex1"));
    EXPECT_EQ(numeri(w), (QList<int>{1, 2, 3, 4}));
    QStringList titoli;
    for (int c = 0; c < w->flex1->model()->columnCount(); ++c)
        titoli << w->flex1->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titoli, (QStringList{sv("Data"), sv("Numero"), sv("Cliente"), sv("Sede"), sv("Colli"), sv("Stato"),
                                   sv("Tipo Doc."), sv("Anno"), sv("Listino")}));
    EXPECT_EQ(w->flex1->verticalHeader()->width(), kit::twip(250));
    const int larghezze[] = {1000, 800, 2200, 2500};
    for (int c = 0; c < 4; ++c)
        EXPECT_GE(w->flex1->columnWidth(c), kit::twip(larghezze[c])) << c;
    // The grid shows the whole row of note 1.
    const auto cella = [w](int r, int c) { return w->flex1->model()->index(r, c).data().toString(); };
    EXPECT_EQ(cella(0, 0), sv("10/01/2026"));
    EXPECT_EQ(cella(0, 2), sv("BAR DELL'ANGOLO"));
    EXPECT_EQ(cella(0, 5), sv("B"));
    EXPECT_EQ(cella(0, 6), sv("DDTVEN"));
    for (QWidget *t : {static_cast<QWidget *>(w->timpw), static_cast<QWidget *>(w->totaw),
                       static_cast<QWidget *>(w->Label2), static_cast<QWidget *>(w->Label3)})
        EXPECT_FALSE(t->isVisible()) << t->objectName().toStdString();
    EXPECT_EQ(w->timpw->text(), QString());
    EXPECT_EQ(w->totaw->text(), QString());
    EXPECT_EQ(w->Command2->toolTip(), sv("Stampa elenco Fattura"));
    EXPECT_TRUE(w->Command4->isEnabled());
}

TEST_F(ElencoBolle, ListsEachFilterAloneAndAllTogetherAlwaysOfTheCompany)
{
    struct Caso {
        const char *nome;
        std::function<void(documents::SelezioneDocumenti &)> cambia;
        QList<int> numeri;
    };
    const Caso casi[] = {
        {"nessun filtro", [](documents::SelezioneDocumenti &) {}, {1, 2, 3, 4}},
        {"stato F", [](documents::SelezioneDocumenti &s) { s.stato = sv("F"); }, {2}},
        {"dal", [](documents::SelezioneDocumenti &s) { s.dal = QDate(2026, 2, 10); }, {2, 3, 4}},
        {"al", [](documents::SelezioneDocumenti &s) { s.al = QDate(2026, 3, 9); }, {1, 2}},
        {"numero dal", [](documents::SelezioneDocumenti &s) { s.numeroDal = 3; }, {3, 4}},
        {"numero al", [](documents::SelezioneDocumenti &s) { s.numeroAl = 2; }, {1, 2}},
        {"cliente", [](documents::SelezioneDocumenti &s) { s.cliente = 7; }, {1, 3}},
        {"nome", [](documents::SelezioneDocumenti &s) { s.nomeCliente = sv("BAR DELL'ANGOLO"); }, {1, 3, 4}},
        // A code and a name: only the code counts.
        {"codice e nome", [](documents::SelezioneDocumenti &s) { s.cliente = 8; s.nomeCliente = sv("BAR DELL'ANGOLO"); }, {2}},
        {"tipo ignorato", [](documents::SelezioneDocumenti &s) { s.tipo = sv("ALTRO"); }, {1, 2, 3, 4}},
        {"tutti", [](documents::SelezioneDocumenti &s) {
             s.stato = sv("B");
             s.dal = QDate(2026, 1, 1);
             s.al = QDate(2026, 12, 31);
             s.numeroDal = 2;
             s.numeroAl = 4;
             s.cliente = 7;
         },
         {3}},
        {"altro anno", [](documents::SelezioneDocumenti &s) { s.anno = 2025; }, {5}},
        {"nessuna società", [](documents::SelezioneDocumenti &s) { s.societa = 0; }, {}},
    };
    for (const Caso &c : casi) {
        documents::SelezioneDocumenti s = selezione();
        c.cambia(s);
        // The open list takes each new selection and lists it afresh.
        bol10 *w = elenca(s);
        ASSERT_TRUE(w) << c.nome;
        EXPECT_EQ(numeri(w), c.numeri) << c.nome;
    }
    EXPECT_EQ(registro().aperte().count(sv("bol10")), 1);
}

// Opened with no selection, the list shows the company's notes of the
// working year.
TEST_F(ElencoBolle, WithoutASelectionListsTheWorkingYearOfTheCompany)
{
    contesto().anno_lavoro = 2025;
    auto *w = apri<bol10>(sv("bol10"));
    ASSERT_TRUE(w);
    EXPECT_EQ(numeri(w), (QList<int>{5}));
}

TEST_F(ElencoBolle, TotalsCountTheNotesAndAddThePackagesAbsentOnesAsZero)
{
    struct Caso {
        const char *nome;
        std::function<void(documents::SelezioneDocumenti &)> cambia;
        QString colli, bolle;
    };
    const Caso casi[] = {
        {"tre bolle", [](documents::SelezioneDocumenti &s) { s.numeroAl = 3; }, sv("17"), sv("3")},
        {"colli mancanti", [](documents::SelezioneDocumenti &) {}, sv("17"), sv("4")},
        {"altra società", [](documents::SelezioneDocumenti &s) { s.societa = 2; }, sv("1.000"), sv("1")},
        {"vuota", [](documents::SelezioneDocumenti &s) { s.anno = 2024; }, sv("0"), sv("0")},
    };
    for (const Caso &c : casi) {
        documents::SelezioneDocumenti s = selezione();
        c.cambia(s);
        bol10 *w = elenca(s);
        ASSERT_TRUE(w);
        // A new selection hides the totals and empties them.
        EXPECT_FALSE(w->timpw->isVisible()) << c.nome;
        EXPECT_EQ(w->timpw->text(), QString()) << c.nome;
        for (int volta = 0; volta < 2; ++volta) {
            clic(w->Command5);
            EXPECT_EQ(w->timpw->text(), c.colli) << c.nome;
            EXPECT_EQ(w->totaw->text(), c.bolle) << c.nome;
            for (QWidget *t : {static_cast<QWidget *>(w->timpw), static_cast<QWidget *>(w->totaw),
                               static_cast<QWidget *>(w->Label2), static_cast<QWidget *>(w->Label3)})
                EXPECT_TRUE(t->isVisible()) << c.nome << " " << t->objectName().toStdString();
        }
    }
}

TEST_F(ElencoBolle, TotalsFollowTheSearchOfTheList)
{
    registro().registra(sv("cercabile"), [] { return new ElencoCercabile; });
    auto *w = qobject_cast<documents::FinestraDocumenti *>(registro().mostraCon(sv("cercabile"), nullptr, selezione()));
    ASSERT_TRUE(w);
    auto *box = static_cast<ElencoCercabile *>(w)->numerow;
    scrivi(box, sv("3"));
    EXPECT_EQ(numeri(w), (QList<int>{3, 4}));
    auto s = w->somme();
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    EXPECT_EQ(s->documenti, 2);
    EXPECT_EQ(s->somme.value(0), Decimal::fromInt(10));
    scrivi(box, QString());
    s = w->somme();
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(s->documenti, 4);
    EXPECT_EQ(s->somme.value(0), Decimal::fromInt(17));
}

// A save that writes the notes reaches the open list: it reads them
// again, stays on the note it was on, and shows its totals anew.
TEST_F(ElencoBolle, FollowsASaveKeepingTheCurrentNote)
{
    bol10 *w = elenca(selezione());
    ASSERT_TRUE(w);
    clic(w->Command5);
    scegliRiga(w, 2);
    {
        data::Transaction tx(db);
        ASSERT_TRUE(db.remove(sv("bolte"), {{sv("codutente"), 1}, {sv("anno"), 2026}, {sv("numero"), 1}}).ok());
        ASSERT_TRUE(tx.commit().ok());
    }
    avvisiConsegnati();
    EXPECT_EQ(numeri(w), (QList<int>{2, 3, 4}));
    ASSERT_TRUE(w->documentoScelto());
    EXPECT_EQ(w->documentoScelto()->numero, 3);
    EXPECT_EQ(w->timpw->text(), sv("15"));
    EXPECT_EQ(w->totaw->text(), sv("3"));
    // A note added in the selection shows too; the current note stays.
    {
        data::Transaction tx(db);
        bolla(1, 2026, 7, "2026-06-01", 7, "NUOVO", "B", 4);
        ASSERT_TRUE(tx.commit().ok());
    }
    avvisiConsegnati();
    EXPECT_EQ(numeri(w), (QList<int>{2, 3, 4, 7}));
    EXPECT_EQ(w->documentoScelto()->numero, 3);
    EXPECT_EQ(w->totaw->text(), sv("4"));
}

TEST_F(ElencoBolle, PrintsTheHeaderTheRowsAndTheTotalsTheBoxesShow)
{
    const QString lungo = sv("RAGIONE SOCIALE DI QUARANTA CARATTERI XY");
    ASSERT_EQ(lungo.size(), 40);
    bolla(1, 2026, 8, "2026-07-01", 3, lungo, "B", 6);
    documents::SelezioneDocumenti s = selezione();
    s.dal = QDate(2026, 1, 1);
    s.al = QDate(2026, 12, 31);
    bol10 *w = elenca(s);
    ASSERT_TRUE(w);
    // The grid shows the name whole.
    EXPECT_EQ(w->flex1->model()->index(4, 2).data().toString(), lungo);

    // Before "Calcola Totali" the totals band has nothing after its words.
    auto prima = stampaElenco(w);
    ASSERT_TRUE(prima);
    EXPECT_TRUE(prima->finita);
    EXPECT_EQ(prima->pagine, 1);
    ASSERT_TRUE(prima->cerca(sv("  ELENCO BOLLE ")));
    EXPECT_EQ(prima->cerca(sv("  ELENCO BOLLE "))->x, 125);
    // The company's first 25 characters.
    ASSERT_TRUE(prima->cerca(sv("DITTA DI PROVA CON UN NOM")));
    EXPECT_EQ(prima->cerca(sv("DITTA DI PROVA CON UN NOM"))->x, 305);
    const QString spazi(10, QLatin1Char(' '));
    const QString periodo = sv("Dal ") + spazi + sv("01/01/2026") + spazi + sv("Al") + spazi + sv("31/12/2026");
    ASSERT_TRUE(prima->cerca(periodo)) << "no period";
    EXPECT_EQ(prima->cerca(periodo)->x, 7);
    const double testa = intestazione(*prima, 1);
    const auto numeriStampati = aX(*prima, 1, 4);
    // Five rows, the first 20 under the heading band's top, then 10 apart,
    // then the totals row 10 under the last.
    ASSERT_EQ(numeriStampati.size(), 6);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(numeriStampati.at(i).first, testa + 20 + 10 * i + 2) << i;
        EXPECT_EQ(numeriStampati.at(i).second, QLatin1Char(' ') + QString::number(i < 4 ? i + 1 : 8) + QLatin1Char(' '));
    }
    EXPECT_EQ(numeriStampati.at(5), (std::pair{testa + 60 + 10 + 2, sv(" Totali ")}));
    // The boxes: seven headings 15 high in the thick line, seven cells 10
    // high per row, five totals 20 high.
    QMap<std::tuple<double, int>, int> riquadri;    // (height, line width) -> count
    for (const TrattoStampato &t : prima->trattiPagina(1))
        if (t.tipo == TrattoStampato::Riquadro && t.y1 >= testa)
            ++riquadri[{t.y2 - t.y1, t.spessore}];
    EXPECT_EQ(riquadri, (QMap<std::tuple<double, int>, int>{{{15.0, 3}, 7}, {{10.0, 1}, 35}, {{20.0, 1}, 5}}));
    const auto clienti = aX(*prima, 1, 82);
    ASSERT_EQ(clienti.size(), 5);
    EXPECT_EQ(clienti.at(4).second, lungo.left(30));
    EXPECT_EQ(clienti.at(0).second, sv("BAR DELL'ANGOLO").leftJustified(30));
    EXPECT_EQ(aX(*prima, 1, 42).at(0).second, sv("10/01/2026"));
    // Note 4 has no packages: its cell stays empty.
    QStringList colli;
    for (const auto &[y, t] : aX(*prima, 1, 292))
        colli << t;
    EXPECT_EQ(colli, (QStringList{sv(" 2 "), sv(" 5 "), sv(" 10 "), sv(" 6 ")}));
    for (double x : {190.0, 390.0})
        for (const auto &[y, t] : aX(*prima, 1, x))
            EXPECT_EQ(t, QString()) << x;
    EXPECT_TRUE(prima->cerca(sv("Totale Colli =")));
    EXPECT_TRUE(prima->cerca(sv("Totale bolle =")));

    // After it, the band shows the boxes' texts; the totals stay as they were.
    clic(w->Command5);
    auto dopo = stampaElenco(w);
    ASSERT_TRUE(dopo);
    EXPECT_EQ(aX(*dopo, 1, 190), (QList<std::pair<double, QString>>{{testa + 72, sv("23")}}));
    EXPECT_EQ(aX(*dopo, 1, 390), (QList<std::pair<double, QString>>{{testa + 72, sv("5")}}));
    EXPECT_EQ(w->timpw->text(), sv("23"));
    EXPECT_EQ(w->totaw->text(), sv("5"));
}

TEST_F(ElencoBolle, PrintsFiftyRowsAPageAndTheTotalsAfterThem)
{
    struct Caso {
        int bolle;
        int pagine;
        int righeUltima;    // rows on the last page
    };
    const Caso casi[] = {{50, 2, 0}, {51, 2, 1}, {100, 3, 0}, {0, 1, 0}};
    for (const Caso &c : casi) {
        ASSERT_TRUE(db.exec(sv("DELETE FROM bolte")).ok());
        if (c.bolle > 0)
            molte(1, c.bolle);
        bol10 *w = elenca(selezione());
        ASSERT_TRUE(w);
        ASSERT_EQ(int(w->righeMostrate().size()), c.bolle);
        auto r = stampaElenco(w);
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->finita) << c.bolle;
        ASSERT_EQ(r->pagine, c.pagine) << c.bolle;
        for (int p = 1; p <= c.pagine; ++p) {
            // Every page has its header; no date range, no period.
            const QList<TestoStampato> testi = r->testiPagina(p);
            EXPECT_TRUE(std::any_of(testi.begin(), testi.end(),
                                    [](const TestoStampato &t) { return t.testo == sv("  ELENCO BOLLE "); }))
                << c.bolle << " page " << p;
            EXPECT_FALSE(std::any_of(testi.begin(), testi.end(),
                                     [](const TestoStampato &t) { return t.testo.startsWith(sv("Dal ")); }));
            const auto righe = aX(*r, p, 4);
            const int attese = p < c.pagine ? 50 : c.righeUltima;
            // The rows, then on the last page the totals.
            ASSERT_EQ(righe.size(), attese + (p == c.pagine ? 1 : 0)) << c.bolle << " page " << p;
            const double testa = intestazione(*r, p);
            for (int i = 0; i < attese; ++i)
                EXPECT_EQ(righe.at(i).first, testa + 22 + 10 * i) << c.bolle << " page " << p << " row " << i;
            if (attese > 0) {
                EXPECT_EQ(righe.at(0).second, QLatin1Char(' ') + QString::number((p - 1) * 50 + 1) + QLatin1Char(' '));
            }
            if (p == c.pagine) {
                // The totals row starts 10 under the last row's top, or
                // under the heading band's top when the page has no row.
                const double ultima = attese > 0 ? testa + 20 + 10 * (attese - 1) : testa;
                EXPECT_EQ(righe.last(), (std::pair{ultima + 12, sv(" Totali ")})) << c.bolle;
            }
        }
    }
}

TEST_F(ElencoBolle, OpensTheEditorAndThePrintWindowOnTheChosenNote)
{
    bol10 *w = elenca(selezione());
    ASSERT_TRUE(w);
    // No note chosen: the message, nothing opens.
    for (QPushButton *b : {w->Command4, w->Command1}) {
        test::attendi(documents::MsgScegliDocumento);
        clic(b);
        EXPECT_TRUE(test::mancanti().isEmpty());
    }
    EXPECT_FALSE(EditorProva::ricevuta);
    EXPECT_FALSE(StampaProva::ricevuta);
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Nessuna);

    scegliRiga(w, 2);
    clic(w->Command4);
    ASSERT_TRUE(EditorProva::ricevuta);
    EXPECT_EQ(EditorProva::ricevuta->chiave, (documents::ChiaveDocumento{1, 2026, 3}));
    EXPECT_FALSE(EditorProva::ricevuta->tornaAllaSelezione);
    EXPECT_EQ(registro().apertaDa(sv("bol04")), w);
    // The list stays open beneath.
    EXPECT_TRUE(eAperta(sv("bol10")));

    clic(w->Command1);
    ASSERT_TRUE(StampaProva::ricevuta);
    EXPECT_EQ(StampaProva::ricevuta->dal, 3);
    EXPECT_EQ(StampaProva::ricevuta->al, 3);
    EXPECT_EQ(StampaProva::ricevuta->anno, 2026);
    EXPECT_FALSE(StampaProva::ricevuta->dallOrdine);
    EXPECT_EQ(registro().apertaDa(sv("prt11")), w);

    // Enter and a double click open the editor on their row.
    registro().chiudi(sv("bol04"));
    EditorProva::ricevuta.reset();
    scegliRiga(w, 1);
    w->flex1->setFocus();
    QTest::keyClick(w->flex1, Qt::Key_Return);
    ASSERT_TRUE(EditorProva::ricevuta);
    EXPECT_EQ(EditorProva::ricevuta->chiave.numero, 2);
    registro().chiudi(sv("bol04"));
    EditorProva::ricevuta.reset();
    const QModelIndex quarta = w->flex1->model()->index(3, 1);
    const QPoint punto = w->flex1->visualRect(quarta).center();
    // A double click is a click followed by the double-click event.
    QTest::mouseClick(w->flex1->viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseDClick(w->flex1->viewport(), Qt::LeftButton, {}, punto);
    ASSERT_TRUE(EditorProva::ricevuta);
    EXPECT_EQ(EditorProva::ricevuta->chiave.numero, 4);
}

// The program's own editor: the list opens it on the chosen note, the
// editor's save shows in the list, and closing it comes back to the list.
class ElencoConEditoreVero : public ElencoBolle {
protected:
    bool conEditor() const override { return false; }
};

TEST_F(ElencoConEditoreVero, GestioneOpensTheEditorOnTheChosenNoteAndClosesBackToTheList)
{
    ASSERT_TRUE(registro().registrata(sv("bol04")));
    bol10 *w = elenca(selezione());
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->Command4->isEnabled());
    scegliRiga(w, 2);
    clic(w->Command4);
    auto *editor = qobject_cast<bol04 *>(registro().aperta(sv("bol04")));
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->chiave(), (documents::ChiaveDocumento{1, 2026, 3}));
    EXPECT_EQ(editor->numerw->text(), sv("3"));
    EXPECT_EQ(editor->descliw->text(), sv("BAR DELL'ANGOLO"));
    // Another note chosen while the editor is open: the editor loads it.
    scegliRiga(w, 1);
    clic(w->Command4);
    EXPECT_EQ(editor->chiave().numero, 2);
    EXPECT_EQ(editor->numerw->text(), sv("2"));
    editor->close();
    eliminaChiuse();
    EXPECT_FALSE(eAperta(sv("bol04")));
    EXPECT_TRUE(eAperta(sv("bol10")));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

// "Uscita", Esc in the grid and the close box all close the list and bring
// back the window that opened it.
TEST_F(ElencoBolle, EveryCloseBringsBackTheOpener)
{
    registro().registra(sv("bol05"), [] { return new QWidget; });
    const std::function<void(bol10 *)> chiusure[] = {
        [](bol10 *w) { clic(w->Command3); },
        [](bol10 *w) {
            w->flex1->setFocus();
            QTest::keyClick(w->flex1, Qt::Key_Escape);
        },
        [](bol10 *w) { w->close(); },
    };
    for (const auto &chiudi : chiusure) {
        QWidget *selezione5 = registro().mostra(sv("bol05"));
        ASSERT_TRUE(selezione5);
        auto *w = registro().mostra<bol10>(selezione5, selezione());
        ASSERT_TRUE(w);
        w->activateWindow();
        QCoreApplication::processEvents();
        chiudi(w);
        QCoreApplication::processEvents();
        eliminaChiuse();
        EXPECT_FALSE(eAperta(sv("bol10")));
        EXPECT_EQ(QApplication::activeWindow(), selezione5);
        registro().chiudi(sv("bol05"));
        eliminaChiuse();
    }
}

} // namespace prova_bol10
