// fat02 driven as a user drives it: a new document of the type handed
// over and a stored one with its party, the stamp duty proposed only into
// an empty box of a type that wants it, a supplier party, the opening from
// the agents' report, a header numbered from its series, lines stored with
// their totals and VAT summary, the line refusals on their boxes, a chosen
// line, "Annulla", note lines, blocking, deleting, the windows about the
// stored document and the pickers answering this editor only.

#include "prova_editor.h"

#include "core/elenco.h"
#include "core/griglia_righe.h"
#include "core/righe_griglia.h"
#include "documents/salvataggio.h"
#include "items/scelta_articoli.h"
#include "sales/editor/cassa.h"
#include "sales/editor/editor_fatture.h"
#include "sales/editor/fat02.h"
#include "suppliers/for01.h"
#include "sales/invoicing/age01.h"
#include "sales/invoicing/age03.h"
#include "sales/invoicing/contesto_fatture.h"
#include "sales/invoicing/fatture_vendita.h"
#include "documents/controlli_cliente.h"

#include <QPushButton>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::sales::editor;

namespace prova_fat02 {

// The box of the editor named `nome`.
QLineEdit *casellaDi(QWidget *w, const char *nome) { return w->findChild<QLineEdit *>(QString::fromUtf8(nome)); }

QString f2(const char *t) { return QString::fromUtf8(t); }

using DocumentoProva = FinestraRicevente<documents::ChiaveDocumento>;

const QString MsgNonSalvato = f2("ATTENZIONE !!!! Il Documento non è stato ancora salvato ...");

class EditorDocumentiProva : public prova_editor::ProvaEditori {
protected:
    void SetUp() override
    {
        ProvaEditori::SetUp();
        contesto().codice_societa = 1;
        contesto().descrizione_societa = f2("ALFA");
        contesto().anno_lavoro = 2024;
        contesto().commesso_attivo = 3;
        registro().registra(f2("bol02a"), [] { return new DocumentoProva; });
        registro().registra(f2("bol02c"), [] { return new DocumentoProva; });
        registro().registra(f2("fat01"), [] { return new QWidget; });
        DocumentoProva::ricevuta.reset();
        // A sales type with stamp duty on its own series, one without, one
        // whose party is a supplier; none moves stock.
        ASSERT_TRUE(db.exec(f2("DELETE FROM numeri WHERE tipo IN ('FP', 'FQ')")).ok());
        inserisci(f2("tipodoc"), {{f2("coddoc"), f2("FATTPROVA")}, {f2("dscdoc"), f2("FATTURA DI PROVA")},
                                  {f2("numeratore"), f2("FP")}, {f2("archi"), f2("C")}, {f2("maga"), f2("NO")},
                                  {f2("bolli"), f2("S")}, {f2("segno"), f2("P")}});
        inserisci(f2("tipodoc"), {{f2("coddoc"), f2("SENZABOLLI")}, {f2("dscdoc"), f2("SENZA BOLLI")},
                                  {f2("numeratore"), f2("FQ")}, {f2("archi"), f2("C")}, {f2("maga"), f2("NO")},
                                  {f2("bolli"), f2("N")}, {f2("segno"), f2("P")}});
        inserisci(f2("tipodoc"), {{f2("coddoc"), f2("DAFORN")}, {f2("dscdoc"), f2("DOCUMENTO FORNITORE")},
                                  {f2("numeratore"), f2("FQ")}, {f2("archi"), f2("F")}, {f2("maga"), f2("NO")},
                                  {f2("bolli"), f2("N")}, {f2("segno"), f2("P")}});
        inserisci(f2("numeri"), {{f2("codutente"), 1}, {f2("tipo"), f2("FP")}, {f2("anno"), 2026}, {f2("ultnum"), 41}});
        inserisci(f2("numeri"), {{f2("codutente"), 1}, {f2("tipo"), f2("FQ")}, {f2("anno"), 2026}, {f2("ultnum"), 9}});
        inserisci(f2("listini"), {{f2("codlis"), f2("L1")}, {f2("dsclistino"), f2("LISTINO BAR")}});
        inserisci(f2("clienti"), {{f2("codcliente"), 7}, {f2("dsccliente"), f2("BAR DELL'ANGOLO")},
                                  {f2("codlis"), f2("L1")}, {f2("agente"), 4}, {f2("bolli"), f2("S")},
                                  {f2("impbol"), 2.0}, {f2("piva"), f2("01234567897")}});
        inserisci(f2("clienti"), {{f2("codcliente"), 8}, {f2("dsccliente"), f2("SENZA BOLLO")},
                                  {f2("codlis"), f2("L1")}, {f2("bolli"), f2("N")}, {f2("impbol"), 5.0}});
        inserisci(f2("sedi"), {{f2("codcliente"), 7}, {f2("codsed"), 2}, {f2("desede"), f2("MAGAZZINO NORD")},
                               {f2("indirizzo"), f2("VIA PO 1")}});
        // The supplier's list is a purchase list only.
        inserisci(f2("fornitori"), {{f2("codfornitore"), 9}, {f2("dscfornitore"), f2("GROSSISTA SPA")},
                                    {f2("codlif"), f2("F9")}});
        inserisci(f2("fistini"), {{f2("codlis"), f2("F9")}, {f2("dsclistino"), f2("LISTINO GROSSISTA")}});
        inserisci(f2("articoli"), {{f2("codart"), f2("A1")}, {f2("desart"), f2("VITE INOX")}});
        inserisci(f2("codean"), {{f2("eanare"), f2("8000000000011")}, {f2("codare"), f2("A1")}});
        inserisci(f2("articoli"), {{f2("codart"), f2("A2")}, {f2("desart"), f2("FUORI LISTINO")}});
        inserisci(f2("listi01"), {{f2("codlis"), f2("L1")}, {f2("codart"), f2("A1")}, {f2("datval"), f2("2026-01-01")},
                                  {f2("desart"), f2("VITE INOX DA LISTINO")}, {f2("przart"), 1.99},
                                  {f2("ivart"), f2("22")}, {f2("umart"), f2("PZ")}});
    }

    static fat02 *editor(qint64 numero = 0, const char *tipo = "FATTPROVA")
    {
        auto *w = qobject_cast<fat02 *>(registro().mostraCon(
            f2("fat02"), nullptr, sales::invoicing::AperturaDocumento{{1, 2026, numero}, f2(tipo)}));
        EXPECT_TRUE(w);
        return w;
    }

    void documento(qint64 numero, const char *fl1ts = "F", const char *tipo = "FATTPROVA")
    {
        inserisci(f2("fatte"), {{f2("codutente"), 1}, {f2("anno"), 2026}, {f2("numero"), numero},
                                {f2("dataor"), f2("2026-12-01")}, {f2("cliente"), 7}, {f2("codsede"), 2},
                                {f2("dsccliente"), f2("BAR DELL'ANGOLO")}, {f2("codlis"), f2("ZZ")},
                                {f2("tipodoc"), f2(tipo)}, {f2("fl1ts"), f2(fl1ts)}, {f2("bolli"), 1.5},
                                {f2("agente"), 5}});
    }

    static QString totali(const fat02 *w)
    {
        return w->quantiw->text() + f2(" ") + w->timpw->text() + f2(" ") + w->tivaw->text() + f2(" ") +
               w->totalew->text();
    }
};

TEST_F(EditorDocumentiProva, ANewDocumentOpensEmptyWithItsTypeAndTheCaption)
{
    fat02 *w = editor(0);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), f2("Gestione Documenti   1  ALFA") + QString(26, QLatin1Char(' ')) + f2("  2024"));
    // The company is in the caption, not in a box of its own.
    EXPECT_TRUE(w->desutew->isHidden());
    EXPECT_TRUE(w->nuova());
    EXPECT_EQ(w->numerw->text(), QString());
    EXPECT_EQ(w->dataw->text(), QDate::currentDate().toString(f2("dd/MM/yyyy")));
    EXPECT_EQ(w->tipdocw->text(), f2("FATTURA DI PROVA"));
    EXPECT_EQ(w->Statow->text(), f2("V"));
    EXPECT_EQ(w->bnsw->text(), f2("1"));
    EXPECT_FALSE(w->cmd7->isVisible());
    EXPECT_FALSE(w->Command3->isEnabled());
    EXPECT_FALSE(w->Command7->isEnabled());
    EXPECT_EQ(w->codarw->toolTip(), f2("Clicca qui e poi premi F3 per ricercare un Articolo"));
    EXPECT_EQ(w->Command6->toolTip(), f2("Cancella tutta la fattura"));
    // A number with no header opens a new document too.
    w = editor(77);
    EXPECT_TRUE(w->nuova());
    EXPECT_EQ(w->numerw->text(), QString());
    // The windows about the stored document wait for its first save.
    test::attendi(MsgNonSalvato);
    clic(w->Command4);
    test::attendi(MsgNonSalvato);
    clic(w->Command9);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(DocumentoProva::ricevuta);
}

TEST_F(EditorDocumentiProva, AStoredDocumentOpensWithItsPartyItsStampDutyAndItsOwnType)
{
    documento(5, "F", "SENZABOLLI");
    inserisci(f2("fatmo"), {{f2("codute"), 1}, {f2("bannoc"), 2026}, {f2("bnumer"), 5}, {f2("bns"), 6},
                            {f2("articoli"), f2("A1")}, {f2("quantita"), 2.0}, {f2("prezzo"), 10.0},
                            {f2("totrig"), 20.0}, {f2("iva"), f2("22")}, {f2("tipmov"), f2("AR")},
                            {f2("bflag1"), f2("V")}});
    // Opened asking for another type: the stored one holds.
    fat02 *w = editor(5, "FATTPROVA");
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->nuova());
    EXPECT_EQ(w->tipoDocumento(), f2("SENZABOLLI"));
    EXPECT_EQ(w->tipdocw->text(), f2("SENZA BOLLI"));
    EXPECT_EQ(w->numerw->text(), f2("5"));
    EXPECT_TRUE(w->numerw->isReadOnly());
    EXPECT_EQ(w->dataw->text(), f2("01/12/2026"));
    EXPECT_EQ(w->codcliw->text(), f2("7"));
    EXPECT_EQ(w->descliw->text(), f2("BAR DELL'ANGOLO"));
    EXPECT_EQ(w->codsedw->text(), f2("2"));
    EXPECT_EQ(w->desedew->text(), f2("MAGAZZINO NORD"));
    EXPECT_EQ(w->indisew->text(), f2("VIA PO 1"));
    // The customer's list, not the one the header holds.
    EXPECT_EQ(w->codlisw->text(), f2("L1"));
    EXPECT_EQ(w->deslisw->text(), f2("LISTINO BAR"));
    EXPECT_EQ(w->bolliw->text(), f2("1,5"));
    EXPECT_EQ(w->Grid1->righe(), 1);
    // The next line takes the last number + 1; the totals come from the
    // stored lines with the stamp duty.
    EXPECT_EQ(w->bnsw->text(), f2("7"));
    EXPECT_EQ(w->iva1w->text().trimmed(), f2("22"));
    EXPECT_EQ(w->impo1w->text(), f2("20,00"));
    EXPECT_EQ(w->imps1w->text(), f2("4,40"));
    EXPECT_EQ(totali(w), f2("2,00 20,00 4,40 25,90"));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(EditorDocumentiProva, TheStampDutyBoxRecomputesTheTotalsOfTheWindowsOwnDocument)
{
    documento(5);
    inserisci(f2("fatmo"), {{f2("codute"), 1}, {f2("bannoc"), 2026}, {f2("bnumer"), 5}, {f2("bns"), 1},
                            {f2("articoli"), f2("A1")}, {f2("quantita"), 1.0}, {f2("prezzo"), 10.0},
                            {f2("totrig"), 10.0}, {f2("iva"), f2("22")}, {f2("tipmov"), f2("AR")}});
    fat02 *w = editor(5);
    ASSERT_TRUE(w);
    EXPECT_EQ(totali(w), f2("1,00 10,00 2,20 13,70"));
    // The company and year another window sets later do not move it.
    contesto().codice_societa = 2;
    contesto().anno_lavoro = 2025;
    scrivi(w->bolliw, f2("2"));
    invio(w->bolliw);
    EXPECT_EQ(totali(w), f2("1,00 10,00 2,20 14,20"));
    EXPECT_DOUBLE_EQ(testata(5)->real(f2("bolli")), 2.0);
    EXPECT_DOUBLE_EQ(testata(5)->real(f2("totale")), 14.2);
    // An emptied box counts 0 and shows it.
    w->bolliw->clear();
    clic(w->Command1);
    EXPECT_EQ(w->bolliw->text(), f2("0"));
    EXPECT_EQ(totali(w), f2("1,00 10,00 2,20 12,20"));
    EXPECT_DOUBLE_EQ(testata(5)->real(f2("totale")), 12.2);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

// Opening a document and showing its totals computes them and writes
// nothing: totals the header does not hold (yet) stay as they are until a
// save writes them.
TEST_F(EditorDocumentiProva, ShowingTheTotalsWritesNothing)
{
    documento(5);
    inserisci(f2("fatmo"), {{f2("codute"), 1}, {f2("bannoc"), 2026}, {f2("bnumer"), 5}, {f2("bns"), 1},
                            {f2("articoli"), f2("A1")}, {f2("quantita"), 1.0}, {f2("prezzo"), 10.0},
                            {f2("totrig"), 10.0}, {f2("iva"), f2("22")}, {f2("tipmov"), f2("AR")}});
    fat02 *w = editor(5);
    ASSERT_TRUE(w);
    EXPECT_EQ(totali(w), f2("1,00 10,00 2,20 13,70"));
    // The stamp duty box confirmed with the value the header holds.
    invio(w->bolliw);
    EXPECT_EQ(totali(w), f2("1,00 10,00 2,20 13,70"));
    const auto h = testata(5);
    ASSERT_TRUE(h);
    for (const char *campo : {"totimp", "totiva", "totale", "imp01", "ivabol"})
        EXPECT_TRUE(h->isNull(f2(campo))) << campo;
    EXPECT_DOUBLE_EQ(h->real(f2("bolli")), 1.5);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

// "Ricalcola Totali" stores the totals it shows, also when the stamp duty
// stayed as it was: a header holding other totals (written before its
// lines changed) is put right, and a blocked one keeps its own.
TEST_F(EditorDocumentiProva, RicalcolaTotaliStoresTheTotalsItShows)
{
    documento(5);
    documento(6, "T");
    for (int numero : {5, 6}) {
        inserisci(f2("fatmo"), {{f2("codute"), 1}, {f2("bannoc"), 2026}, {f2("bnumer"), numero}, {f2("bns"), 1},
                                {f2("articoli"), f2("A1")}, {f2("quantita"), 1.0}, {f2("prezzo"), 10.0},
                                {f2("totrig"), 10.0}, {f2("iva"), f2("22")}, {f2("tipmov"), f2("AR")}});
        ASSERT_TRUE(db.exec(f2("UPDATE fatte SET totimp = 5, totiva = 1.1, totale = 7.6, imp01 = 5, ims01 = 1.1, "
                               "iva01 = '22' WHERE numero = ?"),
                            QVariantList{numero})
                        .ok());
    }
    fat02 *w = editor(5);
    ASSERT_TRUE(w);
    EXPECT_EQ(totali(w), f2("1,00 10,00 2,20 13,70"));
    clic(w->Command1);
    EXPECT_EQ(totali(w), f2("1,00 10,00 2,20 13,70"));
    auto h = testata(5);
    ASSERT_TRUE(h);
    EXPECT_DOUBLE_EQ(h->real(f2("totimp")), 10.0);
    EXPECT_DOUBLE_EQ(h->real(f2("totiva")), 2.2);
    EXPECT_DOUBLE_EQ(h->real(f2("totale")), 13.7);
    EXPECT_DOUBLE_EQ(h->real(f2("imp01")), 10.0);
    EXPECT_DOUBLE_EQ(h->real(f2("ims01")), 2.2);
    EXPECT_DOUBLE_EQ(h->real(f2("bolli")), 1.5);

    w = editor(6);
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->bloccata());
    clic(w->Command1);
    EXPECT_EQ(totali(w), f2("1,00 10,00 2,20 13,70"));
    EXPECT_DOUBLE_EQ(testata(6)->real(f2("totale")), 7.6);
    EXPECT_DOUBLE_EQ(testata(6)->real(f2("imp01")), 5.0);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(EditorDocumentiProva, TheStampDutyIsProposedOnlyIntoAnEmptyBoxOfATypeThatWantsIt)
{
    struct Caso {
        const char *tipo;
        const char *cliente;
        const char *scritto;    // typed in the box before the customer
        const char *atteso;
    };
    const Caso casi[] = {
        {"FATTPROVA", "7", "", "2"},
        {"FATTPROVA", "7", "3", "3"},
        {"FATTPROVA", "8", "", "0"},
        {"SENZABOLLI", "7", "", "0"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.cliente + " [" + c.scritto + "]");
        fat02 *w = editor(0, c.tipo);
        ASSERT_TRUE(w);
        scrivi(w->bolliw, f2(c.scritto));
        scrivi(w->codcliw, f2(c.cliente));
        invio(w->codcliw);
        EXPECT_EQ(w->bolliw->text(), f2(c.atteso));
        ASSERT_FALSE(w->nuova());
        EXPECT_DOUBLE_EQ(testata(w->chiave().numero)->real(f2("bolli")), f2(c.atteso).toDouble());
        registro().chiudiTutte();
        eliminaChiuse();
        ASSERT_TRUE(db.exec(f2("DELETE FROM fatte")).ok());
    }
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(EditorDocumentiProva, ATypedHeaderIsNumberedFromItsSeriesAndSavedAgainOnEveryConfirmation)
{
    fat02 *w = editor(0);
    ASSERT_TRUE(w);
    // No party yet: the date proposes the number, nothing is written.
    scrivi(w->numerw, f2("3"));
    invio(w->dataw);
    EXPECT_EQ(w->numerw->text(), f2("42"));
    EXPECT_EQ(righe(f2("fatte")), 0);
    EXPECT_EQ(w->focusWidget(), w->codcliw);

    // An unknown customer is refused and nothing is saved.
    scrivi(w->codcliw, f2("99"));
    test::attendi(MsgClienteInesistente);
    invio(w->codcliw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(w->focusWidget(), w->codcliw);
    EXPECT_EQ(righe(f2("fatte")), 0);

    scrivi(w->codcliw, f2("7"));
    invio(w->codcliw);
    EXPECT_EQ(w->focusWidget(), w->codsedw);
    EXPECT_FALSE(w->nuova());
    EXPECT_EQ(w->chiave().numero, 42);
    EXPECT_TRUE(w->numerw->isReadOnly());
    EXPECT_EQ(ultnum("FP"), 42);
    auto t = testata(42);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->integer(f2("cliente")), 7);
    EXPECT_EQ(t->text(f2("dsccliente")), f2("BAR DELL'ANGOLO"));
    EXPECT_EQ(t->text(f2("tipodoc")), f2("FATTPROVA"));
    EXPECT_EQ(t->text(f2("codlis")), f2("L1"));
    EXPECT_EQ(t->integer(f2("agente")), 4);
    EXPECT_EQ(t->integer(f2("commesso")), 3);
    EXPECT_EQ(t->text(f2("fl1ts")), f2("F"));

    // An unknown site is refused; a known one is saved with its name.
    scrivi(w->codsedw, f2("5"));
    test::attendi(MsgSedeInesistente);
    invio(w->codsedw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(testata(42)->integer(f2("codsede")), 0);
    scrivi(w->codsedw, f2("2"));
    invio(w->codsedw);
    EXPECT_EQ(w->focusWidget(), w->codarw);
    EXPECT_EQ(testata(42)->integer(f2("codsede")), 2);
    EXPECT_EQ(testata(42)->text(f2("dscsede")), f2("MAGAZZINO NORD"));

    // The date saved again under the same number.
    scrivi(w->dataw, f2("15/11/2026"));
    invio(w->dataw);
    EXPECT_EQ(testata(42)->text(f2("dataor")).left(10), f2("2026-11-15"));
    EXPECT_EQ(righe(f2("fatte")), 1);
    EXPECT_EQ(ultnum("FP"), 42);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(EditorDocumentiProva, LinesAreStoredWithTheTotalsAndRefusedOnTheirBoxes)
{
    documento(5);
    fat02 *w = editor(5);
    ASSERT_TRUE(w);
    // The item fetched from the document's list.
    scrivi(w->codarw, f2("A1"));
    invio(w->codarw);
    EXPECT_EQ(w->descrw->text(), f2("VITE INOX DA LISTINO"));
    EXPECT_EQ(w->prezzow->text(), f2("1,99"));
    EXPECT_EQ(w->ivaw->text(), f2("22"));
    EXPECT_EQ(w->umw->text(), f2("PZ"));
    EXPECT_EQ(w->eanw->text(), f2("8000000000011"));
    EXPECT_EQ(w->focusWidget(), w->quanw);
    scrivi(w->quanw, f2("3.5"));
    invio(w->quanw);
    EXPECT_EQ(w->quanw->text(), f2("3,5"));
    EXPECT_EQ(w->focusWidget(), w->prezzow);
    invio(w->prezzow);
    EXPECT_TRUE(test::mancanti().isEmpty());
    auto r = linea(5, 1);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text(f2("articoli")), f2("A1"));
    EXPECT_DOUBLE_EQ(r->real(f2("quantita")), 3.5);
    EXPECT_DOUBLE_EQ(r->real(f2("prezzo")), 1.99);
    EXPECT_EQ(r->text(f2("tipmov")), f2("AR"));
    EXPECT_EQ(w->Grid1->righe(), 1);
    EXPECT_EQ(w->codarw->text(), QString());
    EXPECT_EQ(w->focusWidget(), w->codarw);
    EXPECT_EQ(w->bnsw->text(), f2("2"));
    // 3.5 x 1.99 = 6.965, taxable 6.96 (halves to even), VAT 1.53, stamp
    // duty 1.5 stored with the header.
    EXPECT_EQ(totali(w), f2("3,50 6,96 1,53 9,99"));
    EXPECT_EQ(w->iva1w->text().trimmed(), f2("22"));

    // An item not in the list is not fetched.
    scrivi(w->codarw, f2("A2"));
    test::attendi(MsgArticoloNonInListino);
    invio(w->codarw);
    EXPECT_TRUE(test::mancanti().isEmpty());

    struct Caso {
        const char *quantita;
        const char *prezzo;
        const char *iva;
        QString messaggio;
        const char *casella;
    };
    const Caso casi[] = {
        {"", "1,99", "22", MsgQuantitaVuota, "quanw"},
        {"2", "0", "22", MsgPrezzoZero, "prezzow"},
        {"2", "1,99", "99", MsgIvaInesistente, "ivaw"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.messaggio.toStdString());
        scrivi(w->codarw, f2("A1"));
        scrivi(w->descrw, f2("VITE"));
        scrivi(w->quanw, f2(c.quantita));
        scrivi(w->prezzow, f2(c.prezzo));
        scrivi(w->ivaw, f2(c.iva));
        test::attendi(c.messaggio);
        invio(w->prezzow);
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(w->focusWidget(), casellaDi(w, c.casella));
        EXPECT_EQ(righe(f2("fatmo")), 1);
    }
    EXPECT_EQ(totali(w), f2("3,50 6,96 1,53 9,99"));
}

// The header keeps three gift VAT codes: the line of a fourth is refused
// on Enter with its message, and nothing is stored.
TEST_F(EditorDocumentiProva, AFourthGiftVatCodeIsRefusedOnItsLine)
{
    documento(5);
    fat02 *w = editor(5);
    ASSERT_TRUE(w);
    const auto omaggio = [w](const char *iva) {
        scrivi(w->codarw, f2("A1"));
        invio(w->codarw);
        scrivi(w->quanw, f2("1"));
        scrivi(w->ivaw, f2(iva));
        scrivi(w->Statow, f2("O"));
        invio(w->Statow);
    };
    for (const char *iva : {"22", "10", "04"})
        omaggio(iva);
    EXPECT_TRUE(test::mancanti().isEmpty());
    ASSERT_EQ(righe(f2("fatmo")), 3);
    EXPECT_EQ(QStringList({w->iva1w->text(), w->iva2w->text(), w->iva3w->text()}),
              QStringList({f2("22"), f2("10"), f2("04")}));
    test::attendi(f2("ATTENZIONE !!! Il documento ha più di tre aliquote IVA diverse negli omaggi"));
    omaggio("05");
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(righe(f2("fatmo")), 3);
    EXPECT_EQ(testata(5)->text(f2("ivam3")), f2("04"));
}

TEST_F(EditorDocumentiProva, ATypeWithTheMinusSignWantsNegativeQuantities)
{
    inserisci(f2("tipodoc"), {{f2("coddoc"), f2("NCPROVA")}, {f2("dscdoc"), f2("NOTA DI PROVA")},
                              {f2("numeratore"), f2("FQ")}, {f2("archi"), f2("C")}, {f2("maga"), f2("NO")},
                              {f2("bolli"), f2("N")}, {f2("segno"), f2("M")}});
    documento(5, "F", "NCPROVA");
    fat02 *w = editor(5);
    ASSERT_TRUE(w);
    test::attendi(MsgQuantitaPositiva);
    battiRiga(w, "A1", "2");
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(w->focusWidget(), w->quanw);
    EXPECT_EQ(righe(f2("fatmo")), 0);
    scrivi(w->quanw, f2("-2"));
    invio(w->prezzow);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_DOUBLE_EQ(linea(5, 1)->real(f2("quantita")), -2.0);
    EXPECT_EQ(totali(w), f2("-2,00 -3,98 -0,88 -3,36"));
}

TEST_F(EditorDocumentiProva, AChosenLineIsRewrittenAbandonedOrDeleted)
{
    documento(5);
    fat02 *w = editor(5);
    ASSERT_TRUE(w);
    battiRiga(w, "A1", "3");
    battiRiga(w, "A1", "1");
    ASSERT_EQ(w->Grid1->righe(), 2);

    clicRiga(w, 0);
    EXPECT_EQ(w->rigaScelta(), 1);
    EXPECT_EQ(w->bnsw->text(), f2("1"));
    EXPECT_EQ(w->codarw->text(), f2("A1"));
    EXPECT_EQ(w->quanw->text(), f2("3"));
    EXPECT_EQ(w->prezzow->text(), f2("1,99"));
    EXPECT_EQ(w->Statow->text(), f2("V"));
    EXPECT_TRUE(w->Command3->isEnabled());
    EXPECT_TRUE(w->Command7->isEnabled());

    // Another item on the chosen line: refused, the delete button off.
    scrivi(w->codarw, f2("A2"));
    test::attendi(MsgCodiciDiversi);
    invio(w->codarw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(w->Command3->isEnabled());

    // The chosen line rewritten, not a new one.
    scrivi(w->codarw, f2("A1"));
    scrivi(w->quanw, f2("4"));
    invio(w->prezzow);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(w->Grid1->righe(), 2);
    EXPECT_DOUBLE_EQ(linea(5, 1)->real(f2("quantita")), 4.0);
    EXPECT_EQ(w->rigaScelta(), 0);

    // "Annulla" lets the chosen line go: the next line is a new one.
    clicRiga(w, 1);
    clic(w->Command7);
    EXPECT_EQ(w->rigaScelta(), 0);
    EXPECT_EQ(w->codarw->text(), QString());
    EXPECT_FALSE(w->Command3->isEnabled());
    battiRiga(w, "A1", "7");
    EXPECT_EQ(w->Grid1->righe(), 3);
    EXPECT_DOUBLE_EQ(linea(5, 2)->real(f2("quantita")), 1.0);
    EXPECT_DOUBLE_EQ(linea(5, 3)->real(f2("quantita")), 7.0);

    // "Cancella riga" removes the chosen line; the others keep their numbers.
    clicRiga(w, 0);
    clic(w->Command3);
    EXPECT_FALSE(linea(5, 1));
    EXPECT_EQ(w->Grid1->righe(), 2);
    EXPECT_EQ(w->prezzow->text(), f2("0"));
    EXPECT_EQ(w->bnsw->text(), f2("4"));
    EXPECT_EQ(totali(w), f2("8,00 15,92 3,50 20,92"));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(EditorDocumentiProva, ANoteLineIsEnteredAfterNote)
{
    documento(5);
    fat02 *w = editor(5);
    ASSERT_TRUE(w);
    clic(w->Command8);
    EXPECT_EQ(w->tipoMovimento(), f2("NO"));
    EXPECT_EQ(w->Command8->text(), f2("Ins.Note"));
    EXPECT_EQ(w->focusWidget(), w->descrw);
    EXPECT_EQ(w->prezzow->text(), f2("0"));
    EXPECT_EQ(w->quanw->text(), f2("0"));
    EXPECT_EQ(w->ivaw->text(), f2("0"));
    EXPECT_EQ(w->umw->text(), f2("PZ"));
    // A second press leaves the mode as it is.
    scrivi(w->descrw, f2("CONSEGNA URGENTE"));
    clic(w->Command8);
    EXPECT_EQ(w->tipoMovimento(), f2("NO"));
    EXPECT_EQ(w->descrw->text(), f2("CONSEGNA URGENTE"));
    invio(w->umw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    auto r = linea(5, 1);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text(f2("tipmov")), f2("NO"));
    EXPECT_EQ(r->text(f2("descrizione")), f2("CONSEGNA URGENTE"));
    EXPECT_EQ(w->tipoMovimento(), f2("AR"));
    EXPECT_EQ(w->Command8->text(), f2("Note"));

    // Choosing the note line enters note mode again.
    clicRiga(w, 0);
    EXPECT_EQ(w->tipoMovimento(), f2("NO"));
    EXPECT_EQ(w->focusWidget(), w->descrw);
}

TEST_F(EditorDocumentiProva, BlockingIsAskedShownAndStopsEveryChange)
{
    documento(5);
    fat02 *w = editor(5);
    ASSERT_TRUE(w);
    battiRiga(w, "A1", "1");
    test::attendi(DomandaBloccaDocumento, Risposta::No);
    clic(w->Command10);
    EXPECT_EQ(testata(5)->text(f2("fl1ts")), f2("F"));
    EXPECT_FALSE(w->cmd7->isVisible());

    test::attendi(DomandaBloccaDocumento, Risposta::Si);
    test::attendi(TestoBloccato);
    clic(w->Command10);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(testata(5)->text(f2("fl1ts")), f2("T"));
    EXPECT_TRUE(w->cmd7->isVisible());
    EXPECT_TRUE(w->bloccata());

    // The header boxes and the lines refuse, each with its spelling.
    test::attendi(MsgTestataNonModificabile);
    invio(w->dataw);
    test::attendi(MsgTestataNonModificabile);
    invio(w->codcliw);
    test::attendi(MsgDocumentoNonModificabile);
    battiRiga(w, "A1", "2");
    clicRiga(w, 0);
    test::attendi(MsgDocumentoNonModificabile);
    clic(w->Command3);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(righe(f2("fatmo")), 1);
    registro().chiudiTutte();
    eliminaChiuse();

    // Opened again it shows the marker; unblocked, it hides it.
    w = editor(5);
    EXPECT_TRUE(w->cmd7->isVisible());
    test::attendi(DomandaBloccaDocumento, Risposta::Si);
    test::attendi(TestoSbloccato);
    clic(w->Command10);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(w->cmd7->isVisible());
    EXPECT_EQ(testata(5)->text(f2("fl1ts")), f2("F"));
}

TEST_F(EditorDocumentiProva, DeletingTheDocumentIsAskedAndClosesTheWindow)
{
    documento(5);
    fat02 *w = editor(5);
    ASSERT_TRUE(w);
    battiRiga(w, "A1", "1");
    test::attendi(DomandaEliminaDocumento, Risposta::No);
    clic(w->Command6);
    EXPECT_TRUE(testata(5));
    EXPECT_TRUE(eAperta(f2("fat02")));
    test::attendi(DomandaEliminaDocumento, Risposta::Si);
    clic(w->Command6);
    eliminaChiuse();
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(testata(5));
    EXPECT_EQ(righe(f2("fatmo")), 0);
    EXPECT_FALSE(eAperta(f2("fat02")));
}

TEST_F(EditorDocumentiProva, TheReversalAndTransportWindowsOpenOnTheStoredDocument)
{
    documento(5);
    struct Caso {
        QPushButton *fat02::*pulsante;
        const char *finestra;
    };
    for (const Caso &c : {Caso{&fat02::Command4, "bol02c"}, Caso{&fat02::Command9, "bol02a"}}) {
        SCOPED_TRACE(c.finestra);
        DocumentoProva::ricevuta.reset();
        fat02 *w = editor(5);
        ASSERT_TRUE(w);
        clic(w->*c.pulsante);
        ASSERT_TRUE(DocumentoProva::ricevuta);
        EXPECT_EQ(DocumentoProva::ricevuta->societa, 1);
        EXPECT_EQ(DocumentoProva::ricevuta->anno, 2026);
        EXPECT_EQ(DocumentoProva::ricevuta->numero, 5);
        EXPECT_EQ(registro().apertaDa(f2(c.finestra)), w);
        registro().chiudiTutte();
        eliminaChiuse();
    }
}

TEST_F(EditorDocumentiProva, TheAgentsReportOpensTheEditorOnItsInvoice)
{
    inserisci(f2("agenti"), {{f2("codage"), 5}, {f2("dscagente"), f2("BIANCHI")}});
    documento(5);
    ASSERT_TRUE(db.exec(f2("UPDATE fatte SET totimp = 10, totiva = 2.2, totale = 12.2")).ok());
    auto *s = apri<age03>(age03::nome);
    ASSERT_TRUE(s);
    s->show();
    scegli(s->DBCombo1, f2("BIANCHI"));
    scrivi(s->Annow, f2("2026"));
    clic(s->Command1);
    auto *r = aperta<age01>(age01::nome);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->flex1->model()->rowCount(), 1);
    r->flex1->setCurrentIndex(r->flex1->model()->index(0, 0));
    ASSERT_TRUE(r->Command4->isEnabled());
    clic(r->Command4);
    auto *w = aperta<fat02>(f2("fat02"));
    ASSERT_TRUE(w);
    EXPECT_EQ(registro().apertaDa(f2("fat02")), r);
    EXPECT_EQ(w->chiave().numero, 5);
    EXPECT_EQ(w->chiave().anno, 2026);
    EXPECT_FALSE(w->nuova());
    EXPECT_EQ(w->descliw->text(), f2("BAR DELL'ANGOLO"));
    // Closing goes back to the report.
    clic(w->Command2);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(f2("fat02")));
    EXPECT_TRUE(eAperta(age01::nome));
    // Enter on the row opens it again.
    r->flex1->setFocus();
    QTest::keyClick(r->flex1, Qt::Key_Return);
    w = aperta<fat02>(f2("fat02"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->chiave().numero, 5);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(EditorDocumentiProva, ASupplierDocumentTakesItsPartyFromTheSuppliers)
{
    fat02 *w = editor(0, "DAFORN");
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->fornitore());
    scrivi(w->codcliw, f2("9"));
    invio(w->codcliw);
    EXPECT_EQ(w->descliw->text(), f2("GROSSISTA SPA"));
    EXPECT_EQ(w->codlisw->text(), f2("F9"));
    EXPECT_EQ(w->deslisw->text(), f2("LISTINO GROSSISTA"));
    ASSERT_FALSE(w->nuova());
    EXPECT_EQ(w->chiave().numero, 10);
    EXPECT_EQ(testata(10)->text(f2("dsccliente")), f2("GROSSISTA SPA"));
    // Its purchase list is stored, though no sales list has that code.
    EXPECT_EQ(testata(10)->text(f2("codlis")), f2("F9"));
    // A supplier not on file, after a known one, is refused.
    scrivi(w->codcliw, f2("7"));
    test::attendi(MsgClienteInesistente);
    invio(w->codcliw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(testata(10)->integer(f2("cliente")), 9);

    // F3 in the party box: the supplier picker, answering this window.
    scrivi(w->codcliw, f2("9"));
    w->codcliw->setFocus();
    QTest::keyClick(w->codcliw, Qt::Key_F3);
    auto *fornitori = qobject_cast<FinestraElenco *>(registro().aperta(f2("for04")));
    ASSERT_TRUE(fornitori);
    EXPECT_EQ(registro().apertaDa(f2("for04")), w);
    EXPECT_FALSE(eAperta(f2("cli04")));
    // F3 in the name box: the supplier picker too, never the customers'.
    registro().chiudi(f2("for04"));
    w->activateWindow();
    w->descliw->setFocus();
    QTest::keyClick(w->descliw, Qt::Key_F3);
    EXPECT_TRUE(eAperta(f2("for04")));
    EXPECT_FALSE(eAperta(f2("cli04")));
    registro().chiudi(f2("for04"));
    // F4 opens the supplier's card on the typed supplier, never a
    // customer's card of the same code.
    w->activateWindow();
    scrivi(w->codcliw, f2("9"));
    w->codcliw->setFocus();
    QTest::keyClick(w->codcliw, Qt::Key_F4);
    EXPECT_FALSE(eAperta(f2("cli01")));
    auto *scheda = qobject_cast<for01 *>(registro().aperta(f2("for01")));
    ASSERT_TRUE(scheda);
    EXPECT_EQ(registro().apertaDa(f2("for01")), w);
    EXPECT_EQ(scheda->codfow->text(), f2("9"));
}

TEST_F(EditorDocumentiProva, ThePickersWriteIntoThisEditorOnly)
{
    // Another window with boxes of the same names stays as it is.
    auto *altra = apri<age03>(age03::nome);
    ASSERT_TRUE(altra);
    scrivi(altra->codcliw, f2("0"));
    fat02 *w = editor(0);
    ASSERT_TRUE(w);
    w->activateWindow();
    scrivi(w->codcliw, f2("7"));
    w->codcliw->setFocus();
    QTest::keyClick(w->codcliw, Qt::Key_F3);
    auto *clienti = qobject_cast<FinestraElenco *>(registro().aperta(f2("cli04")));
    ASSERT_TRUE(clienti);
    QTest::keyClick(clienti->griglia(), Qt::Key_Return);
    eliminaChiuse();
    EXPECT_EQ(w->codcliw->text(), f2("7"));
    EXPECT_EQ(w->descliw->text(), f2("BAR DELL'ANGOLO"));
    EXPECT_EQ(altra->codcliw->text(), f2("0"));
    EXPECT_EQ(altra->descliw->text(), QString());
    // The pick saves nothing: the header waits for a confirmation.
    EXPECT_EQ(righe(f2("fatte")), 0);
    invio(w->codcliw);
    ASSERT_FALSE(w->nuova());

    w->codsedw->setFocus();
    QTest::keyClick(w->codsedw, Qt::Key_F3);
    auto *sedi = qobject_cast<FinestraElenco *>(registro().aperta(f2("sed03")));
    ASSERT_TRUE(sedi);
    QTest::keyClick(sedi->griglia(), Qt::Key_Return);
    eliminaChiuse();
    EXPECT_EQ(w->codsedw->text(), f2("2"));
    EXPECT_EQ(w->desedew->text(), f2("MAGAZZINO NORD"));

    // The item picker of the document's list.
    scrivi(w->codarw, f2("A"));
    w->codarw->setFocus();
    QTest::keyClick(w->codarw, Qt::Key_F3);
    auto *articoli = qobject_cast<SceltaArticoli *>(registro().aperta(f2("Art14c")));
    ASSERT_TRUE(articoli);
    EXPECT_EQ(registro().apertaDa(f2("Art14c")), w);
    ASSERT_GT(articoli->flex1->model()->rowCount(), 0);
    articoli->flex1->setFocus();
    articoli->flex1->setCurrentIndex(articoli->flex1->model()->index(0, 1));
    QTest::keyClick(articoli->flex1, Qt::Key_Return);
    eliminaChiuse();
    EXPECT_EQ(w->codarw->text(), f2("A1"));
    EXPECT_EQ(w->prezzow->text(), f2("1,99"));
    EXPECT_EQ(w->Statow->text(), f2("V"));
    EXPECT_EQ(w->focusWidget(), w->quanw);

    // The VAT-code picker.
    w->ivaw->setFocus();
    QTest::keyClick(w->ivaw, Qt::Key_F3);
    auto *aliquote = qobject_cast<FinestraElenco *>(registro().aperta(f2("ali02")));
    ASSERT_TRUE(aliquote);
    EXPECT_EQ(registro().apertaDa(f2("ali02")), w);

    // F4: the new-item card; F12 in the item code: the register.
    w->codarw->setFocus();
    QTest::keyClick(w->codarw, Qt::Key_F4);
    EXPECT_TRUE(eAperta(f2("art03a")));
    EXPECT_EQ(registro().apertaDa(f2("art03a")), w);
    w->activateWindow();
    w->codarw->setFocus();
    QTest::keyClick(w->codarw, Qt::Key_F12);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(f2("fat02")));
    EXPECT_TRUE(eAperta(f2("fat01")));
}

// The registration of a cash sale: the document marked, its due date and
// cash-desk receipt written with its total, the editor moved on to the
// next number; the same sale is not registered twice, and a new document
// not yet saved has nothing to register.
TEST_F(EditorDocumentiProva, RegistrationMovesTheEditorToTheNextNumber)
{
    documento(12);
    ASSERT_TRUE(db.exec(f2("UPDATE fatte SET regis = '' WHERE numero = 12")).ok());
    inserisci(f2("fatmo"), {{f2("codute"), 1}, {f2("bannoc"), 2026}, {f2("bnumer"), 12}, {f2("bns"), 1},
                            {f2("tipmov"), f2("AR")}, {f2("descrizione"), f2("VITE INOX")}, {f2("quantita"), 2},
                            {f2("prezzo"), 10}, {f2("totrig"), 20}, {f2("iva"), f2("22")}, {f2("bflag1"), f2("V")}});
    // The totals as every save of the document stores them.
    ASSERT_TRUE(sales::invoicing::passoTotali()(db, {1, 2026, 12}).ok());
    fat02 *w = editor(12);
    ASSERT_TRUE(w);
    const double totale = testata(12)->real(f2("totale"));
    EXPECT_GT(totale, 24.4 - 1e-9);
    EXPECT_TRUE(w->Command5->isEnabled());
    clic(w->Command5);
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(f2(" | ")).toStdString();
    EXPECT_EQ(testata(12)->text(f2("regis")), f2("R"));
    const data::Row scadenza = **db.first(f2("SELECT * FROM scadenze WHERE codutente = 1"));
    EXPECT_EQ(scadenza.integer(f2("codclifor")), 7);
    EXPECT_DOUBLE_EQ(scadenza.real(f2("importo")), totale);
    EXPECT_DOUBLE_EQ(scadenza.real(f2("timporto")), totale);
    const data::Row cassa = **db.first(f2("SELECT * FROM pnota WHERE codutente = 1"));
    EXPECT_DOUBLE_EQ(cassa.real(f2("importo")), totale);
    EXPECT_EQ(cassa.integer(f2("codscadenza")), scadenza.integer(f2("codscadenza")));
    // Number 13 has no document: the editor shows a new one of the same
    // type, numbered by its series at its first save.
    w = qobject_cast<fat02 *>(registro().aperta(f2("fat02")));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->nuova());
    EXPECT_EQ(w->numerw->text(), QString());
    EXPECT_EQ(w->tipoDocumento(), f2("FATTPROVA"));
    test::attendi(MsgNonSalvato);
    clic(w->Command5);
    EXPECT_TRUE(test::mancanti().isEmpty());

    // Back on number 12: registered once only.
    w = editor(12);
    test::attendi(MsgVenditaRegistrata);
    clic(w->Command5);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ((**db.first(f2("SELECT COUNT(*) AS n FROM pnota"))).integer(f2("n")), 1);
    EXPECT_EQ((**db.first(f2("SELECT COUNT(*) AS n FROM scadenze"))).integer(f2("n")), 1);
}

// Letters in the number, party, site or stamp-duty box are refused on
// their box, and nothing is written.
TEST_F(EditorDocumentiProva, LettersInTheNumberBoxesAreRefused)
{
    struct Caso {
        const char *casella;
        const char *testo;
        const char *conferma;
    };
    const Caso casi[] = {
        {"numerw", "12A", "dataw"},
        {"codcliw", "7X", "codcliw"},
        {"codsedw", "DUE", "codsedw"},
        {"bolliw", "DUE EURO", "bolliw"},
    };
    for (const Caso &c : casi) {
        fat02 *w = editor(0);
        ASSERT_TRUE(w);
        if (std::string(c.casella) != "codcliw")
            scrivi(w->codcliw, f2("7"));
        scrivi(casellaDi(w, c.casella), f2(c.testo));
        test::attendi(f2("ATTENZIONE"));
        invio(casellaDi(w, c.conferma));
        EXPECT_TRUE(test::mancanti().isEmpty()) << c.testo;
        EXPECT_EQ(w->focusWidget(), casellaDi(w, c.casella)) << c.testo;
        EXPECT_EQ((**db.first(f2("SELECT COUNT(*) AS n FROM fatte"))).integer(f2("n")), 0) << c.testo;
        registro().chiudiTutte();
        eliminaChiuse();
    }
}

} // namespace prova_fat02
