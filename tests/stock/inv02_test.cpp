// inv03 and inv02 driven as a user drives them: the selection's load and
// its refusals, "Nuovo" opening the editor on the proposed number, the
// header made by Enter in the date, lines refused in the editor's order of checks with
// nothing written, a line stored with its totals shown, and the VAT
// picker's code landing in this editor.

#include "tables/finestre_prova.h"

#include "core/griglia_righe.h"
#include "core/elenco.h"
#include "documents/voce_riga.h"
#include "items/scelta_articoli.h"
#include "stock/inv02.h"
#include "stock/inv03.h"
#include "stock/inventari.h"

#include <QComboBox>
#include <QPushButton>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace prova_inv02 {

QString i2(const char *t) { return QString::fromUtf8(t); }

class FinestreInventari : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().descrizione_societa = i2("DITTA");
        contesto().anno_lavoro = 2026;
        contesto().commesso_attivo = 3;
        ASSERT_TRUE(db.exec(i2("DELETE FROM numeri WHERE tipo = 'IN'")).ok());
        inserisci(i2("numeri"), {{i2("codutente"), 1}, {i2("tipo"), i2("IN")}, {i2("anno"), 2026}, {i2("ultnum"), 41}});
        inserisci(i2("articoli"), {{i2("codart"), i2("A1")}, {i2("desart"), i2("VITE")}, {i2("cofart"), 1.5}});
        inserisci(i2("codean"), {{i2("eanare"), i2("8000000000011")}, {i2("codare"), i2("A1")}});
    }

    qint64 ultnum()
    {
        return (**db.first(i2("SELECT ultnum FROM numeri WHERE codutente = 1 AND tipo = 'IN' AND anno = 2026")))
            .integer(i2("ultnum"));
    }

    static void invio(QLineEdit *box)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
    }
};

TEST_F(FinestreInventari, NuovoOpensTheEditorOnTheNextNumberAndLinesAreStoredWithTheirTotals)
{
    auto *s = apri<inv03>(i2("inv03"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->selezione.ultimow->text(), i2("41"));
    EXPECT_EQ(s->selezione.Annow->text(), i2("2026"));
    // Only the inventory type is offered, in the window's own font.
    EXPECT_EQ(s->selezione.DBCombo1->count(), 1);
    EXPECT_EQ(s->selezione.DBCombo1->font().family(), s->font().family());
    EXPECT_TRUE(s->Command1->isEnabled());
    clic(s->Command2);
    EXPECT_FALSE(eAperta(i2("inv03")));
    auto *w = aperta<inv02>(i2("inv02"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->numerw->text(), i2("42"));
    EXPECT_TRUE(w->nuovo());
    EXPECT_EQ(w->tipdocw->text(), i2("INVENTARIO"));

    // A date that is not a date: nothing written.
    scrivi(w->dataw, i2("31/02/2026"));
    test::attendi(i2("La data inserita non è corretta !!!"));
    invio(w->dataw);
    EXPECT_EQ(righe(i2("invte")), 0);
    scrivi(w->dataw, i2("31/12/2026"));
    invio(w->dataw);
    EXPECT_EQ(righe(i2("invte")), 1);
    EXPECT_EQ(w->focusWidget(), w->codarw);
    EXPECT_TRUE(w->numerw->isReadOnly());

    // The checks in order: an empty quantity, then the VAT code of a priced line.
    scrivi(w->codarw, i2("A1"));
    scrivi(w->prezzow, i2("2,5"));
    test::attendi(i2("Quantità immessa è zero"));
    invio(w->prezzow);
    EXPECT_EQ(w->focusWidget(), w->quanw);
    scrivi(w->quanw, i2("4"));
    scrivi(w->Ivaw, i2("99"));
    test::attendi(i2("Il Codice Iva inserito non esiste"));
    invio(w->prezzow);
    EXPECT_EQ(w->focusWidget(), w->Ivaw);
    scrivi(w->quanw, i2("abc"));
    scrivi(w->Ivaw, i2("22"));
    test::attendi(i2("Il campo Quantità deve contenere un numero"));
    invio(w->prezzow);
    EXPECT_EQ(righe(i2("invmo")), 0);

    scrivi(w->quanw, i2("4"));
    invio(w->prezzow);
    EXPECT_EQ(righe(i2("invmo")), 1);
    EXPECT_EQ(w->quantiw->text(), i2("4,00"));
    EXPECT_EQ(w->iva1w->text(), i2("22"));
    EXPECT_EQ(w->impo1w->text(), i2("10,00"));
    EXPECT_EQ(w->totalew->text(), i2("12,20"));
    EXPECT_EQ(w->codarw->text(), QString());
    EXPECT_EQ(w->DBGrid1->righe(), 1);
    EXPECT_EQ(ultnum(), 42);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(FinestreInventari, NuovoRefusesAYearThatReadsZero)
{
    auto *s = apri<inv03>(i2("inv03"));
    ASSERT_TRUE(s);
    scrivi(s->selezione.Annow, i2("abc"));
    test::attendi(i2("anno contabile non può essere zero"));
    clic(s->Command2);
    EXPECT_TRUE(eAperta(i2("inv03")));
    EXPECT_FALSE(eAperta(i2("inv02")));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(FinestreInventari, ANumberAnotherInventoryHasIsRefusedAndTheVatPickerAnswersThisEditor)
{
    inserisci(i2("invte"), {{i2("codutente"), 1}, {i2("anno"), 2026}, {i2("numero"), 50},
                            {i2("dataor"), i2("2026-12-31")}, {i2("tipodoc"), i2("INVENTARIO")}});
    auto *w = registro().mostra<inv02>(nullptr, stock::AperturaInventario{{1, 2026, 42}});
    ASSERT_TRUE(w);
    scrivi(w->numerw, i2("50"));
    test::attendi(stock::MsgNumeroInventarioCreato);
    invio(w->dataw);
    EXPECT_EQ(righe(i2("invte")), 1);

    w->Ivaw->setFocus();
    QTest::keyClick(w->Ivaw, Qt::Key_F3);
    auto *ali = qobject_cast<FinestraElenco *>(registro().aperta(i2("ali02")));
    ASSERT_TRUE(ali);
    EXPECT_EQ(registro().apertaDa(i2("ali02")), w);
    // The code chosen lands in this editor's VAT box.
    ASSERT_GT(ali->griglia()->model()->rowCount(), 0);
    ali->griglia()->setFocus();
    ali->griglia()->setCurrentIndex(ali->griglia()->model()->index(0, 0));
    QTest::keyClick(ali->griglia(), Qt::Key_Return);
    eliminaChiuse();
    EXPECT_FALSE(w->Ivaw->text().trimmed().isEmpty());
    EXPECT_TRUE(test::mancanti().isEmpty());
}

// The item picker answers the editor that opened it: the item's code,
// description, cost, VAT code and unit land in its boxes, the barcode box
// is left alone, and the line is stored with what the boxes show.
TEST_F(FinestreInventari, TheItemPickerFillsThisEditorsBoxes)
{
    auto *w = registro().mostra<inv02>(nullptr, stock::AperturaInventario{{1, 2026, 42}});
    ASSERT_TRUE(w);
    invio(w->dataw);
    ASSERT_EQ(righe(i2("invte")), 1);
    scrivi(w->codarw, i2("A"));
    w->codarw->setFocus();
    QTest::keyClick(w->codarw, Qt::Key_F3);
    QWidget *aperto = nullptr;
    QString nome;
    for (const char *n : {"Art14", "Art14b", "Art14c"})
        if ((aperto = registro().aperta(i2(n)))) {
            nome = i2(n);
            break;
        }
    auto *picker = qobject_cast<SceltaArticoli *>(aperto);
    ASSERT_TRUE(picker);
    EXPECT_EQ(registro().apertaDa(nome), w);
    ASSERT_GT(picker->flex1->model()->rowCount(), 0);
    picker->flex1->setFocus();
    picker->flex1->setCurrentIndex(picker->flex1->model()->index(0, 1));
    QTest::keyClick(picker->flex1, Qt::Key_Return);
    eliminaChiuse();
    EXPECT_EQ(w->codarw->text(), i2("A1"));
    EXPECT_EQ(w->descrw->text(), i2("VITE"));
    EXPECT_TRUE(w->eanw->text().isEmpty());

    scrivi(w->quanw, i2("3"));
    scrivi(w->prezzow, i2("1,5"));
    scrivi(w->Ivaw, i2("22"));
    invio(w->prezzow);
    ASSERT_EQ(righe(i2("invmo")), 1);
    const data::Row r = **db.first(i2("SELECT articoli, descrizione, quantita, prezzo, totrig FROM invmo"));
    EXPECT_EQ(r.text(i2("articoli")).trimmed(), i2("A1"));
    EXPECT_EQ(r.text(i2("descrizione")).trimmed(), i2("VITE"));
    EXPECT_DOUBLE_EQ(r.real(i2("quantita")), 3);
    EXPECT_DOUBLE_EQ(r.real(i2("totrig")), 4.5);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

// A line of A1 refused, then an unknown code typed over it: the barcode
// A1's lookup put in the strip does not make the line A1's.
TEST_F(FinestreInventari, AnUnknownCodeTypedOverARefusedLineNeverStoresThePreviousItem)
{
    inserisci(i2("listi01"), {{i2("codlis"), QString()}, {i2("codart"), i2("A1")}, {i2("datval"), i2("2026-01-01")},
                              {i2("desart"), i2("VITE DA LISTINO")}, {i2("przart"), 2.0}, {i2("ivart"), i2("22")},
                              {i2("umart"), i2("PZ")}});
    auto *s = apri<inv03>(i2("inv03"));
    ASSERT_TRUE(s);
    clic(s->Command2);
    auto *w = aperta<inv02>(i2("inv02"));
    ASSERT_TRUE(w);
    scrivi(w->dataw, i2("31/12/2026"));
    invio(w->dataw);
    scrivi(w->codarw, i2("A1"));
    invio(w->codarw);
    ASSERT_EQ(w->eanw->text(), i2("8000000000011"));
    scrivi(w->quanw, i2("abc"));
    test::attendi(i2("Il campo Quantità deve contenere un numero"));
    invio(w->prezzow);
    ASSERT_TRUE(test::mancanti().isEmpty());

    scrivi(w->codarw, i2("NONCE"));
    invio(w->codarw);
    scrivi(w->quanw, i2("3"));
    scrivi(w->prezzow, i2("5"));
    invio(w->prezzow);
    EXPECT_EQ(w->eanw->text(), QString());
    auto a1 = db.first(i2("SELECT COUNT(*) AS n FROM invmo WHERE articoli = 'A1' OR eanrig = '8000000000011'"));
    ASSERT_TRUE(a1.ok());
    EXPECT_EQ((**a1).integer(i2("n")), 0);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

// Opening a confirmed inventory and showing its totals writes nothing: the
// inventory tables refuse every write while the editor loads, shows the
// totals and refuses a line; only "Ricalcola Totali" stores them, and the
// header stays confirmed.
TEST_F(FinestreInventari, OpeningAConfirmedInventoryWritesNothingAndRicalcolaStoresTheTotals)
{
    inserisci(i2("invte"), {{i2("codutente"), 1}, {i2("anno"), 2026}, {i2("numero"), 42},
                            {i2("dataor"), i2("2026-12-31")}, {i2("tipodoc"), i2("INVENTARIO")},
                            {i2("regis"), i2("R")}, {i2("totale"), 999}});
    inserisci(i2("invmo"), {{i2("codute"), 1}, {i2("bannoc"), 2026}, {i2("bnumer"), 42}, {i2("bns"), 1},
                            {i2("tipmov"), i2("AR")}, {i2("articoli"), i2("A1")}, {i2("quantita"), 4},
                            {i2("colli"), 4}, {i2("prezzo"), 2.5}, {i2("totrig"), 10}, {i2("iva"), i2("22")},
                            {i2("bflag1"), i2("E")}});
    for (const char *tabella : {"invte", "invmo"})
        for (const char *evento : {"INSERT", "UPDATE", "DELETE"})
            ASSERT_TRUE(db.exec(i2("CREATE TRIGGER sola_lettura_%1_%2 BEFORE %2 ON %1 BEGIN "
                                   "SELECT RAISE(ABORT, 'scrittura durante la visualizzazione'); END")
                                    .arg(i2(tabella), i2(evento)))
                            .ok());
    auto *w = registro().mostra<inv02>(nullptr, stock::AperturaInventario{{1, 2026, 42}});
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->nuovo());
    EXPECT_TRUE(w->Command9->isHidden());
    EXPECT_FALSE(w->Command11->isHidden());
    EXPECT_EQ(w->totalew->text(), i2("12,20"));
    // A refused line shows the totals again, still without writing.
    scrivi(w->codarw, i2("A1"));
    scrivi(w->prezzow, i2("2,5"));
    test::attendi(i2("Quantità immessa è zero"));
    invio(w->prezzow);
    EXPECT_EQ(w->totalew->text(), i2("12,20"));
    EXPECT_DOUBLE_EQ((**db.first(i2("SELECT totale FROM invte"))).real(i2("totale")), 999);

    for (const char *tabella : {"invte", "invmo"})
        for (const char *evento : {"INSERT", "UPDATE", "DELETE"})
            ASSERT_TRUE(db.exec(i2("DROP TRIGGER sola_lettura_%1_%2").arg(i2(tabella), i2(evento))).ok());
    clic(w->Command1);
    const data::Row h = **db.first(i2("SELECT totale, regis FROM invte"));
    EXPECT_DOUBLE_EQ(h.real(i2("totale")), 12.2);
    EXPECT_EQ(h.text(i2("regis")), i2("R"));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

} // namespace prova_inv02
