// The supplier-order list ord05, driven as a user drives it: the orders of
// the selection handed over (company, year and status always, then dates,
// numbers and supplier; any document type) in number order; "Gestione ",
// Enter and a double click opening the editor on the chosen order, and
// "Stampa" the print window on it, each refusing with no order chosen; a
// save of the orders read again on the same row; every way of closing it
// bringing back the selection dialog.

#include "tables/finestre_prova.h"

#include "documents/elenco_documenti.h"
#include "documents/selezione.h"
#include "purchases/orders/apertura_ordini.h"
#include "purchases/orders/ord03.h"
#include "purchases/orders/ord05.h"
#include "purchases/orders/prt15.h"

#include <QPushButton>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::purchases::orders;

namespace {

QString so(const char *t) { return QString::fromUtf8(t); }

using EditorProva = FinestraRicevente<AperturaOrdineFornitore>;

class ElencoOrdiniFornitori : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = 2026;
        EditorProva::ricevuta.reset();
        data::Transaction tx(db);
        // Five orders of the year and company, and rows that must never
        // show: another year, another company.
        ordine(1, 2026, 1, "2026-01-10", 44, "O", "ORDFOR");
        ordine(1, 2026, 2, "2026-02-10", 45, "O", "ORDFOR");
        ordine(1, 2026, 3, "2026-03-10", 44, "O", "DDTACQ");
        ordine(1, 2026, 4, "2026-04-10", 44, "B", "DDTACQ");
        ordine(1, 2026, 5, "2026-05-10", 45, "F", "FATTACQIMM");
        ordine(1, 2026, 6, "2026-06-10", 44, "O", "ORDFOR");
        ordine(1, 2025, 7, "2025-03-10", 44, "O", "ORDFOR");
        ordine(2, 2026, 8, "2026-03-10", 44, "O", "ORDFOR");
        ASSERT_TRUE(tx.commit().ok());
    }

    void ordine(int societa, int anno, int numero, const char *data, qint64 fornitore, const char *stato,
                const char *tipo)
    {
        inserisci(so("testao"), {{so("codutente"), societa}, {so("anno"), anno}, {so("numero"), numero},
                                 {so("dataor"), so(data)}, {so("codfor"), fornitore},
                                 {so("dscfornitore"), so(fornitore == 44 ? "FORNITORE SPA" : "ZETA SRL")},
                                 {so("fl2ts"), so(stato)}, {so("tipodoc"), so(tipo)}});
    }

    static documents::SelezioneDocumenti selezione(const std::function<void(documents::SelezioneDocumenti &)> &cambia = {})
    {
        documents::SelezioneDocumenti s;
        s.lato = documents::Lato::Acquisto;
        s.societa = 1;
        s.anno = 2026;
        s.tipo = so("ORDFOR");
        s.stato = so("O");
        if (cambia)
            cambia(s);
        return s;
    }

    static ord05 *elenca(const documents::SelezioneDocumenti &s, QWidget *apertaDa = nullptr)
    {
        auto *w = registro().mostra<ord05>(apertaDa, s);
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

    static void scegliRiga(ord05 *w, int riga) { w->flex1->setCurrentIndex(w->flex1->model()->index(riga, 0)); }
};

TEST_F(ElencoOrdiniFornitori, ListsTheSelectionOfTheCompanyYearAndStatusInNumberOrder)
{
    using S = documents::SelezioneDocumenti;
    struct Caso {
        const char *nome;
        std::function<void(S &)> cambia;
        QList<int> numeri;
    };
    // The type chosen in the dialog does not narrow the list.
    const Caso casi[] = {
        {"aperti", {}, {1, 2, 3, 6}},
        {"bollettati", [](S &s) { s.stato = so("B"); }, {4}},
        {"fatturati", [](S &s) { s.stato = so("F"); }, {5}},
        {"dalla data", [](S &s) { s.dal = QDate(2026, 2, 1); }, {2, 3, 6}},
        {"alla data", [](S &s) { s.al = QDate(2026, 3, 10); }, {1, 2, 3}},
        {"dal numero", [](S &s) { s.numeroDal = 3; }, {3, 6}},
        {"al numero", [](S &s) { s.numeroAl = 2; }, {1, 2}},
        {"fornitore", [](S &s) { s.cliente = 44; }, {1, 3, 6}},
        {"tutto insieme",
         [](S &s) {
             s.dal = QDate(2026, 1, 1);
             s.al = QDate(2026, 12, 31);
             s.numeroDal = 2;
             s.numeroAl = 6;
             s.cliente = 44;
         },
         {3, 6}},
        {"un altro anno", [](S &s) { s.anno = 2025; }, {7}},
        {"nessun ordine", [](S &s) { s.anno = 2024; }, {}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ord05 *w = elenca(selezione(c.cambia));
        ASSERT_TRUE(w);
        EXPECT_EQ(numeri(w), c.numeri);
        registro().chiudi(ord05::nome);
        eliminaChiuse();
    }
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

TEST_F(ElencoOrdiniFornitori, OpensTheEditorAndThePrintOnTheChosenOrder)
{
    registro().registra(so("ord02"), [] { return new EditorProva; });
    ord05 *w = elenca(selezione());
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), so("Gestione Ordini a Fornitori"));
    EXPECT_EQ(w->Command4->text(), so("Gestione "));
    EXPECT_EQ(w->Command1->text(), so("Stampa"));
    ASSERT_TRUE(w->Command4->isEnabled());
    ASSERT_TRUE(w->Command1->isEnabled());
    // No order chosen: the message, nothing opens.
    const std::pair<QPushButton *, QString> rifiuti[] = {
        {w->Command4, so("Attenzione!    Devi prima selezionere un Ordine")},
        {w->Command1, documents::MsgScegliDocumento}};
    for (const auto &[pulsante, testo] : rifiuti) {
        test::attendi(testo);
        clic(pulsante);
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(test::ricevuti().constLast().icona, Icona::Nessuna);
    }
    EXPECT_FALSE(EditorProva::ricevuta);
    EXPECT_FALSE(eAperta(prt15::nome));

    scegliRiga(w, 2);
    clic(w->Command4);
    ASSERT_TRUE(EditorProva::ricevuta);
    EXPECT_EQ(EditorProva::ricevuta->chiave, (documents::ChiaveDocumento{1, 2026, 3}));
    EXPECT_FALSE(EditorProva::ricevuta->nuovo);
    EXPECT_EQ(registro().apertaDa(so("ord02")), w);
    EXPECT_TRUE(eAperta(ord05::nome));

    clic(w->Command1);
    auto *stampa = qobject_cast<prt15 *>(registro().aperta(prt15::nome));
    ASSERT_TRUE(stampa);
    EXPECT_EQ(stampa->ninizw->text(), so("3"));
    EXPECT_EQ(stampa->Nfiniw->text(), so("3"));
    EXPECT_EQ(stampa->Annow->text(), so("2026"));
    EXPECT_EQ(registro().apertaDa(prt15::nome), w);

    // Enter and a double click open the editor on their row.
    registro().chiudi(so("ord02"));
    EditorProva::ricevuta.reset();
    scegliRiga(w, 1);
    w->flex1->setFocus();
    QTest::keyClick(w->flex1, Qt::Key_Return);
    ASSERT_TRUE(EditorProva::ricevuta);
    EXPECT_EQ(EditorProva::ricevuta->chiave.numero, 2);
    registro().chiudi(so("ord02"));
    EditorProva::ricevuta.reset();
    const QPoint punto = w->flex1->visualRect(w->flex1->model()->index(3, 1)).center();
    QTest::mouseClick(w->flex1->viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseDClick(w->flex1->viewport(), Qt::LeftButton, {}, punto);
    ASSERT_TRUE(EditorProva::ricevuta);
    EXPECT_EQ(EditorProva::ricevuta->chiave.numero, 6);
}

TEST_F(ElencoOrdiniFornitori, WithoutTheEditorGestioneStaysDisabled)
{
    registro().togli(so("ord02"));
    ord05 *w = elenca(selezione());
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->Command4->isEnabled());
    scegliRiga(w, 0);
    w->flex1->setFocus();
    QTest::keyClick(w->flex1, Qt::Key_Return);
    EXPECT_TRUE(test::ricevuti().isEmpty());
    EXPECT_FALSE(eAperta(so("ord02")));
}

TEST_F(ElencoOrdiniFornitori, FollowsASaveKeepingTheCurrentOrder)
{
    ord05 *w = elenca(selezione());
    ASSERT_TRUE(w);
    scegliRiga(w, 2);
    {
        data::Transaction tx(db);
        ASSERT_TRUE(db.remove(so("testao"), {{so("codutente"), 1}, {so("anno"), 2026}, {so("numero"), 1}}).ok());
        ASSERT_TRUE(tx.commit().ok());
    }
    avvisiConsegnati();
    EXPECT_EQ(numeri(w), (QList<int>{2, 3, 6}));
    ASSERT_TRUE(w->documentoScelto());
    EXPECT_EQ(w->documentoScelto()->numero, 3);
    {
        data::Transaction tx(db);
        ordine(1, 2026, 9, "2026-07-01", 45, "O", "ORDFOR");
        // Received: it leaves the open orders.
        ASSERT_TRUE(db.update(so("testao"), {{so("fl2ts"), so("B")}},
                              {{so("codutente"), 1}, {so("anno"), 2026}, {so("numero"), 2}})
                        .ok());
        ASSERT_TRUE(tx.commit().ok());
    }
    avvisiConsegnati();
    EXPECT_EQ(numeri(w), (QList<int>{3, 6, 9}));
    EXPECT_EQ(w->documentoScelto()->numero, 3);
}

// "Uscita", Esc in the grid and the close box all close the list and bring
// back the selection dialog.
TEST_F(ElencoOrdiniFornitori, EveryCloseBringsBackTheSelectionDialog)
{
    const std::function<void(ord05 *)> chiusure[] = {
        [](ord05 *w) { clic(w->Command3); },
        [](ord05 *w) {
            w->flex1->setFocus();
            QTest::keyClick(w->flex1, Qt::Key_Escape);
        },
        [](ord05 *w) { w->close(); },
    };
    for (const auto &chiudi : chiusure) {
        auto *dialogo = registro().mostra<ord03>();
        ASSERT_TRUE(dialogo);
        clic(dialogo->Command1);
        auto *w = qobject_cast<ord05 *>(registro().aperta(ord05::nome));
        ASSERT_TRUE(w);
        EXPECT_EQ(registro().apertaDa(ord05::nome), dialogo);
        w->activateWindow();
        QCoreApplication::processEvents();
        chiudi(w);
        QCoreApplication::processEvents();
        eliminaChiuse();
        EXPECT_FALSE(eAperta(ord05::nome));
        EXPECT_EQ(QApplication::activeWindow(), dialogo);
        registro().chiudi(ord03::nome);
        eliminaChiuse();
    }
}

} // namespace
