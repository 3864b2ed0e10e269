// fat04 driven as a user drives it: a new credit note numbered from its
// type's series and a stored one, a line stored with its return into
// stock, a changed line posting the difference, a deleted line taking
// back exactly what was posted, the number checked and the series only
// raised, the totals equal to the document editor's and stored by
// "Ricalcola Totali", the transport expenses shown, a line changed in the
// grid, note mode, deleting and registering the credit note.

#include "prova_editor.h"

#include "core/elenco.h"
#include "core/griglia_righe.h"
#include "items/scelta_articoli.h"
#include "items/giacenze.h"
#include "sales/editor/cassa.h"
#include "sales/editor/editor_fatture.h"
#include "sales/editor/fat02.h"
#include "sales/editor/fat04.h"
#include "sales/invoicing/contesto_fatture.h"

#include <QGroupBox>
#include <QPushButton>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::sales::editor;

namespace prova_fat04 {

QString f4(const char *t) { return QString::fromUtf8(t); }

class EditorNoteProva : public prova_editor::ProvaEditori {
protected:
    void SetUp() override
    {
        ProvaEditori::SetUp();
        contesto().codice_societa = 1;
        contesto().descrizione_societa = f4("ALFA");
        contesto().anno_lavoro = 2026;
        contesto().commesso_attivo = 3;
        registro().registra(f4("fat01"), [] { return new QWidget; });
        // The credit note on a series of its own; it wants negative
        // quantities and moves no stock as the document editor reads it.
        ASSERT_TRUE(db.exec(f4("DELETE FROM tipodoc WHERE coddoc IN ('NCREDCLI', 'FATTPROVA')")).ok());
        ASSERT_TRUE(db.exec(f4("DELETE FROM numeri WHERE tipo IN ('NP', 'FP')")).ok());
        inserisci(f4("tipodoc"), {{f4("coddoc"), f4("NCREDCLI")}, {f4("dscdoc"), f4("NOTA DI CREDITO CLIENTE")},
                                  {f4("numeratore"), f4("NP")}, {f4("archi"), f4("C")}, {f4("maga"), f4("NO")},
                                  {f4("bolli"), f4("S")}, {f4("segno"), f4("M")}});
        inserisci(f4("tipodoc"), {{f4("coddoc"), f4("FATTPROVA")}, {f4("dscdoc"), f4("FATTURA DI PROVA")},
                                  {f4("numeratore"), f4("FP")}, {f4("archi"), f4("C")}, {f4("maga"), f4("NO")},
                                  {f4("bolli"), f4("N")}, {f4("segno"), f4("P")}});
        inserisci(f4("numeri"), {{f4("codutente"), 1}, {f4("tipo"), f4("NP")}, {f4("anno"), 2026}, {f4("ultnum"), 9}});
        inserisci(f4("numeri"), {{f4("codutente"), 1}, {f4("tipo"), f4("FP")}, {f4("anno"), 2026}, {f4("ultnum"), 40}});
        inserisci(f4("listini"), {{f4("codlis"), f4("L1")}, {f4("dsclistino"), f4("LISTINO BAR")}});
        inserisci(f4("clienti"), {{f4("codcliente"), 7}, {f4("dsccliente"), f4("BAR DELL'ANGOLO")},
                                  {f4("codlis"), f4("L1")}, {f4("sconto"), 10}, {f4("agente"), 4}});
        inserisci(f4("articoli"), {{f4("codart"), f4("A1")}, {f4("desart"), f4("VITE INOX")}, {f4("cosmp"), 4.0},
                                   {f4("qven"), 10.0}, {f4("qgia"), 5.0}, {f4("valgia"), 20.0}});
        inserisci(f4("codean"), {{f4("eanare"), f4("8000000000011")}, {f4("codare"), f4("A1")}, {f4("even"), 10.0},
                                 {f4("egia"), 5.0}});
        inserisci(f4("listi01"), {{f4("codlis"), f4("L1")}, {f4("codart"), f4("A1")}, {f4("datval"), f4("2026-01-01")},
                                  {f4("desart"), f4("VITE INOX DA LISTINO")}, {f4("przart"), 5.0},
                                  {f4("ivart"), f4("22")}, {f4("umart"), f4("PZ")}});
    }

    static fat04 *nota(qint64 numero = 0, const char *tipo = "")
    {
        auto *w = qobject_cast<fat04 *>(registro().mostraCon(
            f4("fat04"), nullptr, sales::invoicing::AperturaDocumento{{1, 2026, numero}, f4(tipo)}));
        EXPECT_TRUE(w);
        return w;
    }

    void documento(qint64 numero, const char *tipo = "NCREDCLI")
    {
        inserisci(f4("fatte"), {{f4("codutente"), 1}, {f4("anno"), 2026}, {f4("numero"), numero},
                                {f4("dataor"), f4("2026-12-01")}, {f4("cliente"), 7}, {f4("codsede"), 0},
                                {f4("dsccliente"), f4("BAR DELL'ANGOLO")}, {f4("codlis"), f4("L1")},
                                {f4("tipodoc"), f4(tipo)}, {f4("fl1ts"), f4("F")}, {f4("regis"), QString()},
                                {f4("causa"), f4("Vendita")}, {f4("bolli"), 2.0}, {f4("agente"), 5}});
    }

    items::StatoGiornale giornale(qint64 numero, int bns)
    {
        auto s = items::statoGiornale(db, {f4("fatmo"), 1, 2026, int(numero), bns});
        EXPECT_TRUE(s.ok());
        return s.ok() ? *s : items::StatoGiornale::Sconosciuta;
    }

    // The customer, then an item line by its code stored with Enter in the
    // quantity.
    static void cliente(fat04 *w)
    {
        scrivi(w->codcliw, f4("7"));
        invio(w->codcliw);
    }

    static void battiRiga(fat04 *w, const char *codice, const char *quantita)
    {
        scrivi(w->codarw, f4(codice));
        invio(w->codarw);
        scrivi(w->quanw, f4(quantita));
        invio(w->quanw);
    }

    static QString totali(const fat02 *w)
    {
        return w->quantiw->text() + f4(" ") + w->timpw->text() + f4(" ") + w->tivaw->text() + f4(" ") +
               w->totalew->text();
    }
};

TEST_F(EditorNoteProva, ANewCreditNoteOpensWithItsCaptionTypeAndNumber)
{
    fat04 *w = nota(0);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), f4("Gestione Note Credito"));
    EXPECT_TRUE(w->nuova());
    EXPECT_EQ(w->tipoDocumento(), f4("NCREDCLI"));
    // The next number of the type's series, which can still be changed.
    EXPECT_EQ(w->numerw->text(), f4("10"));
    EXPECT_FALSE(w->numerw->isReadOnly());
    EXPECT_EQ(w->dataw->text(), QDate::currentDate().toString(f4("dd/MM/yyyy")));
    // No blocking, stamp duty, discount or line kind; the line buttons
    // appear with a chosen line.
    for (QWidget *nascosta : std::initializer_list<QWidget *>{w->Command10, w->cmd7, w->Command9, w->bolliw, w->scow,
                                                              w->Statow, w->tipdocw, w->Command3, w->Command7})
        EXPECT_TRUE(nascosta->isHidden()) << nascosta->objectName().toStdString();
    EXPECT_EQ(w->Command4->toolTip(), f4("Stampa Fattura"));
    // The company in its box; the credit note's own captions.
    EXPECT_EQ(w->desutew->text().trimmed(), f4("ALFA"));
    EXPECT_TRUE(w->desutew->isVisibleTo(w));
    EXPECT_EQ(qobject_cast<QGroupBox *>(w->timpw->parentWidget())->title(), f4("Tot.Imponibile"));
    EXPECT_EQ(qobject_cast<QGroupBox *>(w->totscw->parentWidget())->title(), f4("Totale Sconto"));
    // Stored lines are changed in place too.
    EXPECT_FALSE(w->Grid1->editTriggers() == QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(w->Grid1->model()->headerData(2, Qt::Horizontal).toString(), f4("Quantità"));

    // A number with no header is kept as handed over; another type handed
    // over is the new document's.
    w = nota(77, "FATTPROVA");
    EXPECT_TRUE(w->nuova());
    EXPECT_EQ(w->numerw->text(), f4("77"));
    EXPECT_EQ(w->tipoDocumento(), f4("FATTPROVA"));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(EditorNoteProva, AStoredCreditNoteOpensWithItsPartyLinesAndTotals)
{
    documento(5);
    inserisci(f4("fatmo"), {{f4("codute"), 1}, {f4("bannoc"), 2026}, {f4("bnumer"), 5}, {f4("bns"), 1},
                            {f4("articoli"), f4("A1")}, {f4("quantita"), 2.0}, {f4("prezzo"), 10.0},
                            {f4("totrig"), 20.0}, {f4("iva"), f4("22")}, {f4("tipmov"), f4("AR")}});
    // Opened asking for another type: the stored one holds.
    fat04 *w = nota(5, "FATTPROVA");
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->nuova());
    EXPECT_EQ(w->tipoDocumento(), f4("NCREDCLI"));
    EXPECT_EQ(w->numerw->text(), f4("5"));
    EXPECT_TRUE(w->numerw->isReadOnly());
    EXPECT_EQ(w->descliw->text(), f4("BAR DELL'ANGOLO"));
    EXPECT_EQ(w->codlisw->text(), f4("L1"));
    EXPECT_EQ(w->Grid1->righe(), 1);
    // The header's stamp duty counts, as in every window.
    EXPECT_EQ(totali(w), f4("2,00 20,00 4,40 26,40"));
    // The year another window sets later does not move it.
    contesto().anno_lavoro = 2025;
    battiRiga(w, "A1", "1");
    EXPECT_TRUE(linea(5, 2));
    EXPECT_EQ(w->chiave().anno, 2026);
    EXPECT_TRUE(test::mancanti().isEmpty());

    // The credit note is kept by the working year, whatever year the
    // opener's key names.
    contesto().anno_lavoro = 2026;
    auto *altra = qobject_cast<fat04 *>(registro().mostraCon(
        f4("fat04"), nullptr, sales::invoicing::AperturaDocumento{{1, 2025, 5}, QString()}));
    ASSERT_TRUE(altra);
    EXPECT_FALSE(altra->nuova());
    EXPECT_EQ(altra->chiave().anno, 2026);
}

TEST_F(EditorNoteProva, ALineIsStoredWithItsReturnChangedByTheDifferenceAndTakenBackExactly)
{
    fat04 *w = nota(0);
    ASSERT_TRUE(w);
    // The party boxes only load the names: no header yet.
    cliente(w);
    EXPECT_EQ(w->descliw->text(), f4("BAR DELL'ANGOLO"));
    EXPECT_EQ(w->focusWidget(), w->codsedw);
    invio(w->dataw);
    EXPECT_EQ(righe(f4("fatte")), 0);

    battiRiga(w, "A1", "3");
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(w->nuova());
    EXPECT_EQ(w->chiave().numero, 10);
    EXPECT_TRUE(w->numerw->isReadOnly());
    EXPECT_EQ(ultnum("NP"), 10);
    auto t = testata(10);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text(f4("tipodoc")), f4("NCREDCLI"));
    EXPECT_EQ(t->integer(f4("cliente")), 7);
    EXPECT_EQ(t->text(f4("fl1ts")), f4("F"));
    auto r = linea(10, 1);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text(f4("articoli")), f4("A1"));
    EXPECT_EQ(r->text(f4("eanrig")), f4("8000000000011"));
    EXPECT_EQ(r->text(f4("tipmov")), f4("AR"));
    EXPECT_DOUBLE_EQ(r->real(f4("quantita")), 3.0);
    // 3 x 5 less the customer's 10 %.
    EXPECT_DOUBLE_EQ(r->real(f4("sconto")), 10.0);
    EXPECT_DOUBLE_EQ(r->real(f4("totrig")), 13.5);
    // Goods back: sold -3, on hand +3 at the item's average cost 4.
    EXPECT_EQ(contatori(), f4("7 8 32 | 7 8"));
    EXPECT_EQ(giornale(10, 1), items::StatoGiornale::Registrata);
    EXPECT_EQ(totali(w), f4("3,00 13,50 2,97 16,47"));

    // The chosen line changed to 5 posts 2 more.
    clicRiga(w, 0);
    EXPECT_TRUE(w->Command3->isVisible());
    EXPECT_TRUE(w->Command7->isVisible());
    scrivi(w->quanw, f4("5"));
    invio(w->quanw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(w->Grid1->righe(), 1);
    EXPECT_DOUBLE_EQ(linea(10, 1)->real(f4("quantita")), 5.0);
    EXPECT_EQ(contatori(), f4("5 10 40 | 5 10"));
    EXPECT_TRUE(w->Command3->isHidden());

    // Deleting it takes back exactly what was posted.
    clicRiga(w, 0);
    clic(w->Command3);
    EXPECT_FALSE(linea(10, 1));
    EXPECT_EQ(contatori(), f4("10 5 20 | 10 5"));
    EXPECT_EQ(giornale(10, 1), items::StatoGiornale::Stornata);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(EditorNoteProva, ANumberInUseIsRefusedAndTheSeriesIsOnlyRaised)
{
    // Number 12 belongs to a document of another type.
    documento(12, "FATTPROVA");
    fat04 *w = nota(0);
    ASSERT_TRUE(w);
    cliente(w);
    scrivi(w->numerw, f4("12"));
    test::attendi(MsgNumeroEsistente);
    invio(w->dataw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(w->focusWidget(), w->numerw);
    test::attendi(MsgNumeroEsistente);
    battiRiga(w, "A1", "1");
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(righe(f4("fatmo")), 0);
    EXPECT_EQ(testata(12)->text(f4("tipodoc")), f4("FATTPROVA"));
    EXPECT_EQ(contatori(), f4("10 5 20 | 10 5"));

    // A lower number is taken; the series stays where it was.
    scrivi(w->numerw, f4("3"));
    invio(w->dataw);
    EXPECT_EQ(w->focusWidget(), w->codcliw);
    battiRiga(w, "A1", "1");
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(testata(3));
    EXPECT_EQ(ultnum("NP"), 9);

    // A higher one raises it.
    w = nota(15);
    cliente(w);
    battiRiga(w, "A1", "1");
    EXPECT_TRUE(testata(15));
    EXPECT_EQ(ultnum("NP"), 15);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

// "Ricalcola Totali" stores the totals it shows in the header.
TEST_F(EditorNoteProva, RicalcolaTotaliStoresTheTotalsItShows)
{
    documento(5);
    inserisci(f4("fatmo"), {{f4("codute"), 1}, {f4("bannoc"), 2026}, {f4("bnumer"), 5}, {f4("bns"), 1},
                            {f4("articoli"), f4("A1")}, {f4("quantita"), 2.0}, {f4("prezzo"), 10.0},
                            {f4("totrig"), 20.0}, {f4("iva"), f4("22")}, {f4("tipmov"), f4("AR")}});
    ASSERT_TRUE(db.exec(f4("UPDATE fatte SET totimp = 5, totiva = 1.1, totale = 8.1, imp01 = 5, ims01 = 1.1 "
                           "WHERE numero = 5"))
                    .ok());
    fat04 *w = nota(5);
    ASSERT_TRUE(w);
    clic(w->Command1);
    EXPECT_EQ(totali(w), f4("2,00 20,00 4,40 26,40"));
    auto h = testata(5);
    ASSERT_TRUE(h);
    EXPECT_DOUBLE_EQ(h->real(f4("totimp")), 20.0);
    EXPECT_DOUBLE_EQ(h->real(f4("totiva")), 4.4);
    EXPECT_DOUBLE_EQ(h->real(f4("totale")), 26.4);
    EXPECT_DOUBLE_EQ(h->real(f4("imp01")), 20.0);
    EXPECT_EQ(h->text(f4("iva01")), f4("22"));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

// The transport expenses the totals count are shown under their label.
TEST_F(EditorNoteProva, TheTransportExpensesAreShownWithTheTotals)
{
    documento(5);
    ASSERT_TRUE(db.exec(f4("UPDATE fatte SET spese = 10, imspes = 2.2 WHERE numero = 5")).ok());
    inserisci(f4("fatmo"), {{f4("codute"), 1}, {f4("bannoc"), 2026}, {f4("bnumer"), 5}, {f4("bns"), 1},
                            {f4("articoli"), f4("A1")}, {f4("quantita"), 2.0}, {f4("prezzo"), 10.0},
                            {f4("totrig"), 20.0}, {f4("iva"), f4("22")}, {f4("tipmov"), f4("AR")}});
    fat04 *w = nota(5);
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->spesew);
    EXPECT_EQ(qobject_cast<QGroupBox *>(w->spesew->parentWidget())->title(), f4("Spese Trasporto"));
    EXPECT_TRUE(w->spesew->isReadOnly());
    EXPECT_EQ(w->spesew->text(), f4("10,00"));
    // 20 + VAT 4.40, expenses 10 + VAT 2.20, stamp duty 2.
    EXPECT_EQ(totali(w), f4("2,00 20,00 6,60 38,60"));
    // A new credit note has none.
    w = nota(0);
    EXPECT_EQ(w->spesew->text(), f4("0,00"));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

// A stored line is changed in the grid: each typed cell is stored at once
// with the line's total, the stock moved by the difference and the
// header's totals; Enter in the grid recomputes the current line.
TEST_F(EditorNoteProva, TheGridChangesAStoredLineInPlace)
{
    fat04 *w = nota(0);
    ASSERT_TRUE(w);
    cliente(w);
    battiRiga(w, "A1", "3");
    ASSERT_TRUE(linea(10, 1));
    GrigliaRighe *g = w->Grid1;
    ASSERT_EQ(g->righe(), 1);
    // Ns, Codice, CodiceEan and Totale are locked; quantity, description,
    // price, promotional price and discount open.
    const bool aperta[] = {false, false, true, false, true, true, true, true, false};
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(bool(g->model()->flags(g->model()->index(0, c)) & Qt::ItemIsEditable), aperta[c]) << c;

    // The quantity 3 -> 5: two more back into stock, 5 x 5 less 10 %.
    test::battiCella(g, 0, 2, f4("5"));
    EXPECT_DOUBLE_EQ(linea(10, 1)->real(f4("quantita")), 5.0);
    EXPECT_DOUBLE_EQ(linea(10, 1)->real(f4("totrig")), 22.5);
    EXPECT_EQ(contatori(), f4("5 10 40 | 5 10"));
    EXPECT_DOUBLE_EQ(g->valore(0, f4("totrig")).toDouble(), 22.5);
    EXPECT_DOUBLE_EQ(testata(10)->real(f4("totale")), 27.45);
    EXPECT_EQ(totali(w), f4("5,00 22,50 4,95 27,45"));

    // Each further cell: what it stores and the line's total after it.
    struct Cella {
        int colonna;
        const char *testo;
        const char *campo;
        QVariant atteso;
        double totale;
    };
    const Cella celle[] = {
        {5, "6", "prezzo", 6.0, 27.0},
        {7, "0", "sconto", 0.0, 30.0},
        {6, "4,5", "przpro", 4.5, 30.0},
        {4, "RESO DIFETTOSO", "descrizione", f4("RESO DIFETTOSO"), 30.0},
    };
    for (const Cella &c : celle) {
        test::battiCella(g, 0, c.colonna, f4(c.testo));
        const auto r = linea(10, 1);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->value(f4(c.campo)).toString(), c.atteso.toString()) << c.campo;
        EXPECT_DOUBLE_EQ(r->real(f4("totrig")), c.totale) << c.campo;
    }
    EXPECT_EQ(contatori(), f4("5 10 40 | 5 10"));
    EXPECT_DOUBLE_EQ(testata(10)->real(f4("totale")), 36.6);

    // A cell left with Tab: the row shows the stored total at once.
    test::battiCella(g, 0, 5, f4("7"), Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(linea(10, 1)->real(f4("totrig")), 35.0);
    EXPECT_DOUBLE_EQ(g->valore(0, f4("totrig")).toDouble(), 35.0);
    test::battiCella(g, 0, 5, f4("6"), Qt::Key_Tab);

    // Letters in the quantity are refused and nothing changes.
    test::attendi(f4("deve contenere un numero"));
    test::battiCella(g, 0, 2, f4("abc"));
    EXPECT_DOUBLE_EQ(linea(10, 1)->real(f4("quantita")), 5.0);
    EXPECT_EQ(contatori(), f4("5 10 40 | 5 10"));

    // Enter on a line whose stored total is wrong puts it right, with the
    // header's totals.
    ASSERT_TRUE(db.exec(f4("UPDATE fatmo SET totrig = 1 WHERE bnumer = 10")).ok());
    g->setFocus();
    g->setCurrentIndex(g->model()->index(0, 1));
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(linea(10, 1)->real(f4("totrig")), 30.0);
    EXPECT_DOUBLE_EQ(g->valore(0, f4("totrig")).toDouble(), 30.0);
    EXPECT_DOUBLE_EQ(testata(10)->real(f4("totale")), 36.6);
    EXPECT_EQ(contatori(), f4("5 10 40 | 5 10"));
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(f4(" | ")).toStdString();
}

TEST_F(EditorNoteProva, TheTotalsAreTheDocumentEditorsAndAQuantityOfZeroIsStored)
{
    documento(5);
    fat04 *w = nota(5);
    ASSERT_TRUE(w);
    battiRiga(w, "A1", "2");
    battiRiga(w, "A1", "0");
    EXPECT_TRUE(test::mancanti().isEmpty());
    ASSERT_TRUE(linea(5, 2));
    EXPECT_DOUBLE_EQ(linea(5, 2)->real(f4("quantita")), 0.0);
    const QString nota04 = totali(w);
    const double totale = testata(5)->real(f4("totale"));
    // The header keeps the stamp duty and the agent it had.
    EXPECT_DOUBLE_EQ(testata(5)->real(f4("bolli")), 2.0);
    EXPECT_EQ(testata(5)->integer(f4("agente")), 5);
    w->close();

    auto *editor = qobject_cast<fat02 *>(registro().mostraCon(
        f4("fat02"), nullptr, sales::invoicing::AperturaDocumento{{1, 2026, 5}, QString()}));
    ASSERT_TRUE(editor);
    EXPECT_EQ(totali(editor), nota04);
    EXPECT_DOUBLE_EQ(testata(5)->real(f4("totale")), totale);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(EditorNoteProva, AVatCodeIsStoredAsTypedAndCountedUnderItsRate)
{
    ASSERT_TRUE(db.exec(f4("INSERT OR REPLACE INTO aliquote (codali, dscaliquo, perce) VALUES ('04', 'QUATTRO', 4)")).ok());
    documento(5);
    fat04 *w = nota(5);
    ASSERT_TRUE(w);
    scrivi(w->codarw, f4("A1"));
    invio(w->codarw);
    scrivi(w->ivaw, f4("04"));
    scrivi(w->quanw, f4("2"));
    invio(w->ivaw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    ASSERT_TRUE(linea(5, 1));
    EXPECT_EQ(linea(5, 1)->text(f4("iva")), f4("04"));
    // 2 x 5 less 10 % = 9, VAT 4 % = 0.36, the header's stamp duty 2.
    EXPECT_EQ(totali(w), f4("2,00 9,00 0,36 11,36"));
    EXPECT_EQ(w->iva1w->text().trimmed(), f4("04"));
}

TEST_F(EditorNoteProva, NoteModeLastsUntilArtAndNoteLinesMoveNoStock)
{
    documento(5);
    fat04 *w = nota(5);
    ASSERT_TRUE(w);
    clic(w->Command8);
    EXPECT_EQ(w->tipoMovimento(), f4("NO"));
    EXPECT_EQ(w->Command8->text(), f4("Art."));
    EXPECT_EQ(w->quanw->text(), f4("0"));
    EXPECT_EQ(w->umw->text(), f4("PZ"));
    scrivi(w->descrw, f4("RESO PER DIFETTO"));
    invio(w->quanw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    auto r = linea(5, 1);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text(f4("tipmov")), f4("NO"));
    EXPECT_EQ(r->text(f4("descrizione")), f4("RESO PER DIFETTO"));
    // Still notes, with the boxes preset again.
    EXPECT_EQ(w->tipoMovimento(), f4("NO"));
    EXPECT_EQ(w->quanw->text(), f4("0"));
    EXPECT_EQ(w->focusWidget(), w->descrw);
    clic(w->Command8);
    EXPECT_EQ(w->tipoMovimento(), f4("AR"));
    EXPECT_EQ(w->Command8->text(), f4("Note"));
    EXPECT_EQ(w->quanw->text(), QString());
    EXPECT_EQ(contatori(), f4("10 5 20 | 10 5"));
}

TEST_F(EditorNoteProva, DeletingTheCreditNoteTakesBackItsStockAndLeavesTheSeries)
{
    documento(9);
    inserisci(f4("bolte"), {{f4("codutente"), 1}, {f4("anno"), 2026}, {f4("numero"), 4}, {f4("flagfa"), f4("F")}});
    fat04 *w = nota(9);
    ASSERT_TRUE(w);
    battiRiga(w, "A1", "3");
    // Its line linked to a line of delivery note 4.
    ASSERT_TRUE(db.exec(f4("INSERT INTO conversioni (tabori, codute, annori, numori, rigaori, tabdst, annodst, numdst, "
                           "rigadst, spostata) SELECT 'bolmo', 1, 2026, 4, bns, 'fatmo', bannoc, bnumer, bns, 'N' "
                           "FROM fatmo WHERE bnumer = 9"))
                    .ok());
    EXPECT_EQ(contatori(), f4("7 8 32 | 7 8"));
    test::attendi(DomandaEliminaFattura, Risposta::No);
    clic(w->Command6);
    EXPECT_TRUE(testata(9));
    test::attendi(DomandaEliminaFattura, Risposta::Si);
    clic(w->Command6);
    eliminaChiuse();
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(testata(9));
    EXPECT_EQ(righe(f4("fatmo")), 0);
    EXPECT_EQ(contatori(), f4("10 5 20 | 10 5"));
    EXPECT_EQ((**db.first(f4("SELECT flagfa FROM bolte WHERE numero = 4"))).text(f4("flagfa")), f4("B"));
    EXPECT_EQ(ultnum("NP"), 9);
    EXPECT_FALSE(eAperta(f4("fat04")));
}

TEST_F(EditorNoteProva, RegistrationMarksTheCreditNoteAndOpensTheNextNumber)
{
    documento(5);
    fat04 *w = nota(5);
    ASSERT_TRUE(w);
    battiRiga(w, "A1", "2");
    const double totale = testata(5)->real(f4("totale"));
    clic(w->Command5);
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(f4(" | ")).toStdString();
    EXPECT_EQ(testata(5)->text(f4("regis")), f4("R"));
    EXPECT_EQ(testata(5)->text(f4("causa")), f4("Vendita"));
    const data::Row scadenza = **db.first(f4("SELECT * FROM scadenze WHERE codutente = 1"));
    EXPECT_DOUBLE_EQ(scadenza.real(f4("importo")), totale);
    w = qobject_cast<fat04 *>(registro().aperta(f4("fat04")));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->nuova());
    EXPECT_EQ(w->numerw->text(), f4("6"));
    EXPECT_EQ(w->tipoDocumento(), f4("NCREDCLI"));

    // Registered once only; a stored line keeps the mark.
    w = nota(5);
    battiRiga(w, "A1", "1");
    EXPECT_EQ(testata(5)->text(f4("regis")), f4("R"));
    test::attendi(MsgVenditaRegistrata);
    clic(w->Command5);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ((**db.first(f4("SELECT COUNT(*) AS n FROM scadenze"))).integer(f4("n")), 1);
}

TEST_F(EditorNoteProva, ThePickersWriteIntoThisEditorOnlyAndF12DoesNothing)
{
    // The document editor open on another document, with boxes of the
    // same names, stays as it is.
    auto *editor = qobject_cast<fat02 *>(registro().mostraCon(
        f4("fat02"), nullptr, sales::invoicing::AperturaDocumento{{1, 2026, 0}, f4("FATTPROVA")}));
    ASSERT_TRUE(editor);
    fat04 *w = nota(0);
    ASSERT_TRUE(w);
    w->activateWindow();
    scrivi(w->codcliw, f4("7"));
    w->codcliw->setFocus();
    QTest::keyClick(w->codcliw, Qt::Key_F3);
    auto *clienti = qobject_cast<FinestraElenco *>(registro().aperta(f4("cli04")));
    ASSERT_TRUE(clienti);
    QTest::keyClick(clienti->griglia(), Qt::Key_Return);
    eliminaChiuse();
    EXPECT_EQ(w->descliw->text(), f4("BAR DELL'ANGOLO"));
    EXPECT_EQ(editor->codcliw->text(), QString());
    EXPECT_EQ(editor->descliw->text(), QString());
    EXPECT_EQ(righe(f4("fatte")), 0);

    invio(w->codcliw);
    scrivi(w->codarw, f4("A"));
    w->codarw->setFocus();
    QTest::keyClick(w->codarw, Qt::Key_F3);
    auto *articoli = qobject_cast<SceltaArticoli *>(registro().aperta(f4("Art14c")));
    ASSERT_TRUE(articoli);
    EXPECT_EQ(registro().apertaDa(f4("Art14c")), w);
    ASSERT_GT(articoli->flex1->model()->rowCount(), 0);
    articoli->flex1->setFocus();
    articoli->flex1->setCurrentIndex(articoli->flex1->model()->index(0, 1));
    QTest::keyClick(articoli->flex1, Qt::Key_Return);
    eliminaChiuse();
    EXPECT_EQ(w->codarw->text(), f4("A1"));
    EXPECT_EQ(w->prezzow->text(), f4("5"));
    EXPECT_EQ(editor->codarw->text(), QString());

    // F12 in the item code: nothing (the document editor closes there).
    w->activateWindow();
    w->codarw->setFocus();
    QTest::keyClick(w->codarw, Qt::Key_F12);
    eliminaChiuse();
    EXPECT_TRUE(eAperta(f4("fat04")));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

// The print button hands the stored note to the print window, and only to
// it: the invoice editor's reversal, which the button does there, is not
// opened.
TEST_F(EditorNoteProva, ThePrintButtonOnlyPrints)
{
    using Stampa = FinestraRicevente<sales::invoicing::AperturaStampaFatture>;
    using Storno = FinestraRicevente<documents::ChiaveDocumento>;
    registro().registra(f4("prt10"), [] { return new Stampa; });
    registro().registra(f4("bol02c"), [] { return new Storno; });
    Stampa::ricevuta.reset();
    Storno::ricevuta.reset();
    documento(12);
    fat04 *w = nota(12);
    ASSERT_TRUE(w);
    clic(w->Command4);
    ASSERT_TRUE(Stampa::ricevuta);
    EXPECT_EQ(Stampa::ricevuta->dal, 12);
    EXPECT_EQ(Stampa::ricevuta->anno, 2026);
    EXPECT_FALSE(Storno::ricevuta);
    EXPECT_FALSE(eAperta(f4("bol02c")));
}

} // namespace prova_fat04
