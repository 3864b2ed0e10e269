// fat07 driven as a user drives it: a stored returns document shown with
// its type, date and supplier, a new one of the type handed over numbered
// by its series at its first save (refused, naming the year, without a
// series row), lines stored, changed and removed with the item's counters
// and the stock journal back where they were and the totals on the header,
// F12 back to the list, the deletion, the print button's two roads, and
// the refusals of what cannot be read.

#include "sales/editor/prova_editor.h"

#include "core/kit.h"
#include "documents/salvataggio.h"
#include "documents/selezione.h"
#include "purchases/returns/fat06.h"
#include "purchases/returns/fat07.h"
#include "purchases/returns/resi.h"
#include "sales/editor/cassa.h"
#include "sales/editor/editor_fatture.h"
#include "sales/invoicing/contesto_fatture.h"

#include <QLabel>
#include <QPushButton>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::sales::editor;

namespace prova_fat07 {

QString r7(const char *t) { return QString::fromUtf8(t); }

using StampaProva = FinestraRicevente<sales::invoicing::AperturaStampaFatture>;

class EditorResiProva : public prova_editor::ProvaEditori {
protected:
    void SetUp() override
    {
        ProvaEditori::SetUp();
        contesto().codice_societa = 1;
        contesto().descrizione_societa = r7("ALFA");
        contesto().anno_lavoro = 2025;
        contesto().commesso_attivo = 3;
        registro().registra(r7("prt13"), [] { return new StampaProva; });
        registro().registra(r7("prt10"), [] { return new StampaProva; });
        StampaProva::ricevuta.reset();
        // The returns series of 2026; a customer type kept in the same
        // tables, printed as an invoice.
        ASSERT_TRUE(db.exec(r7("DELETE FROM numeri WHERE tipo IN ('RE', 'RC')")).ok());
        inserisci(r7("numeri"), {{r7("codutente"), 1}, {r7("tipo"), r7("RE")}, {r7("anno"), 2026}, {r7("ultnum"), 8}});
        inserisci(r7("tipodoc"), {{r7("coddoc"), r7("RESOCLI")}, {r7("dscdoc"), r7("RESO DA CLIENTE")},
                                  {r7("numeratore"), r7("RC")}, {r7("archi"), r7("C")}, {r7("maga"), r7("SI")},
                                  {r7("stafi"), r7("NO")}, {r7("segno"), r7("P")}});
        // The supplier's list is kept as a sales list too, so that the
        // lines find their items in it.
        inserisci(r7("listini"), {{r7("codlis"), r7("L1")}, {r7("dsclistino"), r7("LISTINO RESI")}});
        inserisci(r7("fistini"), {{r7("codlis"), r7("L1")}, {r7("dsclistino"), r7("LISTINO RESI")}});
        inserisci(r7("fornitori"), {{r7("codfornitore"), 44}, {r7("dscfornitore"), r7("L'ALBERO FORNITURE SPA")},
                                    {r7("codlif"), r7("L1")}});
        inserisci(r7("articoli"), {{r7("codart"), r7("A1")}, {r7("desart"), r7("VITE INOX")}, {r7("qgia"), 10.0},
                                   {r7("valgia"), 15.0}});
        inserisci(r7("codean"), {{r7("eanare"), r7("8000000000011")}, {r7("codare"), r7("A1")}, {r7("egia"), 10.0}});
        inserisci(r7("listi01"), {{r7("codlis"), r7("L1")}, {r7("codart"), r7("A1")}, {r7("datval"), r7("2026-01-01")},
                                  {r7("desart"), r7("VITE INOX DA LISTINO")}, {r7("przart"), 2.0},
                                  {r7("ivart"), r7("22")}, {r7("umart"), r7("PZ")}});
    }

    static fat07 *editor(qint64 numero, const char *tipo = "DDTRESFOR", QWidget *apertaDa = nullptr)
    {
        return qobject_cast<fat07 *>(registro().mostraCon(
            fat07::nome, apertaDa, sales::invoicing::AperturaDocumento{{1, 2026, numero}, r7(tipo)}));
    }

    void reso(qint64 numero, const char *tipo = "DDTRESFOR")
    {
        inserisci(r7("reste"), {{r7("codutente"), 1}, {r7("anno"), 2026}, {r7("numero"), numero},
                                {r7("dataor"), r7("2026-03-10")}, {r7("cliente"), 44},
                                {r7("dsccliente"), r7("L'ALBERO FORNITURE SPA")}, {r7("codlis"), r7("L1")},
                                {r7("tipodoc"), r7(tipo)}, {r7("archi"), r7("F")}});
    }

    std::optional<data::Row> testataReso(qint64 numero)
    {
        auto r = db.first(r7("SELECT * FROM reste WHERE codutente = 1 AND anno = 2026 AND numero = ?"), {numero});
        EXPECT_TRUE(r.ok());
        return r.ok() ? *r : std::nullopt;
    }

    std::optional<data::Row> rigaReso(qint64 numero, int bns)
    {
        auto r = db.first(r7("SELECT * FROM resmo WHERE codute = 1 AND bannoc = 2026 AND bnumer = ? AND bns = ?"),
                          {numero, bns});
        EXPECT_TRUE(r.ok());
        return r.ok() ? *r : std::nullopt;
    }

    // Item A1's stock and value, its barcode's stock, and the journal's live
    // postings.
    QString magazzino()
    {
        const data::Row a = **db.first(r7("SELECT qgia, valgia FROM articoli WHERE codart = 'A1'"));
        const data::Row e = **db.first(r7("SELECT egia FROM codean WHERE eanare = '8000000000011'"));
        const qint64 giornale = (**db.first(r7("SELECT COUNT(*) AS n FROM movimag WHERE COALESCE(stornata, '') <> 'S' "
                                                 "AND quantita <> 0")))
                                     .integer(r7("n"));
        return QStringLiteral("%1 %2 | %3 | %4")
            .arg(a.real(r7("qgia")))
            .arg(a.real(r7("valgia")))
            .arg(e.real(r7("egia")))
            .arg(giornale);
    }

    // The header's stored totals: "totimp totiva totale".
    QString totaliTestata(qint64 numero)
    {
        const data::Row t = *testataReso(numero);
        return QStringLiteral("%1 %2 %3").arg(t.real(r7("totimp"))).arg(t.real(r7("totiva"))).arg(t.real(r7("totale")));
    }
};

TEST_F(EditorResiProva, AStoredDocumentOpensWithItsTypeDateAndSupplier)
{
    contesto().listino_corrente = r7("SES");
    reso(5);
    fat07 *w = editor(5, "");
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->nuova());
    EXPECT_EQ(w->numerw->text(), r7("5"));
    EXPECT_TRUE(w->numerw->isReadOnly());
    EXPECT_EQ(w->dataw->text(), r7("10/03/2026"));
    EXPECT_EQ(w->tipoDocumento(), r7("DDTRESFOR"));
    EXPECT_EQ(w->tipdocw->text(), r7("DDT RESO A FORNITORE"));
    EXPECT_TRUE(w->fornitore());
    EXPECT_EQ(w->codcliw->text(), r7("44"));
    EXPECT_EQ(w->descliw->text(), r7("L'ALBERO FORNITURE SPA"));
    EXPECT_EQ(kit::etichettaDi(w->codcliw)->text(), r7("Fornitore"));
    EXPECT_EQ(w->windowTitle(), r7("Gestione Documenti  1  ") + r7("ALFA").leftJustified(30) + r7("  2026"));
    // What only invoices have is out of sight.
    for (QWidget *b : {static_cast<QWidget *>(w->Command5), static_cast<QWidget *>(w->Command9),
                       static_cast<QWidget *>(w->Command10), static_cast<QWidget *>(w->bolliw)})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_TRUE(w->Command4->isEnabled());
    // F3 in the supplier's code: the supplier picker, answering this
    // editor, never the customers'.
    w->activateWindow();
    w->codcliw->setFocus();
    QTest::keyClick(w->codcliw, Qt::Key_F3);
    EXPECT_TRUE(eAperta(r7("for04")));
    EXPECT_EQ(registro().apertaDa(r7("for04")), w);
    EXPECT_FALSE(eAperta(r7("cli04")));
    registro().chiudi(r7("for04"));
    eliminaChiuse();

    // Opened again on a number with no header: a new document of the type
    // handed over, without a number until it is saved.
    w = editor(77, "RESOCLI");
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->nuova());
    EXPECT_EQ(w->numerw->text(), QString());
    EXPECT_TRUE(w->numerw->isReadOnly());
    EXPECT_EQ(w->tipdocw->text(), r7("RESO DA CLIENTE"));
    EXPECT_FALSE(w->fornitore());
    EXPECT_EQ(w->codcliw->text(), QString());
    // The session's year and price list never move.
    EXPECT_EQ(contesto().anno_lavoro, 2025);
    EXPECT_EQ(contesto().listino_corrente.value().trimmed(), r7("SES"));
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

TEST_F(EditorResiProva, WithoutACompanyItDoesNotOpen)
{
    contesto().codice_societa = 0;
    test::attendi(r7("ATTENZIONE !!!. Società non selezionata"));
    EXPECT_FALSE(editor(5));
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(eAperta(fat07::nome));
}

// The first save takes the series' next number in its own transaction; a
// year the series has no row for refuses the save, naming the year.
TEST_F(EditorResiProva, TheFirstSaveNumbersTheDocumentFromItsSeries)
{
    fat07 *w = editor(0);
    ASSERT_TRUE(w);
    scrivi(w->codcliw, r7("44"));
    invio(w->codcliw);
    EXPECT_TRUE(test::ricevuti().isEmpty());
    EXPECT_FALSE(w->nuova());
    EXPECT_EQ(w->numerw->text(), r7("9"));
    EXPECT_EQ(ultnum("RE"), 9);
    const auto t = testataReso(9);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text(r7("tipodoc")), r7("DDTRESFOR"));
    EXPECT_EQ(t->text(r7("archi")), r7("F"));
    EXPECT_EQ(t->integer(r7("cliente")), 44);
    EXPECT_EQ(t->text(r7("dsccliente")), r7("L'ALBERO FORNITURE SPA"));
    EXPECT_EQ(t->text(r7("codlis")), r7("L1"));

    ASSERT_TRUE(db.exec(r7("DELETE FROM numeri WHERE tipo = 'RE'")).ok());
    w = editor(0);
    ASSERT_TRUE(w);
    scrivi(w->codcliw, r7("44"));
    test::attendi(documents::messaggioAnnoNonAbilitato(r7("RE"), 2026));
    invio(w->codcliw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(w->nuova());
    EXPECT_EQ(w->numerw->text(), QString());
    EXPECT_EQ(righe(r7("reste")), 1);
}

// Each line stored, changed or removed is one save of the document: the
// stock moves by the difference and comes back exactly, the totals are
// stored on the header.
TEST_F(EditorResiProva, LinesMoveStockAndStoreTheTotalsAndGiveBackWhatTheyMoved)
{
    const QString prima = magazzino();
    fat07 *w = editor(0);
    ASSERT_TRUE(w);
    scrivi(w->codcliw, r7("44"));
    invio(w->codcliw);
    battiRiga(w, "A1", "3");
    EXPECT_TRUE(test::ricevuti().isEmpty());
    const auto riga = rigaReso(9, 1);
    ASSERT_TRUE(riga);
    EXPECT_EQ(riga->text(r7("eanrig")), r7("8000000000011"));
    EXPECT_DOUBLE_EQ(riga->real(r7("totrig")), 6.0);
    EXPECT_EQ(totaliTestata(9), r7("6 1.32 7.32"));
    const QString dopoTre = magazzino();
    EXPECT_NE(dopoTre, prima);
    EXPECT_TRUE(dopoTre.startsWith(r7("7 "))) << dopoTre.toStdString();
    EXPECT_EQ(w->totalew->text(), r7("7,32"));

    // The chosen line rewritten: only the difference moves.
    clicRiga(w, 0);
    scrivi(w->quanw, r7("5"));
    invio(w->quanw);
    invio(w->prezzow);
    EXPECT_DOUBLE_EQ(rigaReso(9, 1)->real(r7("quantita")), 5.0);
    EXPECT_TRUE(magazzino().startsWith(r7("5 "))) << magazzino().toStdString();
    EXPECT_EQ(totaliTestata(9), r7("10 2.2 12.2"));

    // Removed: the counters and the journal as they were, totals 0.
    clicRiga(w, 0);
    clic(w->Command3);
    EXPECT_FALSE(rigaReso(9, 1));
    EXPECT_EQ(magazzino(), prima);
    EXPECT_EQ(totaliTestata(9), r7("0 0 0"));
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

// A supplier saved without a price list holds "0": the return takes its
// items at their cost; the "Listino" box chooses the list the next lines
// take, a sales list for its prices, a supplier list for its costs, one
// not on file refused on the box.
TEST_F(EditorResiProva, ASupplierWithoutAListReturnsAtCostAndTheBoxChoosesTheList)
{
    inserisci(r7("fornitori"), {{r7("codfornitore"), 45}, {r7("dscfornitore"), r7("SENZA LISTINO SRL")},
                                {r7("codlif"), r7("0")}});
    ASSERT_TRUE(db.exec(r7("UPDATE articoli SET cofart = 1.5, ivart = '22', umart = 'PZ' WHERE codart = 'A1'")).ok());
    inserisci(r7("fistini"), {{r7("codlis"), r7("F9")}, {r7("dsclistino"), r7("LISTINO ACQUISTI")}});
    inserisci(r7("listi02"), {{r7("codlis"), r7("F9")}, {r7("codart"), r7("A1")}, {r7("cobart"), 2.0},
                              {r7("sc1art"), 10.0}, {r7("sc2art"), 0.0}, {r7("sc3art"), 0.0}, {r7("conan"), 0.0},
                              {r7("datval"), r7("2000-01-01")}});
    fat07 *w = editor(0);
    ASSERT_TRUE(w);
    scrivi(w->codcliw, r7("45"));
    invio(w->codcliw);
    EXPECT_TRUE(test::ricevuti().isEmpty());
    EXPECT_EQ(w->codlisw->text(), QString());
    ASSERT_TRUE(testataReso(9));
    EXPECT_EQ(testataReso(9)->text(r7("codlis")).trimmed(), QString());

    battiRiga(w, "A1", "3");
    EXPECT_TRUE(test::ricevuti().isEmpty());
    ASSERT_TRUE(rigaReso(9, 1));
    EXPECT_DOUBLE_EQ(rigaReso(9, 1)->real(r7("prezzo")), 1.5);
    EXPECT_DOUBLE_EQ(rigaReso(9, 1)->real(r7("totrig")), 4.5);

    // A list not on file is refused on the box; the lines keep theirs.
    scrivi(w->codlisw, r7("ZZ"));
    test::attendi(r7("Il Listino non è in archivio"));
    invio(w->codlisw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    const qsizetype detti = test::ricevuti().size();
    // The supplier's list: the item at its net cost there.
    scrivi(w->codlisw, r7("F9"));
    invio(w->codlisw);
    EXPECT_EQ(w->deslisw->text(), r7("LISTINO ACQUISTI"));
    battiRiga(w, "A1", "1");
    EXPECT_EQ(test::ricevuti().size(), detti);
    ASSERT_TRUE(rigaReso(9, 2));
    EXPECT_DOUBLE_EQ(rigaReso(9, 2)->real(r7("prezzo")), 1.8);
    // A list kept as a sales list too prices as before.
    scrivi(w->codlisw, r7("L1"));
    invio(w->codlisw);
    battiRiga(w, "A1", "2");
    EXPECT_EQ(test::ricevuti().size(), detti);
    ASSERT_TRUE(rigaReso(9, 3));
    EXPECT_DOUBLE_EQ(rigaReso(9, 3)->real(r7("prezzo")), 2.0);
    EXPECT_EQ(testataReso(9)->text(r7("codlis")).trimmed(), r7("L1"));
}

TEST_F(EditorResiProva, F12InTheItemCodeClosesItAndBringsBackTheList)
{
    reso(5);
    registro().registra(r7("fat06"), [] { return new QWidget; });
    QWidget *elenco = registro().mostra(r7("fat06"));
    ASSERT_TRUE(elenco);
    fat07 *w = editor(5, "DDTRESFOR", elenco);
    ASSERT_TRUE(w);
    // Elsewhere F12 does nothing.
    w->activateWindow();
    w->dataw->setFocus();
    QTest::keyClick(w->dataw, Qt::Key_F12);
    EXPECT_TRUE(eAperta(fat07::nome));
    w->codarw->setFocus();
    QTest::keyClick(w->codarw, Qt::Key_F12);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(fat07::nome));
    EXPECT_TRUE(eAperta(r7("fat06")));
    EXPECT_TRUE(elenco->isVisible());
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

// Deleting asks first; then the lines' stock comes back, header and lines
// go, and the editor closes.
TEST_F(EditorResiProva, DeletingTheDocumentTakesBackItsStockAndClosesTheEditor)
{
    const QString prima = magazzino();
    reso(5);
    fat07 *w = editor(5);
    ASSERT_TRUE(w);
    battiRiga(w, "A1", "2");
    ASSERT_TRUE(rigaReso(5, 1));
    ASSERT_NE(magazzino(), prima);

    test::attendi(purchases::returns::DomandaEliminaReso, Risposta::No);
    clic(w->Command6);
    EXPECT_TRUE(testataReso(5));
    EXPECT_TRUE(eAperta(fat07::nome));

    test::attendi(purchases::returns::DomandaEliminaReso, Risposta::Si);
    clic(w->Command6);
    eliminaChiuse();
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(testataReso(5));
    EXPECT_FALSE(rigaReso(5, 1));
    EXPECT_EQ(magazzino(), prima);
    EXPECT_FALSE(eAperta(fat07::nome));
}

// From the list: the chosen document in the editor; deleted there, the
// list reads itself again without it and comes back to the front.
TEST_F(EditorResiProva, TheListOpensItAndShowsTheDeletionAfterwards)
{
    reso(5);
    reso(6);
    documents::SelezioneDocumenti s;
    s.lato = documents::Lato::Acquisto;
    s.societa = 1;
    s.anno = 2026;
    fat06 *elenco = registro().mostra<fat06>(nullptr, s);
    ASSERT_TRUE(elenco);
    ASSERT_EQ(elenco->righeMostrate().size(), 2);
    elenco->flex1->setCurrentIndex(elenco->flex1->model()->index(0, 0));
    clic(elenco->Command4);
    auto *w = qobject_cast<fat07 *>(registro().aperta(fat07::nome));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->chiave(), (documents::ChiaveDocumento{1, 2026, 5}));
    EXPECT_EQ(registro().apertaDa(fat07::nome), elenco);

    test::attendi(purchases::returns::DomandaEliminaReso, Risposta::Si);
    clic(w->Command6);
    eliminaChiuse();
    avvisiConsegnati();
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(eAperta(fat07::nome));
    ASSERT_TRUE(eAperta(fat06::nome));
    ASSERT_EQ(elenco->righeMostrate().size(), 1);
    EXPECT_EQ(elenco->righeMostrate().first().integer(r7("numero")), 6);
}

// A type printed as a document opens the document print, any other the
// invoice print, on this document's number and year; without its print
// window the button waits.
TEST_F(EditorResiProva, ThePrintButtonFollowsTheTypesPrintFlag)
{
    reso(5);
    reso(6, "RESOCLI");
    const struct {
        qint64 numero;
        const char *finestra;
    } casi[] = {{5, "prt13"}, {6, "prt10"}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.finestra);
        StampaProva::ricevuta.reset();
        fat07 *w = editor(c.numero, "");
        ASSERT_TRUE(w);
        EXPECT_EQ(w->finestraStampa(), r7(c.finestra));
        clic(w->Command4);
        ASSERT_TRUE(StampaProva::ricevuta);
        EXPECT_EQ(StampaProva::ricevuta->dal, c.numero);
        EXPECT_EQ(StampaProva::ricevuta->al, c.numero);
        EXPECT_EQ(StampaProva::ricevuta->anno, 2026);
        // Read from the returns tables, never an invoice of that number.
        ASSERT_TRUE(StampaProva::ricevuta->disposizione);
        EXPECT_EQ(StampaProva::ricevuta->disposizione->testata, r7("reste"));
        EXPECT_EQ(registro().apertaDa(r7(c.finestra)), w);
        registro().chiudi(r7(c.finestra));
        eliminaChiuse();
    }

    // A new document has nothing to print yet.
    fat07 *w = editor(0);
    ASSERT_TRUE(w);
    StampaProva::ricevuta.reset();
    test::attendi(MsgDocumentoNonSalvato);
    clic(w->Command4);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(StampaProva::ricevuta);

    const qsizetype mostrati = test::ricevuti().size();
    registro().togli(r7("prt13"));
    w = editor(5);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->Command4->isEnabled());
    w->stampaDocumento();
    EXPECT_FALSE(StampaProva::ricevuta);
    EXPECT_EQ(test::ricevuti().size(), mostrati);
}

// A line of A1 refused, then a code typed over it: the strip keeps
// nothing of A1, and the line stored is the item the code box shows, or
// none; A1's stock does not move.
TEST_F(EditorResiProva, ACodeTypedAfterARefusedLineNeverStoresThePreviousItem)
{
    // B1 is in the list without a barcode of its own.
    inserisci(r7("articoli"), {{r7("codart"), r7("B1")}, {r7("desart"), r7("DADO")}, {r7("qgia"), 10.0}});
    inserisci(r7("listi01"), {{r7("codlis"), r7("L1")}, {r7("codart"), r7("B1")}, {r7("datval"), r7("2026-01-01")},
                              {r7("desart"), r7("DADO DA LISTINO")}, {r7("przart"), 1.5},
                              {r7("ivart"), r7("22")}, {r7("umart"), r7("PZ")}});
    reso(5);
    const QString prima = magazzino();
    const struct {
        const char *codice;
        QString messaggio;          // at Enter in the code box
        const char *articolo;       // the line stored; none: refused with MsgArticoloInesistente
    } casi[] = {
        {"NONCE", MsgArticoloNonInListino, nullptr},
        {"B1", {}, "B1"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.codice);
        fat07 *w = editor(5);
        ASSERT_TRUE(w);
        scrivi(w->codarw, r7("A1"));
        invio(w->codarw);
        ASSERT_EQ(w->eanw->text(), r7("8000000000011"));
        scrivi(w->quanw, r7("tre"));
        test::attendi(MsgQuantitaNonNumerica);
        invio(w->prezzow);
        ASSERT_TRUE(test::mancanti().isEmpty());

        scrivi(w->codarw, r7(c.codice));
        if (!c.messaggio.isEmpty())
            test::attendi(c.messaggio);
        invio(w->codarw);
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(w->codarw->text(), r7(c.codice));
        EXPECT_EQ(w->eanw->text(), QString());
        EXPECT_FALSE(w->descrw->text().contains(r7("VITE"))) << w->descrw->text().toStdString();

        scrivi(w->quanw, r7("3"));
        scrivi(w->prezzow, r7("5"));
        scrivi(w->ivaw, r7("22"));
        if (!c.articolo)
            test::attendi(documents::MsgArticoloInesistente);
        invio(w->prezzow);
        EXPECT_TRUE(test::mancanti().isEmpty());
        const auto riga = rigaReso(5, 1);
        EXPECT_EQ(riga.has_value(), c.articolo != nullptr);
        if (riga) {
            EXPECT_EQ(riga->text(r7("articoli")), r7(c.articolo));
            EXPECT_EQ(riga->text(r7("eanrig")), QString());
            EXPECT_DOUBLE_EQ(riga->real(r7("totrig")), 15.0);
        }
        // A1's item and barcode as they were.
        EXPECT_EQ(magazzino().section(r7(" | "), 0, 1), prima.section(r7(" | "), 0, 1));
        w->close();
        eliminaChiuse();
    }
}

// What cannot be read is refused with its message and nothing is lost.
TEST_F(EditorResiProva, WhatCannotBeReadIsRefusedAndNothingIsWritten)
{
    reso(5);
    fat07 *w = editor(5);
    ASSERT_TRUE(w);
    battiRiga(w, "A1", "1");
    const QString dopoUna = magazzino();
    const struct {
        const char *codice;
        const char *quantita;
        const char *prezzo;
        QString messaggio;
    } casi[] = {
        {"A1", "tre", "2", MsgQuantitaNonNumerica},
        {"A1", "1", "due", MsgPrezzoNonNumerico},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.messaggio.toStdString());
        scrivi(w->codarw, r7(c.codice));
        scrivi(w->descrw, r7("VITE"));
        scrivi(w->quanw, r7(c.quantita));
        scrivi(w->prezzow, r7(c.prezzo));
        scrivi(w->ivaw, r7("22"));
        test::attendi(c.messaggio);
        invio(w->prezzow);
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_FALSE(rigaReso(5, 2));
        EXPECT_EQ(magazzino(), dopoUna);
    }

    // An item not on file, in the code box.
    scrivi(w->codarw, r7("NONCE"));
    test::attendi(MsgArticoloNonInListino);
    invio(w->codarw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    // A barcode not on file, stored with Enter in its box.
    scrivi(w->codarw, QString());
    scrivi(w->eanw, r7("8009999999999"));
    scrivi(w->quanw, r7("1"));
    scrivi(w->prezzow, r7("2"));
    test::attendi(MsgSenzaEan);
    invio(w->eanw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(rigaReso(5, 2));
    EXPECT_EQ(magazzino(), dopoUna);
    scrivi(w->eanw, QString());

    // A supplier code with letters, or not on file.
    scrivi(w->codcliw, r7("4a"));
    test::attendi(r7("deve contenere un numero intero"));
    invio(w->codcliw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    scrivi(w->codcliw, r7("99"));
    test::attendi(MsgFornitoreInesistente);
    invio(w->codcliw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(testataReso(5)->integer(r7("cliente")), 44);

    // Deleted from another desktop while open: the next save says so.
    ASSERT_TRUE(db.exec(r7("DELETE FROM resmo")).ok());
    ASSERT_TRUE(db.exec(r7("DELETE FROM reste")).ok());
    test::attendi(purchases::returns::MsgDocumentoNonPresente);
    battiRiga(w, "A1", "1");
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(righe(r7("reste")), 0);
}

} // namespace prova_fat07
