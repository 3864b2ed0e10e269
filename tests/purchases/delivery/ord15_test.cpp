// The supplier delivery-note list ord15 driven as a user drives it: the
// notes waiting for their invoice of the selection handed over (dates and
// numbers bound the order's date and number), whatever status the
// selection names; the totals over the notes listed, a note without
// taxable amount adding nothing; the printed list page by page from the
// recording printer; the editor opened on the chosen note by "Gestione ",
// a double click and Enter, each with its refusal; "Stampa" on the chosen
// note; a save of the headers read again on the same row; "Uscita" and Esc
// bringing back the selection dialog, which opens the list.

#include "tables/finestre_prova.h"

#include "core/kit.h"
#include "core/stampanti.h"
#include "documents/elenco_documenti.h"
#include "documents/salvataggio.h"
#include "purchases/delivery/ord15.h"
#include "purchases/orders/ord14.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace vesk;
using namespace vesk::prove_tabelle;

// Named, so its helpers never meet those of the folder's other tests in
// the unity build.
namespace prova_ord15 {

QString so(const char *t) { return QString::fromUtf8(t); }

using EditorProva = FinestraRicevente<documents::ChiaveDocumento>;

const QString MsgBolla = so("Attenzione!    Devi prima selezionere una Bolla");
const QString MsgOrdine = so("Attenzione!    Devi prima selezionere un Ordine");

documents::SelezioneDocumenti selezione(const std::function<void(documents::SelezioneDocumenti &)> &cambia = {})
{
    documents::SelezioneDocumenti s;
    s.lato = documents::Lato::Acquisto;
    s.societa = 1;
    s.anno = 2026;
    if (cambia)
        cambia(s);
    return s;
}

class ElencoBolleFornitori : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = 2026;
        contesto().descrizione_societa = so("DITTA DI PROVA CON UN NOME LUNGO");
        registro().registra(so("ord02b"), [] { return new EditorProva; });
        EditorProva::ricevuta.reset();
        auto finte = std::make_unique<StampantiRegistrate>(QStringList{so("LASER")}, so("LASER"));
        stampanti_ = finte.get();
        sostituisciStampanti(std::move(finte));
        data::Transaction tx(db);
        // Four notes waiting for their invoice: the third has no taxable
        // amount and the supplier's number "0", the fourth no number.
        nota(1, 2026, 1, "2026-01-10", "2026-01-20", "A1", 44, "B", 100, 22, 122);
        nota(1, 2026, 2, "2026-02-10", "2026-03-05", "12/A", 45, "B", 1000.5, 220.11, 1220.61);
        nota(1, 2026, 3, "2026-03-10", "2026-02-01", "0", 44, "B", QVariant(), 5, 5);
        nota(1, 2026, 4, "2026-04-10", "2026-04-15", "", 44, "B", 10, 2.2, 12.2);
        // Never listed: an open order, an invoiced note, another year,
        // another company.
        nota(1, 2026, 5, "2026-02-15", "", "", 44, "O", 7, 1, 8);
        nota(1, 2026, 6, "2026-02-16", "2026-02-20", "F6", 44, "F", 7, 1, 8);
        nota(1, 2025, 7, "2025-03-10", "2025-03-12", "X7", 44, "B", 7, 1, 8);
        nota(2, 2026, 8, "2026-03-10", "2026-03-12", "X8", 44, "B", 7, 1, 8);
        ASSERT_TRUE(tx.commit().ok());
    }

    void nota(int societa, int anno, int numero, const char *data, const char *dataBolla, const char *numeroBolla,
              qint64 fornitore, const char *stato, const QVariant &imponibile, const QVariant &iva,
              const QVariant &totale)
    {
        inserisci(so("testao"), {{so("codutente"), societa},
                                 {so("anno"), anno},
                                 {so("numero"), numero},
                                 {so("dataor"), so(data)},
                                 {so("datbol"), *dataBolla ? QVariant(so(dataBolla)) : QVariant()},
                                 {so("numbol"), so(numeroBolla)},
                                 {so("codfor"), fornitore},
                                 {so("dscfornitore"), so(fornitore == 44 ? "FORNITORE SPA" : "ZETA SRL")},
                                 {so("fl1ts"), so(*stato == 'O' ? "" : "E")},
                                 {so("fl2ts"), so(stato)},
                                 {so("tipodoc"), so("DDTACQ")},
                                 {so("totimp"), imponibile},
                                 {so("totiva"), iva},
                                 {so("totale"), totale}});
    }

    // The notes numbered `da` to `a` of 2026, each worth 1 + 0.22.
    void molte(int da, int a)
    {
        data::Transaction tx(db);
        for (int n = da; n <= a; ++n)
            nota(1, 2026, n, "2026-05-01", "2026-05-02", "N", 44, "B", 1, 0.22, 1.22);
        ASSERT_TRUE(tx.commit().ok());
    }

    static ord15 *elenca(const documents::SelezioneDocumenti &s)
    {
        auto *w = registro().mostra<ord15>(nullptr, s);
        EXPECT_TRUE(w);
        return w;
    }

    static QList<int> numeri(const FinestraElenco *w)
    {
        QList<int> out;
        for (const data::Row &r : w->righeMostrate())
            out << int(r.integer(so("numero")));
        return out;
    }

    static void scegliRiga(ord15 *w, int riga) { w->flex1->setCurrentIndex(w->flex1->model()->index(riga, 0)); }

    static void invio(ord15 *w)
    {
        w->flex1->setFocus();
        QTest::keyClick(w->flex1, Qt::Key_Return);
    }

    static void doppioClic(ord15 *w, int riga)
    {
        const QPoint punto = w->flex1->visualRect(w->flex1->model()->index(riga, 1)).center();
        QTest::mouseClick(w->flex1->viewport(), Qt::LeftButton, {}, punto);
        QTest::mouseDClick(w->flex1->viewport(), Qt::LeftButton, {}, punto);
    }

    static QList<QWidget *> totali(ord15 *w)
    {
        return {w->Label1, w->tivaw, w->Label2, w->timpw, w->Label3, w->totaw};
    }

    // Presses "Stampa Elenco" and returns what the printer got.
    std::shared_ptr<Registrazione> stampaElenco(ord15 *w)
    {
        const qsizetype prima = stampanti_->lavori().size();
        clic(w->Command2);
        EXPECT_EQ(stampanti_->lavori().size(), prima + 1);
        return stampanti_->lavori().value(prima);
    }

    // The top of the heading band of page `p`.
    static double intestazione(const Registrazione &r, int p)
    {
        for (const TestoStampato &t : r.testiPagina(p))
            if (t.testo == so("Numero") && t.x == 4)
                return t.y - 2;
        ADD_FAILURE() << "no heading band on page " << p;
        return 0;
    }

    // The texts of page `p` printed at x `x`, top down, the headings left out.
    static QStringList aX(const Registrazione &r, int p, double x)
    {
        const double testa = intestazione(r, p);
        QStringList out;
        for (const TestoStampato &t : r.testiPagina(p))
            if (t.x == x && t.y > testa + 2)
                out << t.testo;
        return out;
    }

    StampantiRegistrate *stampanti_ = nullptr;
};

TEST_F(ElencoBolleFornitori, OpensWithItsColumnsButtonsAndTheTotalsHidden)
{
    ord15 *w = elenca(selezione());
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), so("Gestione Bolle Fornitori"));
    EXPECT_EQ(w->flex1->objectName(), so("flex1"));
    QStringList pulsanti;
    for (QPushButton *b : {w->Command4, w->Command1, w->Command2, w->Command5, w->Command3})
        pulsanti << b->text();
    EXPECT_EQ(pulsanti, (QStringList{so("Gestione "), so("Stampa"), so("Stampa Elenco"), so("Calcola Totali"),
                                     so("Uscita")}));
    QStringList titoli;
    for (int c = 0; c < w->flex1->model()->columnCount(); ++c)
        titoli << w->flex1->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titoli, (QStringList{so("Data Bolla"), so("Nr. Bolla"), so("Fornitore"), so("Data Fattura"),
                                   so("Nr. Fattura"), so("Imponibile"), so("Iva"), so("Totale"), so("Tipo Doc."),
                                   so("Anno"), so("Sel."), so("Data"), so("Numero")}));
    EXPECT_EQ(w->flex1->verticalHeader()->width(), kit::twip(250));
    const int larghezze[] = {1000, 800, 2500, 1000};
    for (int c = 0; c < 4; ++c)
        EXPECT_GE(w->flex1->columnWidth(c), kit::twip(larghezze[c])) << c;
    const auto cella = [w](int r, int c) { return w->flex1->model()->index(r, c).data().toString(); };
    EXPECT_EQ(cella(1, 0), so("05/03/2026"));
    EXPECT_EQ(cella(1, 1), so("12/A"));
    EXPECT_EQ(cella(1, 2), so("ZETA SRL"));
    EXPECT_EQ(cella(1, 11), so("10/02/2026"));
    EXPECT_EQ(cella(1, 12), so("2"));
    for (QWidget *t : totali(w))
        EXPECT_FALSE(t->isVisible()) << t->objectName().toStdString();
    EXPECT_EQ(w->Label1->text(), so(" Iva"));
    EXPECT_EQ(w->Label2->text(), so(" Imponibile"));
    EXPECT_EQ(w->Label3->text(), so(" Totale"));
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

// Dates and numbers bound the order's date and number, not the note's; the
// list keeps to the notes waiting for their invoice whatever the selection
// says of the status.
TEST_F(ElencoBolleFornitori, ListsTheNotesOfTheSelectionByOrderDateAndNumber)
{
    using S = documents::SelezioneDocumenti;
    struct Caso {
        const char *nome;
        std::function<void(S &)> cambia;
        QList<int> numeri;
    };
    const Caso casi[] = {
        {"nessun limite", {}, {1, 2, 3, 4}},
        // Note 3 is dated 01/02 but ordered 10/03; note 2 dated 05/03 but
        // ordered 10/02.
        {"dalla data", [](S &s) { s.dal = QDate(2026, 2, 1); }, {2, 3, 4}},
        {"alla data", [](S &s) { s.al = QDate(2026, 2, 28); }, {1, 2}},
        {"dal numero", [](S &s) { s.numeroDal = 3; }, {3, 4}},
        {"al numero", [](S &s) { s.numeroAl = 2; }, {1, 2}},
        {"fornitore", [](S &s) { s.cliente = 45; }, {2}},
        {"tutto insieme",
         [](S &s) {
             s.dal = QDate(2026, 1, 1);
             s.al = QDate(2026, 3, 31);
             s.numeroDal = 2;
             s.numeroAl = 4;
             s.cliente = 44;
         },
         {3}},
        {"stato degli ordini", [](S &s) { s.stato = so("O"); }, {1, 2, 3, 4}},
        {"stato fatturato", [](S &s) { s.stato = so("F"); }, {1, 2, 3, 4}},
        {"altro anno", [](S &s) { s.anno = 2025; }, {7}},
        {"anno zero", [](S &s) { s.anno = 0; }, {}},
        {"altra società", [](S &s) { s.societa = 2; }, {8}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ord15 *w = elenca(selezione(c.cambia));
        ASSERT_TRUE(w);
        EXPECT_EQ(numeri(w), c.numeri);
    }
    EXPECT_EQ(registro().aperte().count(ord15::nome), 1);
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

// Opened with no selection, the list shows the notes of the working year.
TEST_F(ElencoBolleFornitori, WithoutASelectionListsTheNotesOfTheWorkingYear)
{
    auto *w = apri<ord15>(ord15::nome);
    ASSERT_TRUE(w);
    EXPECT_EQ(numeri(w), (QList<int>{1, 2, 3, 4}));
}

TEST_F(ElencoBolleFornitori, TotalsAddTheNotesWithATaxableAmountOnly)
{
    struct Caso {
        const char *nome;
        std::function<void(documents::SelezioneDocumenti &)> cambia;
        QString iva, imponibile, totale;
    };
    // Note 3 has no taxable amount: its VAT and total add nothing either.
    const Caso casi[] = {
        {"tutte", {}, so("244,31"), so("1.110,50"), so("1.354,81")},
        {"solo la senza imponibile", [](documents::SelezioneDocumenti &s) { s.numeroDal = s.numeroAl = 3; },
         so("0,00"), so("0,00"), so("0,00")},
        {"vuota", [](documents::SelezioneDocumenti &s) { s.anno = 2024; }, QString(), QString(), QString()},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ord15 *w = elenca(selezione(c.cambia));
        ASSERT_TRUE(w);
        EXPECT_EQ(w->timpw->text(), QString());
        EXPECT_FALSE(w->timpw->isVisible());
        // Each click adds up the whole list anew.
        for (int volta = 0; volta < 2; ++volta) {
            clic(w->Command5);
            EXPECT_EQ(w->tivaw->text(), c.iva);
            EXPECT_EQ(w->timpw->text(), c.imponibile);
            EXPECT_EQ(w->totaw->text(), c.totale);
            for (QWidget *t : totali(w))
                EXPECT_TRUE(t->isVisible()) << t->objectName().toStdString();
        }
    }
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

// A save of the headers reaches the open list: a note invoiced leaves it,
// the current note stays current and the totals shown follow.
TEST_F(ElencoBolleFornitori, FollowsASaveKeepingTheCurrentNoteAndItsTotals)
{
    ord15 *w = elenca(selezione());
    ASSERT_TRUE(w);
    clic(w->Command5);
    scegliRiga(w, 2);
    {
        data::Transaction tx(db);
        ASSERT_TRUE(db.update(so("testao"), {{so("fl2ts"), so("F")}},
                              {{so("codutente"), 1}, {so("anno"), 2026}, {so("numero"), 2}})
                        .ok());
        ASSERT_TRUE(tx.commit().ok());
    }
    avvisiConsegnati();
    EXPECT_EQ(numeri(w), (QList<int>{1, 3, 4}));
    ASSERT_TRUE(w->documentoScelto());
    EXPECT_EQ(w->documentoScelto()->numero, 3);
    EXPECT_EQ(w->timpw->text(), so("110,00"));
    EXPECT_EQ(w->totaw->text(), so("134,20"));
    // A note received since shows too; every note gone empties the totals.
    {
        data::Transaction tx(db);
        nota(1, 2026, 9, "2026-06-01", "2026-06-02", "B9", 45, "B", 1, 1, 2);
        ASSERT_TRUE(tx.commit().ok());
    }
    avvisiConsegnati();
    EXPECT_EQ(numeri(w), (QList<int>{1, 3, 4, 9}));
    EXPECT_EQ(w->documentoScelto()->numero, 3);
    EXPECT_EQ(w->timpw->text(), so("111,00"));
    ASSERT_TRUE(db.exec(so("DELETE FROM testao")).ok());
    {
        data::Transaction tx(db);
        nota(1, 2026, 10, "2026-06-01", "2026-06-02", "B10", 45, "O", 1, 1, 2);
        ASSERT_TRUE(tx.commit().ok());
    }
    avvisiConsegnati();
    EXPECT_EQ(numeri(w), QList<int>());
    EXPECT_EQ(w->timpw->text(), QString());
    EXPECT_EQ(w->totaw->text(), QString());
}

TEST_F(ElencoBolleFornitori, PrintsTheHeaderTheOrdersAndTheTotalsTheBoxesShow)
{
    ord15 *w = elenca(selezione([](documents::SelezioneDocumenti &s) { s.dal = QDate(2026, 1, 1); }));
    ASSERT_TRUE(w);
    auto prima = stampaElenco(w);
    ASSERT_TRUE(prima);
    EXPECT_TRUE(prima->finita);
    EXPECT_EQ(prima->pagine, 1);
    ASSERT_TRUE(prima->cerca(so("ELENCO ORDINI FORNITORI")));
    EXPECT_EQ(prima->cerca(so("ELENCO ORDINI FORNITORI"))->x, 125);
    ASSERT_TRUE(prima->cerca(so("DITTA DI PROVA CON UN NOM")));
    // A bound not given prints no date, never the day 0.
    const QString spazi(10, QLatin1Char(' '));
    EXPECT_TRUE(prima->cerca(so("Dal ") + spazi + so("01/01/2026") + spazi + so("Al") + spazi))
        << "no period";
    for (const TestoStampato &t : prima->testi)
        EXPECT_FALSE(t.testo.contains(so("1899"))) << t.testo.toStdString();
    // The order's number and date, the supplier padded to 30, an empty
    // site, the amounts as they stand (none for note 3), the type.
    EXPECT_EQ(aX(*prima, 1, 4), (QStringList{so(" 1 "), so(" 2 "), so(" 3 "), so(" 4 "), so(" Totali ")}));
    EXPECT_EQ(aX(*prima, 1, 42),
              (QStringList{so("10/01/2026"), so("10/02/2026"), so("10/03/2026"), so("10/04/2026")}));
    EXPECT_EQ(aX(*prima, 1, 82).value(1), so("ZETA SRL").leftJustified(30));
    EXPECT_EQ(aX(*prima, 1, 192), QStringList());
    EXPECT_EQ(aX(*prima, 1, 292), (QStringList{so(" 100 "), so(" 1000,5 "), so(" 10 ")}));
    EXPECT_EQ(aX(*prima, 1, 332), (QStringList{so(" 22 "), so(" 220,11 "), so(" 5 "), so(" 2,2 ")}));
    EXPECT_EQ(aX(*prima, 1, 412).value(0), so("DDTACQ"));
    // Before "Calcola Totali" the amounts of the totals line are empty.
    for (double x : {190.0, 290.0, 390.0})
        EXPECT_EQ(aX(*prima, 1, x), QStringList()) << x;
    for (const char *testo : {"Imponibile =", " Iva  =", "Totale ="})
        EXPECT_TRUE(prima->cerca(so(testo))) << testo;

    clic(w->Command5);
    auto dopo = stampaElenco(w);
    ASSERT_TRUE(dopo);
    EXPECT_EQ(aX(*dopo, 1, 190), QStringList{so("1.110,50")});
    EXPECT_EQ(aX(*dopo, 1, 290), QStringList{so("244,31")});
    EXPECT_EQ(aX(*dopo, 1, 390), QStringList{so("1.354,81")});
}

TEST_F(ElencoBolleFornitori, PrintsFiftyRowsAPageAndTheTotalsAfterThem)
{
    struct Caso {
        int note;
        int pagine;
        int righeUltima;    // rows on the last page
    };
    const Caso casi[] = {{50, 2, 0}, {51, 2, 1}, {0, 1, 0}};
    for (const Caso &c : casi) {
        ASSERT_TRUE(db.exec(so("DELETE FROM testao")).ok());
        if (c.note > 0)
            molte(1, c.note);
        ord15 *w = elenca(selezione());
        ASSERT_TRUE(w);
        auto r = stampaElenco(w);
        ASSERT_TRUE(r);
        ASSERT_EQ(r->pagine, c.pagine) << c.note;
        for (int p = 1; p <= c.pagine; ++p) {
            const auto righe = aX(*r, p, 4);
            const int attese = p < c.pagine ? 50 : c.righeUltima;
            ASSERT_EQ(righe.size(), attese + (p == c.pagine ? 1 : 0)) << c.note << " page " << p;
            EXPECT_TRUE(r->cerca(so("ELENCO ORDINI FORNITORI")));
            if (attese > 0) {
                EXPECT_EQ(righe.first(), QLatin1Char(' ') + QString::number((p - 1) * 50 + 1) + QLatin1Char(' '));
            }
        }
        EXPECT_EQ(aX(*r, c.pagine, 4).last(), so(" Totali "));
    }
}

TEST_F(ElencoBolleFornitori, OpensTheEditorOnTheChosenNoteEachWayWithItsRefusals)
{
    ord15 *w = elenca(selezione());
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->Command4->isEnabled());
    // Without touching the grid: the first note.
    clic(w->Command4);
    ASSERT_TRUE(EditorProva::ricevuta);
    EXPECT_EQ(*EditorProva::ricevuta, (documents::ChiaveDocumento{1, 2026, 1}));
    EXPECT_EQ(registro().apertaDa(so("ord02b")), w);
    EXPECT_TRUE(eAperta(ord15::nome));

    enum Modo { Gestione, Invio, Doppio };
    struct Caso {
        int riga;
        Modo modo;
        QString messaggio;      // empty: the editor opens on the row's note
    };
    const Caso casi[] = {
        {1, Gestione, {}}, {1, Invio, {}}, {1, Doppio, {}},            // "12/A"
        {2, Gestione, {}}, {2, Invio, MsgOrdine}, {2, Doppio, {}},     // "0"
        {3, Gestione, MsgBolla}, {3, Invio, MsgOrdine}, {3, Doppio, MsgBolla},   // blank
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << "row " << c.riga << " way " << c.modo);
        registro().chiudi(so("ord02b"));
        eliminaChiuse();
        EditorProva::ricevuta.reset();
        scegliRiga(w, c.riga);
        if (!c.messaggio.isEmpty())
            test::attendi(c.messaggio);
        switch (c.modo) {
        case Gestione: clic(w->Command4); break;
        case Invio: invio(w); break;
        case Doppio: doppioClic(w, c.riga); break;
        }
        EXPECT_TRUE(test::mancanti().isEmpty());
        if (c.messaggio.isEmpty()) {
            ASSERT_TRUE(EditorProva::ricevuta);
            EXPECT_EQ(EditorProva::ricevuta->numero, c.riga + 1);
        } else {
            EXPECT_FALSE(EditorProva::ricevuta);
            EXPECT_EQ(test::ricevuti().constLast().icona, Icona::Nessuna);
        }
    }
}

TEST_F(ElencoBolleFornitori, AnEmptyListOpensNothingAndStampaSaysSo)
{
    ord15 *w = elenca(selezione([](documents::SelezioneDocumenti &s) { s.anno = 2024; }));
    ASSERT_TRUE(w);
    clic(w->Command4);
    invio(w);
    EXPECT_TRUE(test::ricevuti().isEmpty());
    EXPECT_FALSE(EditorProva::ricevuta);
    test::attendi(documents::MsgScegliDocumento);
    clic(w->Command1);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(test::ricevuti().constLast().icona, Icona::Nessuna);
    EXPECT_TRUE(stampanti_->lavori().isEmpty());
}

// "Stampa" prints the chosen note by its key: a supplier's number with
// letters is a number like any other, a blank one is refused.
TEST_F(ElencoBolleFornitori, StampaPrintsTheChosenNoteOnlyWithANumber)
{
    ord15 *w = elenca(selezione());
    ASSERT_TRUE(w);
    scegliRiga(w, 3);
    test::attendi(documents::MsgScegliDocumento);
    clic(w->Command1);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(stampanti_->lavori().isEmpty());

    const qsizetype detti = test::ricevuti().size();
    scegliRiga(w, 1);
    // Whatever the print says of itself, it is no refusal of the choice.
    test::attendi(QString());
    clic(w->Command1);
    const QList<Messaggio> dopo = test::ricevuti().mid(detti);
    for (const Messaggio &m : dopo)
        EXPECT_NE(m.testo, documents::MsgScegliDocumento);
    EXPECT_TRUE(!stampanti_->lavori().isEmpty() || dopo.size() == 1);
}

TEST_F(ElencoBolleFornitori, WithoutTheEditorGestioneStaysDisabled)
{
    registro().togli(so("ord02b"));
    ord15 *w = elenca(selezione());
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->Command4->isEnabled());
    scegliRiga(w, 3);
    invio(w);
    doppioClic(w, 3);
    EXPECT_TRUE(test::ricevuti().isEmpty());
    EXPECT_FALSE(eAperta(so("ord02b")));
}

// The selection dialog opens the list on what it selects, and "Uscita" or
// Esc bring it back, whoever opened the list.
TEST_F(ElencoBolleFornitori, TheSelectionDialogOpensTheListAndUscitaAndEscBringItBack)
{
    const std::function<void(ord15 *)> uscite[] = {
        [](ord15 *w) { clic(w->Command3); },
        [](ord15 *w) {
            w->flex1->setFocus();
            QTest::keyClick(w->flex1, Qt::Key_Escape);
        },
    };
    for (const auto &esci : uscite) {
        auto *dialogo = registro().mostra<ord14>();
        ASSERT_TRUE(dialogo);
        clic(dialogo->Command1);
        auto *w = qobject_cast<ord15 *>(registro().aperta(ord15::nome));
        ASSERT_TRUE(w);
        EXPECT_EQ(registro().apertaDa(ord15::nome), dialogo);
        EXPECT_EQ(w->selezione().lato, documents::Lato::Acquisto);
        EXPECT_EQ(numeri(w), (QList<int>{1, 2, 3, 4}));
        esci(w);
        QCoreApplication::processEvents();
        eliminaChiuse();
        EXPECT_FALSE(eAperta(ord15::nome));
        EXPECT_TRUE(eAperta(ord14::nome));
        registro().chiudi(ord14::nome);
        eliminaChiuse();

        // Opened by another window, it still leads to the dialog.
        auto *solo = elenca(selezione());
        ASSERT_TRUE(solo);
        esci(solo);
        QCoreApplication::processEvents();
        eliminaChiuse();
        EXPECT_FALSE(eAperta(ord15::nome));
        EXPECT_TRUE(eAperta(ord14::nome));
        registro().chiudi(ord14::nome);
        eliminaChiuse();
    }
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

} // namespace prova_ord15
