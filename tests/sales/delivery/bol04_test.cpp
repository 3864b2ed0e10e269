// bol04 driven as a user drives it: a new note numbered at its first save,
// typed numbers with the all-company warning and the duplicate refusal,
// the header refusals, lines typed and loaded from the grid with their
// checks in order, their stock postings and totals, note lines, the line
// buttons, "B/S", "Elimina", the pickers answering this editor only, and
// the hand-overs to the print dialog and back to the opener.

#include "tables/finestre_prova.h"

#include "core/elenco.h"
#include "core/griglia_righe.h"
#include "documents/salvataggio.h"
#include "items/scelta_articoli.h"
#include "sales/delivery/bol04.h"
#include "sales/delivery/bolle.h"
#include "sales/delivery/contesto_bolle.h"
#include "sales/delivery/editor_bolle.h"
#include "sales/invoicing/age03.h"
#include "sales/orders/ordini.h"
#include "documents/voce_riga.h"

#include <QPushButton>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::sales::delivery;
namespace orders = vesk::sales::orders;

namespace prova_bol04 {

// The box of the editor named `nome`.
QLineEdit *casellaDi(QWidget *w, const char *nome) { return w->findChild<QLineEdit *>(QString::fromUtf8(nome)); }

QString b4(const char *t) { return QString::fromUtf8(t); }

using StampaProva = FinestraRicevente<documents::ChiaveDocumento>;

class EditorBolleProva : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().descrizione_societa = b4("DITTA DELL'ANNO");
        contesto().anno_lavoro = 2026;
        contesto().commesso_attivo = 3;
        registro().registra(b4("bol01a"), [] { return new StampaProva; });
        registro().registra(b4("bol05"), [] { return new QWidget; });
        StampaProva::ricevuta.reset();
        ASSERT_TRUE(db.exec(b4("DELETE FROM numeri WHERE tipo = 'BO'")).ok());
        inserisci(b4("numeri"), {{b4("codutente"), 1}, {b4("tipo"), b4("BO")}, {b4("anno"), 2026}, {b4("ultnum"), 41}});
        inserisci(b4("listini"), {{b4("codlis"), b4("L1")}, {b4("dsclistino"), b4("LISTINO BAR")}});
        inserisci(b4("clienti"), {{b4("codcliente"), 7}, {b4("dsccliente"), b4("BAR DELL'ANGOLO")},
                                  {b4("codlis"), b4("L1")}, {b4("agente"), 4}, {b4("piva"), b4("01234567897")}});
        inserisci(b4("sedi"), {{b4("codcliente"), 7}, {b4("codsed"), 2}, {b4("desede"), b4("MAGAZZINO NORD")},
                               {b4("indirizzo"), b4("VIA PO 1")}});
        // A1 with two barcodes (the first by code is 8000000000011), A2
        // not in the list.
        inserisci(b4("articoli"), {{b4("codart"), b4("A1")}, {b4("desart"), b4("VITE INOX")}, {b4("cofart"), 1.5},
                                   {b4("cosmp"), 1.0}, {b4("qgia"), 100.0}, {b4("valgia"), 100.0}, {b4("qven"), 0.0}});
        inserisci(b4("codean"), {{b4("eanare"), b4("8000000000011")}, {b4("codare"), b4("A1")},
                                 {b4("colare"), b4("ROSSO")}, {b4("tagliare"), b4("M")}, {b4("egia"), 50.0}});
        inserisci(b4("codean"), {{b4("eanare"), b4("8000000000028")}, {b4("codare"), b4("A1")}, {b4("egia"), 50.0}});
        inserisci(b4("articoli"), {{b4("codart"), b4("A2")}, {b4("desart"), b4("FUORI LISTINO")}});
        inserisci(b4("listi01"), {{b4("codlis"), b4("L1")}, {b4("codart"), b4("A1")}, {b4("datval"), b4("2026-01-01")},
                                  {b4("desart"), b4("VITE INOX DA LISTINO")}, {b4("przart"), 1.99},
                                  {b4("ivart"), b4("22")}, {b4("umart"), b4("PZ")}});
    }

    static bol04 *editor(qint64 numero = 0, bool dallaSelezione = false)
    {
        auto *w = qobject_cast<bol04 *>(
            registro().mostraCon(b4("bol04"), nullptr, AperturaBolla{{1, 2026, numero}, dallaSelezione}));
        EXPECT_TRUE(w);
        return w;
    }

    static void invio(QLineEdit *box)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
    }

    void bolla(qint64 numero, const char *stato, int societa = 1)
    {
        inserisci(b4("bolte"), {{b4("codutente"), societa}, {b4("anno"), 2026}, {b4("numero"), numero},
                                {b4("dataor"), b4("2026-12-01")}, {b4("cliente"), 7}, {b4("codsede"), 2},
                                {b4("dsccliente"), b4("BAR DELL'ANGOLO")}, {b4("codlis"), b4("L1")},
                                {b4("flagfa"), b4(stato)}, {b4("tipodoc"), b4("DDTVEN")}});
    }

    qint64 ultnum()
    {
        return (**db.first(b4("SELECT ultnum FROM numeri WHERE codutente = 1 AND tipo = 'BO' AND anno = 2026")))
            .integer(b4("ultnum"));
    }

    std::optional<data::Row> testata(qint64 numero)
    {
        auto r = db.first(b4("SELECT * FROM bolte WHERE codutente = 1 AND anno = 2026 AND numero = ?"), {numero});
        EXPECT_TRUE(r.ok());
        return r.ok() ? *r : std::nullopt;
    }

    std::optional<data::Row> linea(qint64 numero, int bns)
    {
        auto r = db.first(b4("SELECT * FROM bolmo WHERE codute = 1 AND bannoc = 2026 AND bnumer = ? AND bns = ?"),
                          {numero, bns});
        EXPECT_TRUE(r.ok());
        return r.ok() ? *r : std::nullopt;
    }

    // The counters a line of A1 moves: item sold and in stock, barcode
    // sold and in stock.
    QString magazzino()
    {
        const data::Row a = **db.first(b4("SELECT qven, qgia FROM articoli WHERE codart = 'A1'"));
        const data::Row e = **db.first(b4("SELECT COALESCE(even, 0) AS even, egia FROM codean WHERE eanare = '8000000000011'"));
        return QStringLiteral("%1/%2 %3/%4")
            .arg(a.real(b4("qven")))
            .arg(a.real(b4("qgia")))
            .arg(e.real(b4("even")))
            .arg(e.real(b4("egia")));
    }

    // Types an item line by its code and stores it with Enter in the price.
    static void battiRiga(bol04 *w, const char *codice, const char *quantita, const char *sconto = "")
    {
        scrivi(w->codarw, b4(codice));
        invio(w->codarw);
        scrivi(w->quanw, b4(quantita));
        scrivi(w->scow, b4(sconto));
        invio(w->prezzow);
    }

    static void clicRiga(bol04 *w, int riga)
    {
        const QModelIndex i = w->DBGrid1->model()->index(riga, 1);
        QTest::mouseClick(w->DBGrid1->viewport(), Qt::LeftButton, {}, w->DBGrid1->visualRect(i).center());
    }

    static QString totali(const bol04 *w)
    {
        return w->quantiw->text() + b4(" ") + w->imporw->text() + b4(" ") + w->totscw->text() + b4(" ") +
               w->impnew->text();
    }
};

TEST_F(EditorBolleProva, ANewNoteIsNumberedAtItsFirstSaveAndSavedAgainUnderItsNumber)
{
    editor();
    bol04 *w = editor();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->numerw->text(), b4("0"));
    EXPECT_EQ(w->dataw->text(), QDate::currentDate().toString(b4("dd/MM/yyyy")));
    EXPECT_EQ(w->desutew->text(), b4("DITTA DELL'ANNO"));
    EXPECT_FALSE(w->numerw->isReadOnly());
    EXPECT_FALSE(w->Command3->isVisible());
    EXPECT_FALSE(w->Command7->isVisible());
    EXPECT_FALSE(w->Command4->isEnabled());

    scrivi(w->codcliw, b4("7"));
    invio(w->codcliw);
    EXPECT_EQ(w->numerw->text(), b4("42"));
    EXPECT_TRUE(w->numerw->isReadOnly());
    EXPECT_EQ(w->focusWidget(), w->descliw);
    EXPECT_EQ(w->descliw->text(), b4("BAR DELL'ANGOLO"));
    EXPECT_EQ(w->codlisw->text(), b4("L1"));
    EXPECT_EQ(w->deslisw->text(), b4("LISTINO BAR"));
    EXPECT_EQ(ultnum(), 42);
    auto t = testata(42);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text(b4("flagfa")), b4("B"));
    EXPECT_EQ(t->integer(b4("cliente")), 7);
    EXPECT_EQ(t->text(b4("dsccliente")), b4("BAR DELL'ANGOLO"));
    EXPECT_EQ(t->integer(b4("agente")), 4);
    EXPECT_EQ(t->integer(b4("commesso")), 3);
    EXPECT_EQ(t->text(b4("codlis")), b4("L1"));
    EXPECT_EQ(t->text(b4("tipodoc")), b4("DDTVEN"));
    EXPECT_TRUE(w->Command4->isEnabled());

    // The site confirmed: the same note saved again.
    scrivi(w->codsedw, b4("2"));
    invio(w->codsedw);
    EXPECT_EQ(w->desedew->text(), b4("MAGAZZINO NORD"));
    EXPECT_EQ(w->indsedw->text(), b4("VIA PO 1"));
    EXPECT_EQ(w->focusWidget(), w->codarw);
    EXPECT_EQ(righe(b4("bolte")), 1);
    EXPECT_EQ(testata(42)->integer(b4("codsede")), 2);
    EXPECT_EQ(testata(42)->text(b4("dscsede")), b4("MAGAZZINO NORD"));
    EXPECT_EQ(ultnum(), 42);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(EditorBolleProva, TheHeaderRefusalsWriteNothing)
{
    inserisci(b4("clienti"), {{b4("codcliente"), 8}, {b4("dsccliente"), b4("ALTRO")}});
    struct Caso {
        const char *nome;
        const char *data;
        const char *cliente;
        const char *sede;
        const char *conferma;
        QString messaggio;
        std::function<void()> prima;
    };
    const Caso casi[] = {
        {"cliente inesistente", "01/12/2026", "99", "", "codcliw", MsgCodiceClienteInesistente, {}},
        {"cliente con lettere", "01/12/2026", "7ab", "", "codcliw", b4("deve contenere un numero intero"), {}},
        {"cliente fuori misura", "01/12/2026", "99999999999", "", "codcliw", b4("deve essere compreso"), {}},
        {"data impossibile", "31/02/2026", "7", "", "dataw", MessaggioDataNonCorretta, {}},
        {"data vuota", "", "7", "", "dataw", MessaggioDataNonCorretta, {}},
        {"sede di un altro", "01/12/2026", "7", "5", "codsedw", orders::sedeEstranea(5, 7), {}},
        {"numero con lettere", "01/12/2026", "7", "", "dataw", b4("deve contenere un numero intero"),
         {}},
        {"anno senza numeratore", "01/12/2026", "7", "", "codcliw", MsgAnnoNonAbilitato,
         [this] { ASSERT_TRUE(db.exec(b4("DELETE FROM numeri")).ok()); }},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        if (c.prima)
            c.prima();
        bol04 *w = editor();
        ASSERT_TRUE(w);
        if (std::string(c.nome) == "numero con lettere")
            scrivi(w->numerw, b4("4x"));
        scrivi(w->dataw, b4(c.data));
        scrivi(w->codcliw, b4(c.cliente));
        scrivi(w->codsedw, b4(c.sede));
        test::attendi(c.messaggio);
        invio(casellaDi(w, c.conferma));
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(righe(b4("bolte")), 0);
        EXPECT_TRUE(w->nuova());
        EXPECT_EQ(w->numerw->text(), std::string(c.nome) == "numero con lettere" ? b4("4x") : b4("0"));
        if (!c.prima) {
            EXPECT_EQ(ultnum(), 41);
        }
        registro().chiudiTutte();
        eliminaChiuse();
    }
}

TEST_F(EditorBolleProva, TypedNumbersWarnOfAnyCompanyAndNeverOverwriteANote)
{
    bolla(50, "B", 2);
    bolla(45, "B");
    // A number another company has: the warning, then saved for this one.
    bol04 *w = editor();
    scrivi(w->numerw, b4("50"));
    scrivi(w->codcliw, b4("7"));
    test::attendi(MsgNumeroBollaEsistente);
    invio(w->dataw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    ASSERT_TRUE(testata(50));
    EXPECT_EQ(w->numerw->text(), b4("50"));
    EXPECT_EQ(w->focusWidget(), w->codcliw);
    EXPECT_EQ(ultnum(), 50);
    registro().chiudiTutte();
    eliminaChiuse();

    // A number of this company: refused, the stored note untouched.
    ASSERT_TRUE(db.exec(b4("UPDATE numeri SET ultnum = 41")).ok());
    w = editor();
    scrivi(w->numerw, b4("45"));
    scrivi(w->codcliw, b4("7"));
    scrivi(w->codsedw, b4("0"));
    test::attendi(MsgNumeroBollaEsistente);
    test::attendi(MsgNumeroBollaCreato);
    invio(w->dataw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(w->nuova());
    EXPECT_EQ(testata(45)->integer(b4("codsede")), 2);
    // A refused note writes nothing: the series keeps its last number.
    EXPECT_EQ(ultnum(), 41);
}

TEST_F(EditorBolleProva, AnItemLineIsStoredWithItsStockAndTotals)
{
    bol04 *w = editor();
    // A customer typed and a line typed whole, stored by Enter in the
    // barcode: the header is saved first, with the typed customer's data.
    scrivi(w->codcliw, b4("7"));
    scrivi(w->eanw, b4("8000000000011"));
    scrivi(w->codarw, b4("A1"));
    scrivi(w->descrw, b4("VITE INOX DA LISTINO"));
    scrivi(w->quanw, b4("3"));
    scrivi(w->prezzow, b4("1.99"));
    scrivi(w->scow, b4("10"));
    scrivi(w->ivaw, b4("22"));
    invio(w->eanw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(testata(42)->text(b4("dsccliente")), b4("BAR DELL'ANGOLO"));
    EXPECT_EQ(testata(42)->text(b4("codlis")), b4("L1"));
    EXPECT_EQ(testata(42)->integer(b4("agente")), 4);

    // The first line of a note numbered 0 goes under the number its header
    // takes, as line 1.
    EXPECT_EQ(w->numerw->text(), b4("42"));
    auto r = linea(42, 1);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text(b4("articoli")), b4("A1"));
    EXPECT_EQ(r->text(b4("eanrig")), b4("8000000000011"));
    EXPECT_EQ(r->text(b4("dsccolore")), b4("ROSSO"));
    EXPECT_EQ(r->text(b4("taglia")), b4("M"));
    EXPECT_EQ(r->text(b4("descrizione")), b4("VITE INOX DA LISTINO"));
    EXPECT_DOUBLE_EQ(r->real(b4("quantita")), 3);
    EXPECT_DOUBLE_EQ(r->real(b4("colli")), 3);
    EXPECT_DOUBLE_EQ(r->real(b4("prezzo")), 1.99);
    EXPECT_DOUBLE_EQ(r->real(b4("sconto")), 10);
    // 5.97 less its 10% of 0.597, rounded to 0.60.
    EXPECT_DOUBLE_EQ(r->real(b4("totrig")), 5.37);
    EXPECT_DOUBLE_EQ(r->real(b4("costof")), 1.5);
    EXPECT_DOUBLE_EQ(r->real(b4("cosmp")), 1.0);
    EXPECT_EQ(r->integer(b4("commesso")), 3);
    EXPECT_EQ(r->text(b4("tipmov")), b4("AR"));
    EXPECT_EQ(magazzino(), b4("3/97 3/47"));
    EXPECT_EQ(totali(w), b4("3,00 5,97 0,60 5,37"));
    // Ready for the next line.
    EXPECT_EQ(w->codarw->text(), QString());
    EXPECT_EQ(w->prezzow->text(), b4("0"));
    EXPECT_EQ(w->focusWidget(), w->codarw);
    EXPECT_EQ(w->DBGrid1->righe(), 1);

    // Enter in the code fills the line from the note's list and the item's
    // first barcode.
    scrivi(w->eanw, b4("8000000000028"));
    scrivi(w->codarw, b4("A1"));
    invio(w->codarw);
    EXPECT_EQ(w->descrw->text(), b4("VITE INOX DA LISTINO"));
    EXPECT_EQ(w->prezzow->text(), b4("1,99"));
    EXPECT_EQ(w->ivaw->text(), b4("22"));
    EXPECT_EQ(w->umw->text(), b4("PZ"));
    EXPECT_EQ(w->eanw->text(), b4("8000000000011"));
    EXPECT_EQ(w->focusWidget(), w->quanw);
    scrivi(w->quanw, b4("1"));
    invio(w->quanw);
    EXPECT_EQ(w->focusWidget(), w->prezzow);
    invio(w->prezzow);
    EXPECT_TRUE(test::mancanti().isEmpty());
    ASSERT_TRUE(linea(42, 2));
    EXPECT_EQ(totali(w), b4("4,00 7,96 0,60 7,36"));

    // A code that is not in the list is told, the boxes keep their text.
    scrivi(w->codarw, b4("A2"));
    test::attendi(b4("ATTENZIONE !!!! Articolo non presente in Listino..."));
    invio(w->codarw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(w->descrw->text(), QString());
    EXPECT_EQ(w->focusWidget(), w->quanw);
}

TEST_F(EditorBolleProva, TheLineChecksRefuseInTheirOrderAndStoreNothing)
{
    bolla(5, "B");
    bolla(6, "C");
    struct Caso {
        const char *nome;
        qint64 bolla;
        const char *cliente, *data, *ean, *quantita, *prezzo, *iva;
        QString messaggio;
        const char *fuoco;   // null: the focus is not moved
        Icona icona = Icona::Errore;
    };
    const Caso casi[] = {
        {"bloccata", 6, "7", "01/12/2026", "8000000000011", "1", "2", "22", MsgBollaNonModificabile, nullptr},
        {"quantita vuota", 5, "7", "01/12/2026", "8000000000011", "", "2", "22", documents::MsgQuantitaZero,
         "quanw"},
        {"quantita con lettere", 5, "7", "01/12/2026", "8000000000011", "tre", "2", "22",
         b4("deve contenere un numero"), "quanw"},
        {"prezzo zero", 5, "7", "01/12/2026", "8000000000011", "1", "", "22", documents::MsgPrezzoZero, "prezzow"},
        {"senza cliente", 5, "0", "01/12/2026", "8000000000011", "1", "2", "22", documents::MsgClienteNonInserito,
         "codcliw"},
        {"data errata", 5, "7", "32/12/2026", "8000000000011", "1", "2", "22", MessaggioDataNonCorretta,
         "dataw", Icona::Informazione},
        {"iva inesistente", 5, "7", "01/12/2026", "8000000000011", "1", "2", "99", documents::MsgIvaInesistente,
         "ivaw"},
        {"barcode inesistente", 5, "7", "01/12/2026", "1234", "1", "2", "22", documents::MsgArticoloInesistente,
         nullptr},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        bol04 *w = editor(c.bolla);
        ASSERT_TRUE(w);
        scrivi(w->codcliw, b4(c.cliente));
        scrivi(w->dataw, b4(c.data));
        scrivi(w->eanw, b4(c.ean));
        scrivi(w->descrw, b4("RIGA"));
        scrivi(w->quanw, b4(c.quantita));
        scrivi(w->prezzow, b4(c.prezzo));
        scrivi(w->ivaw, b4(c.iva));
        test::attendi(c.messaggio);
        // Enter in the barcode always stores the line.
        invio(w->eanw);
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(test::ricevuti().last().icona, c.icona);
        if (c.fuoco) {
            EXPECT_EQ(w->focusWidget(), casellaDi(w, c.fuoco));
        }
        EXPECT_EQ(righe(b4("bolmo")), 0);
        EXPECT_EQ(testata(5)->text(b4("dataor")), b4("2026-12-01"));
        EXPECT_EQ(magazzino(), b4("0/100 0/50"));
        registro().chiudiTutte();
        eliminaChiuse();
    }
}

// A barcode on file whose item has no card is stored, and the editor
// tells that its stock did not move.
TEST_F(EditorBolleProva, TheSaveWarningsOfALineAreShown)
{
    bolla(5, "B");
    inserisci(b4("codean"), {{b4("eanare"), b4("8000000000099")}, {b4("codare"), b4("A9")}});
    bol04 *w = editor(5);
    ASSERT_TRUE(w);
    scrivi(w->eanw, b4("8000000000099"));
    scrivi(w->descrw, b4("RIGA"));
    scrivi(w->quanw, b4("1"));
    scrivi(w->prezzow, b4("2"));
    scrivi(w->ivaw, b4("22"));
    test::attendi(b4("Riga 1: l'articolo A9 non esiste, il magazzino non è stato movimentato"));
    invio(w->eanw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Avviso);
    ASSERT_TRUE(linea(5, 1));
    EXPECT_EQ(linea(5, 1)->text(b4("articoli")), b4("A9"));
    EXPECT_EQ(w->DBGrid1->righe(), 1);
}

TEST_F(EditorBolleProva, ALoadedLinePostsTheDifferenceKeepsItsItemAndGoesBackWhenRemoved)
{
    bolla(5, "B");
    bol04 *w = editor(5);
    ASSERT_TRUE(w);
    EXPECT_EQ(totali(w), b4("0,00 0,00 0,00 0,00"));
    battiRiga(w, "A1", "3");
    battiRiga(w, "A1", "1");
    EXPECT_EQ(magazzino(), b4("4/96 4/46"));
    ASSERT_EQ(w->DBGrid1->righe(), 2);

    // A click loads the line with its buttons.
    clicRiga(w, 0);
    EXPECT_EQ(w->rigaScelta(), 1);
    EXPECT_EQ(w->bnsw->text(), b4("1"));
    EXPECT_EQ(w->codarw->text(), b4("A1"));
    EXPECT_EQ(w->quanw->text(), b4("3"));
    EXPECT_EQ(w->prezzow->text(), b4("1,99"));
    EXPECT_TRUE(w->Command3->isVisible());
    EXPECT_TRUE(w->Command7->isVisible());

    // Another item on a loaded line is refused at Enter and at the save.
    scrivi(w->codarw, b4("A2"));
    test::attendi(MsgCodiciDiversi);
    invio(w->codarw);
    EXPECT_FALSE(w->Command3->isEnabled());
    test::attendi(MsgCodiciDiversi);
    invio(w->prezzow);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(linea(5, 1)->text(b4("articoli")), b4("A1"));

    // The quantity changed: only the difference moves.
    scrivi(w->codarw, b4("A1"));
    scrivi(w->quanw, b4("2,5"));
    invio(w->prezzow);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_DOUBLE_EQ(linea(5, 1)->real(b4("quantita")), 2.5);
    EXPECT_EQ(magazzino(), b4("3.5/96.5 3.5/46.5"));
    EXPECT_EQ(w->rigaScelta(), 0);
    EXPECT_FALSE(w->Command3->isVisible());
    EXPECT_EQ(totali(w), b4("3,50 6,97 0,00 6,97"));

    // "Annulla Riga" abandons the loaded line: the next save adds one.
    clicRiga(w, 1);
    clic(w->Command7);
    EXPECT_EQ(w->rigaScelta(), 0);
    EXPECT_EQ(w->codarw->text(), QString());
    battiRiga(w, "A1", "1");
    EXPECT_EQ(w->DBGrid1->righe(), 3);
    ASSERT_TRUE(linea(5, 3));

    // "Elimina riga" takes back exactly what each line moved.
    for (int i = 0; i < 3; ++i) {
        clicRiga(w, 0);
        clic(w->Command3);
    }
    EXPECT_EQ(righe(b4("bolmo")), 0);
    EXPECT_EQ(magazzino(), b4("0/100 0/50"));
    EXPECT_EQ(totali(w), b4("0,00 0,00 0,00 0,00"));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(EditorBolleProva, ANoteLineMovesNoStockAndIsNotRounded)
{
    bolla(5, "B");
    bol04 *w = editor(5);
    clic(w->Command8);
    EXPECT_EQ(w->tipoMovimento(), b4("NO"));
    EXPECT_EQ(w->Command8->text(), b4("Art."));
    EXPECT_EQ(w->focusWidget(), w->descrw);
    EXPECT_EQ(w->umw->text(), b4("PZ"));
    scrivi(w->descrw, b4("CONSEGNA AL PIANO"));
    invio(w->descrw);
    scrivi(w->quanw, b4("1"));
    invio(w->quanw);
    scrivi(w->prezzow, b4("0,125"));
    scrivi(w->ivaw, b4("22"));
    invio(w->prezzow);
    EXPECT_TRUE(test::mancanti().isEmpty());
    auto r = linea(5, 1);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text(b4("tipmov")), b4("NO"));
    EXPECT_DOUBLE_EQ(r->real(b4("totrig")), 0.125);
    EXPECT_DOUBLE_EQ(r->real(b4("costof")), 0.125);
    EXPECT_EQ(magazzino(), b4("0/100 0/50"));
    // The kind stays for the next line, whose focus is the description.
    EXPECT_EQ(w->focusWidget(), w->descrw);
    EXPECT_EQ(w->tipoMovimento(), b4("NO"));
    // A note line priced 0 needs no VAT code.
    scrivi(w->descrw, b4("GRAZIE"));
    w->prezzow->clear();
    w->ivaw->clear();
    w->quanw->clear();
    invio(w->prezzow);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(linea(5, 2)->text(b4("iva")), b4("0"));
    // Back to item lines.
    clic(w->Command8);
    EXPECT_EQ(w->tipoMovimento(), b4("AR"));
    EXPECT_EQ(w->Command8->text(), b4("Note"));
    EXPECT_EQ(w->focusWidget(), w->codarw);
}

TEST_F(EditorBolleProva, BlockingAndDeletingAreAskedAndFollowTheStatus)
{
    bolla(5, "B");
    bolla(6, "F");
    bol04 *w = editor(5);
    battiRiga(w, "A1", "2");
    EXPECT_EQ(magazzino(), b4("2/98 2/48"));

    // "B/S" answered No changes nothing; Yes blocks and closes.
    test::attendi(DomandaBloccaSblocca, Risposta::No);
    clic(w->Command5);
    EXPECT_EQ(testata(5)->text(b4("flagfa")), b4("B"));
    test::attendi(DomandaBloccaSblocca, Risposta::Si);
    clic(w->Command5);
    eliminaChiuse();
    EXPECT_EQ(testata(5)->text(b4("flagfa")), b4("C"));
    EXPECT_FALSE(eAperta(b4("bol04")));

    // A blocked note is shown, not changed; unblocked it can be.
    w = editor(5);
    EXPECT_EQ(w->stato(), b4("C"));
    test::attendi(MsgBollaNonModificabile);
    clic(w->Command6);
    test::attendi(MsgBollaNonModificabile);
    invio(w->codcliw);
    test::attendi(DomandaBloccaSblocca, Risposta::Si);
    clic(w->Command5);
    eliminaChiuse();
    EXPECT_EQ(testata(5)->text(b4("flagfa")), b4("B"));

    // An invoiced note is never unblocked.
    w = editor(6);
    test::attendi(DomandaBloccaSblocca, Risposta::Si);
    test::attendi(MsgBollaGiaFatturata);
    clic(w->Command5);
    EXPECT_EQ(testata(6)->text(b4("flagfa")), b4("F"));
    EXPECT_TRUE(eAperta(b4("bol04")));
    registro().chiudiTutte();
    eliminaChiuse();

    // "Elimina" takes the stock back, removes lines and header; the series
    // goes back only for its last number.
    ASSERT_TRUE(db.exec(b4("UPDATE numeri SET ultnum = 5")).ok());
    w = editor(5);
    test::attendi(DomandaEliminaBolla, Risposta::No);
    clic(w->Command6);
    EXPECT_TRUE(testata(5));
    test::attendi(DomandaEliminaBolla, Risposta::Si);
    clic(w->Command6);
    eliminaChiuse();
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(testata(5));
    EXPECT_EQ(righe(b4("bolmo")), 0);
    EXPECT_EQ(magazzino(), b4("0/100 0/50"));
    EXPECT_EQ(ultnum(), 4);
    EXPECT_FALSE(eAperta(b4("bol04")));
}

TEST_F(EditorBolleProva, ThePickersHandTheirChoiceBackIntoThisEditorOnly)
{
    // Another window with boxes of the same names stays as it is.
    auto *altra = apri<age03>(age03::nome);
    ASSERT_TRUE(altra);
    scrivi(altra->codcliw, b4("0"));
    bolla(5, "B");
    ASSERT_TRUE(db.exec(b4("UPDATE bolte SET cliente = 0, dsccliente = '', codsede = 0")).ok());
    bol04 *w = editor(5);
    w->activateWindow();
    // A customer another window left in the working context is neither
    // where the pickers start nor overwritten by their choice.
    contesto().codice_cliente = 8;
    scrivi(w->codcliw, b4("7"));
    w->codcliw->setFocus();
    QTest::keyClick(w->codcliw, Qt::Key_F3);
    auto *picker = qobject_cast<FinestraElenco *>(registro().aperta(b4("cli04")));
    ASSERT_TRUE(picker);
    QTest::keyClick(picker->griglia(), Qt::Key_Return);
    eliminaChiuse();
    EXPECT_EQ(w->codcliw->text(), b4("7"));
    EXPECT_EQ(w->descliw->text(), b4("BAR DELL'ANGOLO"));
    EXPECT_EQ(w->codlisw->text(), b4("L1"));
    EXPECT_EQ(altra->codcliw->text(), b4("0"));
    EXPECT_EQ(altra->descliw->text(), QString());
    // The header takes the choice only when a header box is confirmed.
    EXPECT_EQ(testata(5)->integer(b4("cliente")), 0);

    w->codsedw->setFocus();
    QTest::keyClick(w->codsedw, Qt::Key_F3);
    auto *sedi = qobject_cast<FinestraElenco *>(registro().aperta(b4("sed03")));
    ASSERT_TRUE(sedi);
    QTest::keyClick(sedi->griglia(), Qt::Key_Return);
    eliminaChiuse();
    EXPECT_EQ(w->codsedw->text(), b4("2"));
    EXPECT_EQ(w->desedew->text(), b4("MAGAZZINO NORD"));
    EXPECT_EQ(contesto().codice_cliente, 8);
    invio(w->codsedw);
    EXPECT_EQ(testata(5)->integer(b4("cliente")), 7);
    EXPECT_EQ(testata(5)->integer(b4("codsede")), 2);

    // The item picker of the note's list.
    scrivi(w->codarw, b4("A"));
    w->codarw->setFocus();
    QTest::keyClick(w->codarw, Qt::Key_F3);
    auto *articoli = qobject_cast<SceltaArticoli *>(registro().aperta(b4("Art14c")));
    ASSERT_TRUE(articoli);
    EXPECT_EQ(registro().apertaDa(b4("Art14c")), w);
    ASSERT_GT(articoli->flex1->model()->rowCount(), 0);
    articoli->flex1->setFocus();
    articoli->flex1->setCurrentIndex(articoli->flex1->model()->index(0, 1));
    QTest::keyClick(articoli->flex1, Qt::Key_Return);
    eliminaChiuse();
    EXPECT_EQ(w->codarw->text(), b4("A1"));
    EXPECT_EQ(w->prezzow->text(), b4("1,99"));
    EXPECT_EQ(w->focusWidget(), w->quanw);

    // F4: the card of an item on file; the customer's card.
    w->codarw->setFocus();
    QTest::keyClick(w->codarw, Qt::Key_F4);
    EXPECT_TRUE(eAperta(b4("art03")));
    EXPECT_EQ(registro().apertaDa(b4("art03")), w);
    w->codcliw->setFocus();
    QTest::keyClick(w->codcliw, Qt::Key_F4);
    EXPECT_TRUE(eAperta(b4("cli01")));

    // F3 in the site box with no customer.
    scrivi(w->codcliw, b4("0"));
    test::attendi(documents::MsgNessunCliente);
    w->codsedw->setFocus();
    QTest::keyClick(w->codsedw, Qt::Key_F3);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(EditorBolleProva, PrintAndCloseHandOverToTheDialogAndTheOpener)
{
    bolla(5, "F");
    bol04 *w = editor(5);
    ASSERT_TRUE(w);
    // An invoiced note is shown with its lines and printed again.
    EXPECT_TRUE(w->Command4->isEnabled());
    clic(w->Command4);
    ASSERT_TRUE(StampaProva::ricevuta);
    EXPECT_EQ(StampaProva::ricevuta->numero, 5);
    EXPECT_EQ(StampaProva::ricevuta->anno, 2026);
    EXPECT_EQ(registro().apertaDa(b4("bol01a")), w);
    // "Fattura" on an invoiced note is refused and the editor stays.
    EXPECT_TRUE(w->Command1->isEnabled());
    test::attendi(MsgBollaGiaFatturata);
    clic(w->Command1);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(eAperta(b4("bol04")));
    EXPECT_FALSE(eAperta(b4("bol02a")));
    registro().chiudiTutte();
    eliminaChiuse();

    // Opened from the selection dialog, closing brings it back.
    EXPECT_FALSE(eAperta(b4("bol05")));
    w = editor(0, true);
    QTest::keyClick(w->codarw, Qt::Key_F12);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(b4("bol04")));
    EXPECT_TRUE(eAperta(b4("bol05")));
}

TEST_F(EditorBolleProva, TheEditorKeepsItsOwnNoteAndRefusesToOpenWithoutACompany)
{
    bolla(5, "B");
    bolla(6, "B");
    ASSERT_TRUE(db.exec(b4("UPDATE bolte SET dsccliente = 'SEI' WHERE numero = 6")).ok());
    bol04 *w = editor(5);
    battiRiga(w, "A1", "1");
    // Opened again for another note: it loads that note.
    w = editor(6);
    EXPECT_EQ(w->numerw->text(), b4("6"));
    EXPECT_EQ(w->DBGrid1->righe(), 0);
    EXPECT_EQ(totali(w), b4("0,00 0,00 0,00 0,00"));
    // The company and year another window sets later do not move it.
    contesto().codice_societa = 2;
    contesto().anno_lavoro = 2025;
    battiRiga(w, "A1", "1");
    EXPECT_TRUE(linea(6, 1));
    registro().chiudiTutte();
    eliminaChiuse();

    contesto().codice_societa = 0;
    test::attendi(b4("Società non selezionata"));
    EXPECT_FALSE(registro().mostraCon(b4("bol04"), nullptr, AperturaBolla{{0, 2026, 0}, false}));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

} // namespace prova_bol04
