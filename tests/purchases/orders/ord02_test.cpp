// The supplier-order editor ord02 driven as a user drives it: a new order
// dated by its year and created under the opener's number at its first
// save, the series never lowered, the supplier taken from its typed code
// (unknown codes, letters, F4), the delivery date checked, orders loaded
// in each status, the quantity totals, the deletion and the confirmation
// of the quantities, the windows it opens by their registered names, and
// the order list opening again whenever it closes.

#include "tables/finestre_prova.h"

#include "admin/comandi.h"
#include "core/elenco.h"
#include "core/formato.h"
#include "core/griglia_righe.h"
#include "core/righe_griglia.h"
#include "documents/selezione.h"
#include "purchases/orders/ord02.h"
#include "purchases/orders/ordine_fornitore.h"
#include "suppliers/scheda_fornitore.h"

#include <QLabel>
#include <QPushButton>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::purchases::orders;
using documents::ChiaveDocumento;

namespace {

QString sv(const char *t) { return QString::fromUtf8(t); }

using ElencoProva = FinestraRicevente<documents::SelezioneDocumenti>;
using ConversioneProva = FinestraRicevente<ChiaveDocumento>;
using RigaProva = FinestraRicevente<RigaOrdineFornitore>;
using SchedaProva = FinestraRicevente<suppliers::CodiceFornitore>;
using StampaProva = FinestraRicevente<AperturaStampaOrdini>;

class EditorOrdiniFornitori : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = Anno;
        ElencoProva::ricevuta.reset();
        ConversioneProva::ricevuta.reset();
        RigaProva::ricevuta.reset();
        SchedaProva::ricevuta.reset();
        StampaProva::ricevuta.reset();
        registro().registra(sv("ord05"), [] { return new ElencoProva; });
        registro().registra(sv("for01"), [] { return new SchedaProva; });
        ASSERT_TRUE(db.exec(sv("DELETE FROM numeri WHERE tipo = 'OF'")).ok());
        inserisci(sv("numeri"), {{sv("codutente"), 1}, {sv("tipo"), sv("OF")}, {sv("anno"), Anno}, {sv("ultnum"), 10}});
        inserisci(sv("fornitori"), {{sv("codfornitore"), 5}, {sv("dscfornitore"), sv("ROSSI SPA")},
                                    {sv("indirizzo"), sv("VIA ROMA 1")}, {sv("cap"), sv("10100")},
                                    {sv("citta"), sv("TORINO")}, {sv("piva"), sv("01234567897")},
                                    {sv("codlif"), sv("F1")}});
    }

    static inline const int Anno = QDate::currentDate().year();

    static ord02 *editor(qint64 numero, bool nuovo = false, int anno = Anno)
    {
        auto *w = registro().mostra<ord02>(
            nullptr, AperturaOrdineFornitore{{1, anno, numero}, nuovo ? sv("ORDFOR") : QString(), nuovo ? sv("OF") : QString(), nuovo});
        EXPECT_TRUE(w);
        return w;
    }

    static void invio(QLineEdit *box)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
    }

    void ordine(qint64 numero, const char *fl2ts = "O", const char *fl1ts = " ", data::Values altro = {})
    {
        altro.prepend({sv("codutente"), 1});
        altro.append({{sv("anno"), Anno}, {sv("numero"), numero}, {sv("dataor"), sv("2026-03-10")},
                      {sv("dataco"), sv("2026-04-01")}, {sv("codfor"), 5}, {sv("dscfornitore"), sv("ROSSI VECCHIA")},
                      {sv("rifor"), sv("RIF 9")}, {sv("tipodoc"), sv("ORDFOR")}, {sv("fl2ts"), sv(fl2ts)},
                      {sv("fl1ts"), sv(fl1ts)}});
        inserisci(sv("testao"), altro);
    }

    void rigaOrdine(qint64 numero, int bns, const QVariant &quantita, const QVariant &quanci, const QVariant &colli = 0)
    {
        inserisci(sv("ordini"), {{sv("codutente"), 1}, {sv("bannoc"), Anno}, {sv("bnumer"), numero}, {sv("bns"), bns},
                                 {sv("tipmov"), sv("AR")}, {sv("articoli"), QString(sv("ART") + QString::number(bns))},
                                 {sv("quantita"), quantita}, {sv("quanci"), quanci}, {sv("colli"), colli}});
    }

    qint64 ultimo()
    {
        auto r = db.first(sv("SELECT ultnum FROM numeri WHERE codutente = 1 AND tipo = 'OF' AND anno = ?"), {Anno});
        return r.ok() && r->has_value() ? (**r).integer(sv("ultnum")) : -1;
    }

    std::optional<data::Row> testata(qint64 numero) { return riga(sv("testao"), sv("numero"), numero); }

    static bool visibile(const QWidget *w) { return w->isVisibleTo(w->window()); }

    // Whether the label of `box` shows.
    static bool etichettaVisibile(const ord02 *w, const QWidget *box)
    {
        for (const QLabel *l : w->findChildren<QLabel *>())
            if (l->buddy() == box)
                return l->isVisibleTo(w);
        return false;
    }
};

// A new order shows its number and the default dates of its year, and is
// stored only by the first Enter that confirms a supplier: then with its
// type, open status, both dates and the supplier read from the typed code.
TEST_F(EditorOrdiniFornitori, ANewOrderIsDatedByItsYearAndCreatedAtItsFirstSave)
{
    struct Caso {
        int anno;
        QDate data;
    };
    const Caso casi[] = {{Anno, QDate::currentDate()}, {Anno - 1, QDate(Anno - 1, 12, 31)}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.anno);
        ord02 *w = editor(11, true, c.anno);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), sv("Gestione Ordini a Fornitori "));
        EXPECT_EQ(w->numerw->text(), sv("11"));
        EXPECT_EQ(w->dataw->text(), dataBreve(c.data));
        EXPECT_EQ(w->datacow->text(), dataBreve(c.data));
        EXPECT_EQ(w->totcow->text(), sv("0"));
        EXPECT_EQ(w->qcow->text(), sv("0"));
        for (QPushButton *b : {w->Command1, w->Command3, w->Command4, w->Command5, w->Command6, w->Command7})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_FALSE(visibile(w->Command8));
        EXPECT_FALSE(visibile(w->numbolw));
        EXPECT_FALSE(etichettaVisibile(w, w->numbolw));

        // Enter in the reference saves nothing while no supplier is chosen.
        scrivi(w->riforw, sv("RIF A"));
        invio(w->riforw);
        EXPECT_FALSE(db.first(sv("SELECT 1 FROM testao WHERE anno = ?"), {c.anno})->has_value());
        EXPECT_EQ(w->focusWidget(), w->datacow);

        scrivi(w->codforw, sv("5"));
        invio(w->codforw);
        EXPECT_EQ(w->focusWidget(), w->desforw);
        EXPECT_EQ(w->desforw->text(), sv("ROSSI SPA"));
        EXPECT_EQ(w->indirw->text(), sv("VIA ROMA 1"));
        EXPECT_EQ(w->capw->text(), sv("10100"));
        EXPECT_EQ(w->cittaw->text(), sv("TORINO"));
        EXPECT_EQ(w->pivaw->text(), sv("01234567897"));
        EXPECT_EQ(w->listino(), sv("F1"));
        auto r = db.first(sv("SELECT * FROM testao WHERE anno = ? AND numero = 11"), {c.anno});
        ASSERT_TRUE(r.ok() && r->has_value());
        const data::Row &t = **r;
        EXPECT_EQ(t.integer(sv("codutente")), 1);
        EXPECT_EQ(t.integer(sv("codfor")), 5);
        EXPECT_EQ(t.text(sv("dscfornitore")), sv("ROSSI SPA"));
        EXPECT_EQ(t.text(sv("rifor")), sv("RIF A"));
        EXPECT_EQ(t.text(sv("dataor")), c.data.toString(Qt::ISODate));
        EXPECT_EQ(t.text(sv("dataco")), c.data.toString(Qt::ISODate));
        EXPECT_EQ(t.text(sv("tipodoc")).trimmed(), sv("ORDFOR"));
        EXPECT_EQ(t.text(sv("fl2ts")), sv("O"));
        EXPECT_FALSE(w->nuovo());
        EXPECT_TRUE(w->Command6->isEnabled());
        EXPECT_TRUE(w->Command7->isEnabled());
        // "BOLLA" opens the receipt and "Inserimento Articoli " the line
        // window, both part of the program now.
        EXPECT_TRUE(w->Command1->isEnabled());
        EXPECT_TRUE(w->Command5->isEnabled());

        // A later Enter saves the same row again.
        scrivi(w->datacow, dataBreve(QDate(c.anno, 12, 20)));
        invio(w->datacow);
        EXPECT_EQ(w->focusWidget(), w->codforw);
        auto again = db.first(sv("SELECT COUNT(*) AS n, MAX(dataco) AS d FROM testao WHERE anno = ?"), {c.anno});
        ASSERT_TRUE(again.ok() && again->has_value());
        EXPECT_EQ((**again).integer(sv("n")), 1);
        EXPECT_EQ((**again).text(sv("d")), QDate(c.anno, 12, 20).toString(Qt::ISODate));
        w->close();
        eliminaChiuse();
    }
    // The series of the year with a numerator follows the new number; the
    // year without one is left without.
    EXPECT_EQ(ultimo(), 11);
    EXPECT_EQ(db.first(sv("SELECT 1 FROM numeri WHERE tipo = 'OF' AND anno = ?"), {Anno - 1})->has_value(), false);
}

// A number below the series' last fills a hole and leaves the series; a
// number another desktop stored meanwhile is refused and nothing changes.
TEST_F(EditorOrdiniFornitori, TheSeriesIsNeverLoweredAndANumberInUseIsRefused)
{
    ord02 *w = editor(7, true);
    ASSERT_TRUE(w);
    scrivi(w->codforw, sv("5"));
    invio(w->codforw);
    ASSERT_TRUE(testata(7));
    EXPECT_EQ(ultimo(), 10);
    w->close();
    eliminaChiuse();

    w = editor(12, true);
    ASSERT_TRUE(w);
    ordine(12);
    scrivi(w->codforw, sv("5"));
    test::attendi(sv("è già in uso"));
    invio(w->codforw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(testata(12)->text(sv("dscfornitore")), sv("ROSSI VECCHIA"));
    EXPECT_EQ(ultimo(), 10);
    EXPECT_TRUE(w->nuovo());
    w->close();
    eliminaChiuse();

    // Opened as new on a number already stored, the editor does not take
    // that order for its own.
    test::attendi(numeroOrdineInUso({1, Anno, 12}));
    EXPECT_FALSE(registro().mostra<ord02>(nullptr, AperturaOrdineFornitore{{1, Anno, 12}, sv("ORDFOR"), sv("OF"), true}));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

// The supplier is the one whose code is typed: a code not on file, letters
// or a number beyond 32 bits are refused on the code box and nothing is
// stored; an empty code moves on to the name, where Enter asks for a
// supplier.
TEST_F(EditorOrdiniFornitori, TheTypedSupplierCodeIsReadAndCheckedBeforeAnySave)
{
    struct Caso {
        const char *codice;
        const char *box;
        QString messaggio;
    };
    const Caso casi[] = {
        {"404", "codforw", MsgFornitoreInesistente},
        {"5ab", "codforw", documents::MsgCodiceFornitoreErrato},
        {"-5", "codforw", documents::MsgCodiceFornitoreErrato},
        {"99999999999", "codforw", documents::MsgCodiceFornitoreErrato},
        {"", "desforw", MsgSelezionaFornitore},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.codice);
        ord02 *w = editor(11, true);
        ASSERT_TRUE(w);
        scrivi(w->codforw, sv(c.codice));
        scrivi(w->desforw, sv("ROSSI SPA"));
        test::attendi(c.messaggio);
        invio(w->findChild<QLineEdit *>(sv(c.box)));
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(w->focusWidget(), w->codforw);
        EXPECT_TRUE(eGiallo(w->codforw));
        EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
        EXPECT_EQ(righe(sv("testao")), 0);
        w->close();
        eliminaChiuse();
    }
}

// F4 in the code box opens the card of a supplier on file, handed its
// code; a code not on file opens nothing.
TEST_F(EditorOrdiniFornitori, F4OpensTheCardOfASupplierOnFileOnly)
{
    ord02 *w = editor(11, true);
    ASSERT_TRUE(w);
    for (const char *codice : {"404", "abc", "5"}) {
        scrivi(w->codforw, sv(codice));
        QTest::keyClick(w->codforw, Qt::Key_F4);
    }
    ASSERT_TRUE(SchedaProva::ricevuta);
    EXPECT_EQ(SchedaProva::ricevuta->codice, 5);
    EXPECT_EQ(righe(sv("testao")), 0);
}

// F3 opens the supplier picker for this editor: its choice fills the
// supplier's boxes and saves nothing; the next Enter saves it.
TEST_F(EditorOrdiniFornitori, ThePickersChoiceIsSavedByTheNextEnter)
{
    ord02 *w = editor(11, true);
    ASSERT_TRUE(w);
    w->activateWindow();
    w->codforw->setFocus();
    QTest::keyClick(w->codforw, Qt::Key_F3);
    auto *fornitori = qobject_cast<FinestraElenco *>(registro().aperta(sv("for04")));
    ASSERT_TRUE(fornitori);
    EXPECT_EQ(registro().apertaDa(sv("for04")), w);
    QTableView *g = fornitori->griglia();
    ASSERT_EQ(g->model()->rowCount(), 1);
    g->setFocus();
    g->setCurrentIndex(g->model()->index(0, 1));
    QTest::keyClick(g, Qt::Key_Return);
    eliminaChiuse();
    EXPECT_EQ(w->codforw->text(), sv("5"));
    EXPECT_EQ(w->desforw->text(), sv("ROSSI SPA"));
    EXPECT_EQ(w->indirw->text(), sv("VIA ROMA 1"));
    EXPECT_EQ(w->capw->text(), sv("10100"));
    EXPECT_EQ(w->cittaw->text(), sv("TORINO"));
    EXPECT_EQ(w->pivaw->text(), sv("01234567897"));
    EXPECT_EQ(righe(sv("testao")), 0);
    invio(w->desforw);
    ASSERT_TRUE(testata(11));
    EXPECT_EQ(testata(11)->integer(sv("codfor")), 5);
    EXPECT_EQ(testata(11)->text(sv("dscfornitore")), sv("ROSSI SPA"));
}

// The delivery date must be there and be a date: each refusal is told on
// the date box and nothing is stored.
TEST_F(EditorOrdiniFornitori, TheDeliveryDateIsCheckedBeforeTheSave)
{
    ordine(3);
    struct Caso {
        const char *data;
        const char *box;
        QString messaggio;
    };
    const Caso casi[] = {
        {"", "codforw", MsgDataConsegnaMancante},
        {"31/02/2026", "datacow", MessaggioDataNonCorretta},
        {"domani", "riforw", MessaggioDataNonCorretta},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.data);
        ord02 *w = editor(3);
        ASSERT_TRUE(w);
        scrivi(w->datacow, sv(c.data));
        scrivi(w->riforw, sv("NUOVO RIF"));
        test::attendi(c.messaggio);
        invio(w->findChild<QLineEdit *>(sv(c.box)));
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(w->focusWidget(), w->datacow);
        EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
        EXPECT_EQ(testata(3)->text(sv("dataco")), sv("2026-04-01"));
        EXPECT_EQ(testata(3)->text(sv("rifor")), sv("RIF 9"));
        w->close();
        eliminaChiuse();
    }
}

// An order loads in each status: the supplier's current name, the stored
// dates and reference; the delivery-note and invoice boxes and "EVASO"
// only when there is something to show; a received order's header is
// still saved but keeps its type, an invoiced one's stays as it is.
TEST_F(EditorOrdiniFornitori, AnOrderLoadsInEachStatus)
{
    ordine(1);
    ordine(2, "B", "E", {{sv("numbol"), sv("B77")}, {sv("datbol"), sv("2026-05-02")}, {sv("tipodoc"), sv("DDTACQ")}});
    ordine(3, "F", "E", {{sv("numfa"), 45}, {sv("datafa"), sv("2026-06-03")}, {sv("tipodoc"), sv("FATTACQIMM")}});
    struct Caso {
        qint64 numero;
        bool evaso, bolla, fattura, modificabile;
        const char *tipo;
    };
    const Caso casi[] = {
        {1, false, false, false, true, "ORDFOR"},
        {2, true, true, false, true, "DDTACQ"},
        {3, true, false, true, false, "FATTACQIMM"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.numero);
        // The opener's type is the order type: a converted order keeps its own.
        ord02 *w = registro().mostra<ord02>(nullptr, AperturaOrdineFornitore{{1, Anno, c.numero}, sv("ORDFOR"), sv("OF"), false});
        ASSERT_TRUE(w);
        EXPECT_EQ(w->numerw->text(), QString::number(c.numero));
        EXPECT_EQ(w->dataw->text(), sv("10/03/2026"));
        EXPECT_EQ(w->datacow->text(), sv("01/04/2026"));
        EXPECT_EQ(w->riforw->text(), sv("RIF 9"));
        EXPECT_EQ(w->codforw->text(), sv("5"));
        EXPECT_EQ(w->desforw->text(), sv("ROSSI SPA"));
        EXPECT_EQ(visibile(w->Command8), c.evaso);
        EXPECT_EQ(visibile(w->numbolw), c.bolla);
        EXPECT_EQ(etichettaVisibile(w, w->datbolw), c.bolla);
        EXPECT_EQ(visibile(w->numfaw), c.fattura);
        EXPECT_EQ(etichettaVisibile(w, w->datfaw), c.fattura);
        if (c.bolla) {
            EXPECT_EQ(w->numbolw->text(), sv("B77"));
            EXPECT_EQ(w->datbolw->text(), sv("02/05/2026"));
        }
        if (c.fattura) {
            EXPECT_EQ(w->numfaw->text(), sv("45"));
            EXPECT_EQ(w->datfaw->text(), sv("03/06/2026"));
        }
        EXPECT_EQ(w->riforw->isReadOnly(), !c.modificabile);
        EXPECT_TRUE(w->Command6->isEnabled());
        scrivi(w->riforw, sv("RIF NUOVO"));
        invio(w->riforw);
        EXPECT_EQ(testata(c.numero)->text(sv("rifor")), c.modificabile ? sv("RIF NUOVO") : sv("RIF 9"));
        EXPECT_EQ(testata(c.numero)->text(sv("tipodoc")).trimmed(), sv(c.tipo));
        EXPECT_EQ(testata(c.numero)->text(sv("dscfornitore")), c.modificabile ? sv("ROSSI SPA") : sv("ROSSI VECCHIA"));
        w->close();
        eliminaChiuse();
    }
}

// The supplier's address reads as its card has it: "Indirizzo", then the
// street, the postcode and the town, left to right on one row.
TEST_F(EditorOrdiniFornitori, TheAddressRowReadsStreetPostcodeTown)
{
    ordine(1);
    ord02 *w = editor(1);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->indirw->text(), sv("VIA ROMA 1"));
    EXPECT_EQ(w->capw->text(), sv("10100"));
    EXPECT_EQ(w->cittaw->text(), sv("TORINO"));
    const auto x = [w](const QWidget *c) { return c->mapTo(w, QPoint()).x(); };
    const auto y = [w](const QWidget *c) { return c->mapTo(w, QPoint()).y(); };
    EXPECT_LT(x(w->indirw), x(w->capw));
    EXPECT_LT(x(w->capw), x(w->cittaw));
    EXPECT_EQ(y(w->indirw), y(w->capw));
    EXPECT_EQ(y(w->capw), y(w->cittaw));
    const QLabel *etichetta = nullptr;
    for (const QLabel *l : w->findChildren<QLabel *>())
        if (l->text() == sv("Indirizzo"))
            etichetta = l;
    ASSERT_TRUE(etichetta);
    EXPECT_LT(x(etichetta), x(w->indirw));
    EXPECT_EQ(etichetta->buddy(), w->indirw);
}

// The totals add the ordered and the delivered quantities apart, an empty
// one as 0, in the pattern "###,##0.000"; an order without lines shows 0.
// "BOLLA" and "Controfattura" refuse while nothing was delivered and
// otherwise open their window on the order.
TEST_F(EditorOrdiniFornitori, TheTotalsShowTheQuantitiesAndGateTheConversions)
{
    registro().registra(sv("ord04"), [] { return new ConversioneProva; });
    registro().registra(sv("ord04a"), [] { return new ConversioneProva; });
    ordine(1);
    ordine(2);
    rigaOrdine(1, 1, 1234.5, QVariant());
    rigaOrdine(1, 2, 0.25, 0);
    rigaOrdine(2, 1, 3, 2);
    ord02 *w = editor(1);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->totcow->text(), sv("1.234,750"));
    EXPECT_EQ(w->qcow->text(), sv("0,000"));
    EXPECT_EQ(w->flex1->righe(), 2);
    for (QPushButton *b : {w->Command1, w->Command3}) {
        ASSERT_TRUE(b->isEnabled());
        test::attendi(MsgConsegnateNulle);
        clic(b);
        EXPECT_TRUE(test::mancanti().isEmpty());
        // The refusal keeps its words and says how to go on.
        const QString detto = test::ricevuti().last().testo;
        EXPECT_TRUE(detto.startsWith(sv("ATTENZIONE !!! Le quantità consegnate sono nulle ..."))) << detto.toStdString();
        EXPECT_TRUE(detto.contains(sv("\"Confermi Tutte le Quantità\""))) << detto.toStdString();
    }
    EXPECT_FALSE(ConversioneProva::ricevuta);
    w->close();
    eliminaChiuse();

    w = editor(2);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->qcow->text(), sv("2,000"));
    clic(w->Command1);
    ASSERT_TRUE(ConversioneProva::ricevuta);
    EXPECT_EQ(*ConversioneProva::ricevuta, (ChiaveDocumento{1, Anno, 2}));
}

// An order of up to 24 lines opens on its first line, a longer one on
// its last; its totals count every line, past the grid's first page too.
TEST_F(EditorOrdiniFornitori, ALongOrderOpensOnItsLastLine)
{
    const std::pair<qint64, int> casi[] = {{1, 24}, {2, 25}, {3, 230}};
    for (const auto &[numero, quante] : casi) {
        SCOPED_TRACE(quante);
        ordine(numero);
        for (int bns = 1; bns <= quante; ++bns)
            rigaOrdine(numero, bns, 1, bns == quante ? 2 : 0);
        ord02 *w = editor(numero);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->flex1->righe(), quante);
        EXPECT_EQ(w->flex1->rigaCorrente(), quante > 24 ? quante - 1 : 0);
        EXPECT_EQ(w->totcow->text(), QStringLiteral("%1,000").arg(quante));
        EXPECT_EQ(w->qcow->text(), sv("2,000"));
        w->close();
        eliminaChiuse();
    }
}

// "Cancella Ordine": No changes nothing; a received order is refused
// before anything goes; otherwise the order, its lines and their barcode
// split go, the series gets its number back when it was the last, and the
// order list opens again on the order's year.
TEST_F(EditorOrdiniFornitori, TheDeleteRefusesAReceivedOrderAndReleasesTheSeries)
{
    ordine(10);
    ordine(9);
    ordine(8, "B", "E");
    for (qint64 n : {10, 9, 8})
        rigaOrdine(n, 1, 2, 0);
    for (qint64 n : {10, 9})
        inserisci(sv("ordean"), {{sv("codutente"), 1}, {sv("bannoc"), Anno}, {sv("bnumer"), n}, {sv("bns"), 1},
                                 {sv("eanare"), sv("800")}, {sv("qord"), 2}});

    ord02 *w = editor(8);
    ASSERT_TRUE(w);
    test::attendi(DomandaCancellaOrdine, Risposta::Si);
    test::attendi(MsgOrdineEvasoNonCancellabile);
    clic(w->Command6);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(testata(8));
    EXPECT_EQ(righe(sv("ordini")), 3);
    w->close();
    eliminaChiuse();

    w = editor(10);
    ASSERT_TRUE(w);
    test::attendi(DomandaCancellaOrdine, Risposta::No);
    clic(w->Command6);
    EXPECT_TRUE(testata(10));
    const Messaggio &domanda = test::ricevuti().last();
    EXPECT_EQ(domanda.titolo, TitoloCancellaOrdine);
    EXPECT_EQ(domanda.icona, Icona::Informazione);
    EXPECT_EQ(domanda.predefinita, Risposta::No);

    registro().chiudi(sv("ord05"));
    ElencoProva::ricevuta.reset();
    test::attendi(DomandaCancellaOrdine, Risposta::Si);
    clic(w->Command6);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(sv("ord02")));
    EXPECT_FALSE(testata(10));
    EXPECT_EQ(db.first(sv("SELECT COUNT(*) AS n FROM ordini WHERE bnumer = 10"))->value().integer(sv("n")), 0);
    EXPECT_EQ(db.first(sv("SELECT COUNT(*) AS n FROM ordean WHERE bnumer = 10"))->value().integer(sv("n")), 0);
    EXPECT_EQ(db.first(sv("SELECT COUNT(*) AS n FROM ordean WHERE bnumer = 9"))->value().integer(sv("n")), 1);
    EXPECT_EQ(ultimo(), 9);
    ASSERT_TRUE(ElencoProva::ricevuta);
    EXPECT_EQ(ElencoProva::ricevuta->anno, Anno);
    EXPECT_EQ(ElencoProva::ricevuta->stato, sv("O"));
    EXPECT_EQ(ElencoProva::ricevuta->lato, documents::Lato::Acquisto);
    registro().chiudi(sv("ord05"));

    // An older order leaves the series as it is.
    w = editor(9);
    ASSERT_TRUE(w);
    ordine(12);
    ASSERT_TRUE(db.exec(sv("UPDATE numeri SET ultnum = 12 WHERE tipo = 'OF'")).ok());
    test::attendi(DomandaCancellaOrdine, Risposta::Si);
    clic(w->Command6);
    eliminaChiuse();
    EXPECT_FALSE(testata(9));
    EXPECT_EQ(ultimo(), 12);
}

// "Confermi Tutte le Quantità": every line's delivered quantity and
// packages become the ordered ones (empty as 0), its barcode split too,
// and the totals show it; a received order is refused and left as it was.
TEST_F(EditorOrdiniFornitori, TheConfirmationCopiesTheOrderedQuantities)
{
    ordine(1);
    ordine(2, "B", "E");
    rigaOrdine(1, 1, 3, 1, 6);
    rigaOrdine(1, 2, QVariant(), 4, QVariant());
    rigaOrdine(2, 1, 3, 1, 6);
    const double qord[] = {2, 0, 5};
    for (int i = 0; i < 3; ++i)
        inserisci(sv("ordean"), {{sv("codutente"), 1}, {sv("bannoc"), Anno}, {sv("bnumer"), 1}, {sv("bns"), 1},
                                 {sv("eanare"), QString::number(800 + i)}, {sv("qord"), qord[i]}, {sv("qcon"), 9}});

    ord02 *w = editor(1);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->qcow->text(), sv("5,000"));
    clic(w->Command7);
    EXPECT_EQ(w->totcow->text(), sv("3,000"));
    EXPECT_EQ(w->qcow->text(), sv("3,000"));
    auto righeOrdine = db.query(sv("SELECT quanci, collic FROM ordini WHERE bnumer = 1 ORDER BY bns"));
    ASSERT_TRUE(righeOrdine.ok());
    ASSERT_EQ(righeOrdine->size(), 2);
    EXPECT_EQ(righeOrdine->at(0).value(sv("quanci")).toDouble(), 3.0);
    EXPECT_EQ(righeOrdine->at(0).value(sv("collic")).toDouble(), 6.0);
    EXPECT_EQ(righeOrdine->at(1).value(sv("quanci")).toDouble(), 0.0);
    EXPECT_FALSE(righeOrdine->at(1).value(sv("quanci")).isNull());
    auto ean = db.query(sv("SELECT qcon FROM ordean ORDER BY eanare"));
    ASSERT_TRUE(ean.ok());
    ASSERT_EQ(ean->size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ean->at(i).value(sv("qcon")).toDouble(), qord[i]);
    w->close();
    eliminaChiuse();

    w = editor(2);
    ASSERT_TRUE(w);
    test::attendi(MsgOrdineEvasoNonModificabile);
    clic(w->Command7);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(db.first(sv("SELECT quanci FROM ordini WHERE bnumer = 2"))->value().value(sv("quanci")).toDouble(), 1.0);
}

// A line stored by another window shows at once in the grid and totals;
// an order another desktop deleted is not made again by a save.
TEST_F(EditorOrdiniFornitori, TheEditorFollowsChangesAndAnOrderDeletedElsewhere)
{
    ordine(1);
    ord02 *w = editor(1);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->flex1->righe(), 0);
    {
        data::Transaction tx(db);
        rigaOrdine(1, 1, 2, 1);
        ASSERT_TRUE(tx.commit().ok());
    }
    avvisiConsegnati();
    EXPECT_EQ(w->flex1->righe(), 1);
    EXPECT_EQ(w->totcow->text(), sv("2,000"));
    EXPECT_EQ(w->qcow->text(), sv("1,000"));

    {
        data::Transaction tx(db);
        ASSERT_TRUE(db.exec(sv("DELETE FROM testao")).ok());
        ASSERT_TRUE(tx.commit().ok());
    }
    avvisiConsegnati();
    test::attendi(ordineScomparso({1, Anno, 1}));
    scrivi(w->riforw, sv("ALTRO"));
    invio(w->riforw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(righe(sv("testao")), 0);
}

// The windows it opens on the order, by their registered names: each
// button stays disabled while its window is not registered.
TEST_F(EditorOrdiniFornitori, TheLineAndPrintWindowsOpenOnTheOrder)
{
    registro().registra(sv("Ord01"), [] { return new RigaProva; });
    registro().registra(sv("prt15"), [] { return new StampaProva; });
    ordine(1);
    rigaOrdine(1, 4, 1, 0);
    ord02 *w = editor(1);
    ASSERT_TRUE(w);
    clic(w->Command4);
    ASSERT_TRUE(StampaProva::ricevuta);
    EXPECT_EQ(StampaProva::ricevuta->dal, 1);
    EXPECT_EQ(StampaProva::ricevuta->al, 1);
    EXPECT_EQ(StampaProva::ricevuta->anno, Anno);
    clic(w->Command5);
    ASSERT_TRUE(RigaProva::ricevuta);
    EXPECT_EQ(RigaProva::ricevuta->riga, 0);
    EXPECT_EQ(RigaProva::ricevuta->ordine, (ChiaveDocumento{1, Anno, 1}));
    w->apriRiga(0);
    EXPECT_EQ(RigaProva::ricevuta->riga, 4);
    EXPECT_EQ(RigaProva::ricevuta->articolo, sv("ART4"));
}

// Without a company or a year the editor does not open, and says why.
TEST_F(EditorOrdiniFornitori, WithoutACompanyOrAYearTheEditorRefusesToOpen)
{
    struct Caso {
        int societa, anno;
        QString messaggio;
    };
    const Caso casi[] = {{0, Anno, MsgSocietaNonSelezionata}, {1, 0, documents::MsgAnnoContabileZero}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.messaggio.toStdString());
        contesto().codice_societa = c.societa;
        contesto().anno_lavoro = c.anno;
        test::attendi(c.messaggio);
        EXPECT_FALSE(registro().mostra<ord02>(nullptr, AperturaOrdineFornitore{{0, c.anno, 0}, sv("ORDFOR"), sv("OF"), true}));
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
    }
    EXPECT_EQ(righe(sv("testao")), 0);
}

} // namespace
