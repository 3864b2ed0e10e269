// The supplier delivery-note editor ord02b driven as a user drives it: the
// note loaded by its key or by the supplier's number and date within the
// company, its header, lines and totals, the session left as it was; no
// row made without a note; the supplier box, F4 and the delivery date as
// in the order editor; an invoiced note's header kept; "Cancella Bolla"
// with its question, its refusal of an invoiced note and the list of notes
// opening after; the windows it opens by their registered names; the
// totals following a line changed elsewhere.

#include "tables/finestre_prova.h"

#include "admin/comandi.h"
#include "core/elenco.h"
#include "core/formato.h"
#include "core/griglia_righe.h"
#include "core/tasti.h"
#include "documents/selezione.h"
#include "purchases/delivery/ord02b.h"
#include "purchases/orders/ordine_fornitore.h"
#include "suppliers/scheda_fornitore.h"

#include <QLabel>
#include <QPushButton>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::purchases::delivery;
using namespace vesk::purchases::orders;
using documents::ChiaveDocumento;

namespace {

QString sv(const char *t) { return QString::fromUtf8(t); }

using ElencoProva = FinestraRicevente<documents::SelezioneDocumenti>;
using ControfatturaProva = FinestraRicevente<ChiaveDocumento>;
using RigaProva = FinestraRicevente<RigaOrdineFornitore>;
using SchedaProva = FinestraRicevente<suppliers::CodiceFornitore>;

class EditorBolleFornitori : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = 2025;
        contesto().listino_corrente = sv("L9");
        ElencoProva::ricevuta.reset();
        ControfatturaProva::ricevuta.reset();
        RigaProva::ricevuta.reset();
        SchedaProva::ricevuta.reset();
        registro().registra(sv("ord15"), [] { return new ElencoProva; });
        registro().registra(sv("for01"), [] { return new SchedaProva; });
        for (int codice : {5, 6})
            inserisci(sv("fornitori"), {{sv("codfornitore"), codice},
                                        {sv("dscfornitore"), codice == 5 ? sv("ROSSI SPA") : sv("VERDI SRL")},
                                        {sv("indirizzo"), sv("VIA ROMA 1")}, {sv("cap"), sv("10100")},
                                        {sv("citta"), sv("TORINO")}, {sv("piva"), sv("01234567897")},
                                        {sv("codlif"), sv("F1")}});
    }

    void TearDown() override
    {
        registro().chiudiTutte();
        eliminaChiuse();
        FinestreTabelle::TearDown();
    }

    static ord02b *editor(qint64 numero)
    {
        auto *w = registro().mostra<ord02b>(nullptr, ChiaveDocumento{1, 2026, numero});
        EXPECT_TRUE(w);
        return w;
    }

    static void invio(QLineEdit *box)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
    }

    void bolla(qint64 numero, const char *fl2ts = "B", data::Values altro = {}, int societa = 1)
    {
        data::Values v{{sv("codutente"), societa}, {sv("anno"), 2026}, {sv("numero"), numero},
                       {sv("dataor"), sv("2026-03-10")}, {sv("dataco"), sv("2026-04-01")}, {sv("codfor"), 5},
                       {sv("dscfornitore"), sv("ROSSI VECCHIA")}, {sv("rifor"), sv("RIF 9")},
                       {sv("tipodoc"), sv("DDTACQ")}, {sv("fl2ts"), sv(fl2ts)},
                       {sv("fl1ts"), sv(*fl2ts == 'O' ? " " : "E")}, {sv("numbol"), sv("B-12")},
                       {sv("datbol"), sv("2026-03-15")}};
        for (const auto &[campo, valore] : altro) {
            bool trovato = false;
            for (auto &x : v)
                if (x.first == campo) {
                    x.second = valore;
                    trovato = true;
                }
            if (!trovato)
                v.append({campo, valore});
        }
        inserisci(sv("testao"), v);
    }

    void rigaBolla(qint64 numero, int bns, const QVariant &quantita, const QVariant &quanci)
    {
        inserisci(sv("ordini"), {{sv("codutente"), 1}, {sv("bannoc"), 2026}, {sv("bnumer"), numero}, {sv("bns"), bns},
                                 {sv("tipmov"), sv("AR")}, {sv("articoli"), QString(sv("ART") + QString::number(bns))},
                                 {sv("quantita"), quantita}, {sv("quanci"), quanci}});
    }

    std::optional<data::Row> testata(qint64 numero) { return riga(sv("testao"), sv("numero"), numero); }

    static bool visibile(const QWidget *w) { return w->isVisibleTo(w->window()); }
};

// The note by its key: the header from the note and the supplier's card,
// the note's number and date shown, no invoice boxes, the lines and the
// totals in whole units; the session keeps its year, supplier and list.
TEST_F(EditorBolleFornitori, TheNoteLoadsByItsKeyAndTheSessionStaysAsItWas)
{
    bolla(7);
    rigaBolla(7, 1, 2.5, 2);
    rigaBolla(7, 2, 3.25, QVariant());
    bolla(7, "B", {{sv("numbol"), sv("ALTRA")}}, 2);
    ord02b *w = editor(7);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), sv("Gestione Bolle Fornitori "));
    EXPECT_TRUE(w->caricata());
    EXPECT_TRUE(w->movimenta());
    EXPECT_EQ(w->numbolw->text(), sv("B-12"));
    EXPECT_EQ(w->datbolw->text(), sv("15/03/2026"));
    EXPECT_TRUE(visibile(w->numbolw));
    EXPECT_FALSE(visibile(w->numfaw));
    EXPECT_FALSE(visibile(w->datfaw));
    EXPECT_EQ(w->numerw->text(), sv("7"));
    EXPECT_EQ(w->dataw->text(), sv("10/03/2026"));
    EXPECT_EQ(w->datacow->text(), sv("01/04/2026"));
    EXPECT_EQ(w->riforw->text(), sv("RIF 9"));
    EXPECT_EQ(w->codforw->text(), sv("5"));
    EXPECT_EQ(w->desforw->text(), sv("ROSSI SPA"));
    EXPECT_EQ(w->cittaw->text(), sv("TORINO"));
    EXPECT_EQ(w->listino(), sv("F1"));
    EXPECT_EQ(w->flex1->righe(), 2);
    EXPECT_EQ(w->totcow->text(), sv("6"));
    EXPECT_EQ(w->qcow->text(), sv("2"));
    for (QPushButton *b : {w->Command6, w->Command4})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    // The line window and the invoice open on the note.
    EXPECT_TRUE(w->Command5->isEnabled());
    EXPECT_TRUE(w->Command3->isEnabled());
    EXPECT_EQ(contesto().anno_lavoro, 2025);
    EXPECT_EQ(contesto().codice_fornitore, 0);
    EXPECT_EQ(contesto().listino_corrente.trimmed(), sv("L9"));

    // An invoiced note shows its invoice.
    w->close();
    eliminaChiuse();
    bolla(8, "F", {{sv("numfa"), 44}, {sv("datafa"), sv("2026-04-30")}});
    w = editor(8);
    ASSERT_TRUE(w);
    EXPECT_TRUE(visibile(w->numfaw));
    EXPECT_EQ(w->numfaw->text(), sv("44"));
    EXPECT_EQ(w->datfaw->text(), sv("30/04/2026"));
    EXPECT_TRUE(w->totcow->text().isEmpty());
    EXPECT_TRUE(w->qcow->text().isEmpty());
}

// The supplier's number and date find the note within the session's
// company, blank padding not counting; another company's note is not
// this one's.
TEST_F(EditorBolleFornitori, TheSuppliersNumberAndDateFindTheNoteWithinTheCompany)
{
    bolla(7);
    bolla(9, "B", {{sv("numbol"), sv("Z-1")}}, 2);
    auto *w = registro().mostra<ord02b>(nullptr, BollaDelFornitore{0, sv("B-12      "), QDate(2026, 3, 15)});
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->caricata());
    EXPECT_EQ(w->chiave(), (ChiaveDocumento{1, 2026, 7}));
    w->close();
    eliminaChiuse();

    w = registro().mostra<ord02b>(nullptr, BollaDelFornitore{0, sv("Z-1"), QDate(2026, 3, 15)});
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->caricata());
}

// Without a note on file (none, or an order never received) the editor
// shows today's date, keeps its boxes and buttons shut and writes nothing.
TEST_F(EditorBolleFornitori, WithoutANoteNothingIsSavedOrOpened)
{
    bolla(3, "O", {{sv("numbol"), QString()}, {sv("datbol"), QVariant()}});
    for (qint64 numero : {99, 3}) {
        SCOPED_TRACE(numero);
        ord02b *w = editor(numero);
        ASSERT_TRUE(w);
        EXPECT_FALSE(w->caricata());
        EXPECT_EQ(w->datacow->text(), dataBreve(QDate::currentDate()));
        for (QPushButton *b : {w->Command3, w->Command4, w->Command5, w->Command6})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        for (QLineEdit *b : {w->codforw, w->desforw, w->riforw, w->datacow})
            EXPECT_TRUE(b->isReadOnly()) << b->objectName().toStdString();
        invio(w->codforw);
        invio(w->riforw);
        invio(w->datacow);
        EXPECT_EQ(righe(sv("testao")), 1);
        EXPECT_EQ(testata(3)->text(sv("rifor")), sv("RIF 9"));
        w->close();
        eliminaChiuse();
    }
}

// The supplier's code is read from the box, checked and saved as in the
// order editor; F4 opens the card of a supplier on file only.
TEST_F(EditorBolleFornitori, TheSupplierBoxReadsTheTypedCode)
{
    bolla(7);
    struct Caso {
        const char *codice;
        QString messaggio;     // empty: saved
    };
    const Caso casi[] = {
        {"404", MsgFornitoreInesistente},
        {"6x", documents::MsgCodiceFornitoreErrato},
        {"6", QString()},
    };
    ord02b *w = editor(7);
    ASSERT_TRUE(w);
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.codice);
        scrivi(w->codforw, sv(c.codice));
        if (!c.messaggio.isEmpty())
            test::attendi(c.messaggio);
        invio(w->codforw);
        EXPECT_TRUE(test::mancanti().isEmpty());
    }
    EXPECT_EQ(w->desforw->text(), sv("VERDI SRL"));
    EXPECT_EQ(w->focusWidget(), w->desforw);
    EXPECT_EQ(testata(7)->integer(sv("codfor")), 6);
    EXPECT_EQ(testata(7)->text(sv("dscfornitore")), sv("VERDI SRL"));
    // The note keeps its type, number, date and status.
    EXPECT_EQ(testata(7)->text(sv("tipodoc")).trimmed(), sv("DDTACQ"));
    EXPECT_EQ(testata(7)->text(sv("numbol")), sv("B-12"));
    EXPECT_EQ(testata(7)->text(sv("fl2ts")), sv("B"));

    for (const char *codice : {"404", "abc", "5"}) {
        scrivi(w->codforw, sv(codice));
        QTest::keyClick(w->codforw, Qt::Key_F4);
    }
    ASSERT_TRUE(SchedaProva::ricevuta);
    EXPECT_EQ(SchedaProva::ricevuta->codice, 5);
}

// F3 opens the supplier picker for this editor: its choice fills the
// supplier's boxes and saves nothing; the next Enter saves it.
TEST_F(EditorBolleFornitori, ThePickersChoiceIsSavedByTheNextEnter)
{
    registro().registra(sv("Ord01b"), [] { return new RigaProva; });
    bolla(7, "B", {{sv("codfor"), 6}, {sv("dscfornitore"), sv("VERDI SRL")}});
    ord02b *w = editor(7);
    ASSERT_TRUE(w);
    w->activateWindow();
    w->codforw->setFocus();
    QTest::keyClick(w->codforw, Qt::Key_F3);
    auto *fornitori = qobject_cast<FinestraElenco *>(registro().aperta(sv("for04")));
    ASSERT_TRUE(fornitori);
    EXPECT_EQ(registro().apertaDa(sv("for04")), w);
    QTableView *g = fornitori->griglia();
    ASSERT_GE(g->model()->rowCount(), 1);
    g->setFocus();
    g->setCurrentIndex(g->model()->index(0, 1));
    QTest::keyClick(g, Qt::Key_Return);
    eliminaChiuse();
    EXPECT_EQ(w->codforw->text(), sv("5"));
    EXPECT_EQ(w->desforw->text(), sv("ROSSI SPA"));
    EXPECT_EQ(testata(7)->integer(sv("codfor")), 6);
    invio(w->desforw);
    EXPECT_EQ(testata(7)->integer(sv("codfor")), 5);
    EXPECT_EQ(testata(7)->text(sv("dscfornitore")), sv("ROSSI SPA"));
    EXPECT_EQ(w->focusWidget(), w->Command5);
}

// The delivery date must be there and be a date; an invoiced note's
// header stays as it is.
TEST_F(EditorBolleFornitori, TheHeaderIsCheckedAndAnInvoicedNoteKeptAsItIs)
{
    bolla(7);
    const std::pair<const char *, QString> casi[] = {{"", MsgDataConsegnaMancante},
                                                     {"31/02/2026", MessaggioDataNonCorretta}};
    ord02b *w = editor(7);
    ASSERT_TRUE(w);
    for (const auto &[data, messaggio] : casi) {
        SCOPED_TRACE(data);
        scrivi(w->datacow, sv(data));
        test::attendi(messaggio);
        invio(w->datacow);
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(w->focusWidget(), w->datacow);
        EXPECT_EQ(testata(7)->text(sv("dataco")), sv("2026-04-01"));
    }
    scrivi(w->datacow, sv("02/05/2026"));
    invio(w->datacow);
    EXPECT_EQ(testata(7)->text(sv("dataco")), sv("2026-05-02"));
    EXPECT_EQ(w->focusWidget(), w->codforw);
    w->close();
    eliminaChiuse();

    bolla(8, "F");
    w = editor(8);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->riforw->isReadOnly());
    scrivi(w->riforw, sv("ALTRO"));
    invio(w->riforw);
    EXPECT_EQ(testata(8)->text(sv("rifor")), sv("RIF 9"));
}

// "Cancella Bolla": the question with its title, error icon and No first;
// an invoiced note refused in the note's words; Yes turns the note back
// into an open order, closes the editor and opens the list of notes.
TEST_F(EditorBolleFornitori, CancellingTheNoteAsksThenRevertsItAndShowsTheList)
{
    bolla(7);
    bolla(8, "F");
    rigaBolla(7, 1, 2, 2);
    ord02b *w = editor(8);
    ASSERT_TRUE(w);
    test::attendi(DomandaCancellaBolla, Risposta::Si);
    test::attendi(MsgBollaFatturata);
    clic(w->Command6);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(testata(8)->text(sv("fl2ts")), sv("F"));
    EXPECT_TRUE(eAperta(sv("ord02b")));
    w->close();
    eliminaChiuse();
    registro().chiudi(sv("ord15"));
    ElencoProva::ricevuta.reset();

    w = editor(7);
    ASSERT_TRUE(w);
    test::attendi(DomandaCancellaBolla, Risposta::No);
    clic(w->Command6);
    const Messaggio &domanda = test::ricevuti().last();
    EXPECT_EQ(domanda.titolo, TitoloCancellaBolla);
    EXPECT_EQ(domanda.icona, Icona::Errore);
    EXPECT_EQ(domanda.predefinita, Risposta::No);
    EXPECT_EQ(testata(7)->text(sv("fl2ts")), sv("B"));

    test::attendi(DomandaCancellaBolla, Risposta::Si);
    clic(w->Command6);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(sv("ord02b")));
    const data::Row t = *testata(7);
    EXPECT_EQ(t.text(sv("fl2ts")), sv("O"));
    EXPECT_EQ(t.text(sv("numbol")), QString());
    EXPECT_TRUE(t.isNull(sv("datbol")));
    EXPECT_EQ(righe(sv("ordini")), 1);
    ASSERT_TRUE(ElencoProva::ricevuta);
    EXPECT_EQ(ElencoProva::ricevuta->stato, sv("B"));
    EXPECT_EQ(ElencoProva::ricevuta->anno, 2026);
    EXPECT_EQ(ElencoProva::ricevuta->lato, documents::Lato::Acquisto);
}

// The supplier's address reads as in the order editor and the card:
// "Indirizzo", then the street, the postcode and the town, on one row.
TEST_F(EditorBolleFornitori, TheAddressRowReadsStreetPostcodeTown)
{
    bolla(7);
    ord02b *w = editor(7);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->capw->text(), sv("10100"));
    const auto x = [w](const QWidget *c) { return c->mapTo(w, QPoint()).x(); };
    const auto y = [w](const QWidget *c) { return c->mapTo(w, QPoint()).y(); };
    EXPECT_LT(x(w->indirw), x(w->capw));
    EXPECT_LT(x(w->capw), x(w->cittaw));
    EXPECT_EQ(y(w->indirw), y(w->cittaw));
    const QLabel *etichetta = nullptr;
    for (const QLabel *l : w->findChildren<QLabel *>())
        if (l->text() == sv("Indirizzo"))
            etichetta = l;
    ASSERT_TRUE(etichetta);
    EXPECT_EQ(etichetta->buddy(), w->indirw);
}

// The line window and the invoice open on the note by their registered
// names; a line stored elsewhere brings the grid and totals up to date.
TEST_F(EditorBolleFornitori, TheLineAndInvoiceWindowsOpenOnTheNote)
{
    registro().registra(sv("Ord01b"), [] { return new RigaProva; });
    registro().registra(sv("ord04a"), [] { return new ControfatturaProva; });
    bolla(7);
    rigaBolla(7, 4, 1, 1);
    ord02b *w = editor(7);
    ASSERT_TRUE(w);
    clic(w->Command3);
    ASSERT_TRUE(ControfatturaProva::ricevuta);
    EXPECT_EQ(*ControfatturaProva::ricevuta, (ChiaveDocumento{1, 2026, 7}));
    clic(w->Command5);
    ASSERT_TRUE(RigaProva::ricevuta);
    EXPECT_EQ(RigaProva::ricevuta->riga, 0);
    EXPECT_EQ(RigaProva::ricevuta->ordine, (ChiaveDocumento{1, 2026, 7}));
    w->apriRiga(0);
    EXPECT_EQ(RigaProva::ricevuta->riga, 4);
    EXPECT_EQ(RigaProva::ricevuta->articolo, sv("ART4"));

    {
        data::Transaction tx(db);
        rigaBolla(7, 5, 1234567, 0.5);
        ASSERT_TRUE(tx.commit().ok());
    }
    avvisiConsegnati();
    EXPECT_EQ(w->flex1->righe(), 2);
    EXPECT_EQ(w->totcow->text(), sv("1.234.568"));
    EXPECT_EQ(w->qcow->text(), sv("2"));
}

// Closing the editor in any way shows the list of notes.
TEST_F(EditorBolleFornitori, EveryCloseShowsTheListOfNotes)
{
    bolla(7);
    ord02b *w = editor(7);
    ASSERT_TRUE(w);
    clic(w->Command2);
    eliminaChiuse();
    EXPECT_TRUE(eAperta(sv("ord15")));
    registro().chiudi(sv("ord15"));
    ElencoProva::ricevuta.reset();
    w = editor(7);
    ASSERT_TRUE(w);
    w->close();
    eliminaChiuse();
    EXPECT_TRUE(ElencoProva::ricevuta.has_value());
}

// Without a company the editor does not open, and says why.
TEST_F(EditorBolleFornitori, WithoutACompanyTheEditorRefusesToOpen)
{
    contesto().codice_societa = 0;
    test::attendi(MsgSocietaNonSelezionata);
    EXPECT_FALSE(registro().mostra<ord02b>(nullptr, ChiaveDocumento{0, 2026, 7}));
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
}

} // namespace
