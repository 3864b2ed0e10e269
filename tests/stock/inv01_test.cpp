// The inventory road driven as a user drives it: the editor's commands
// (cost refresh, notes, print hand-over, deletion answered No and Yes),
// its confirmation through inv04 into the list, the confirmation buttons
// following the header after every save, the line numbers shown whole,
// the list's selection, totals, printed list, hand-overs and return to
// the selection dialog, and the inventory print with its copies and
// refusals.

#include "tables/finestre_prova.h"

#include "core/elenco.h"
#include "core/griglia_righe.h"
#include "core/stampanti.h"
#include "stock/comandi_inventari.h"
#include "stock/inv01.h"
#include "stock/inv02.h"
#include "stock/inv03.h"
#include "stock/inv04.h"
#include "stock/prt14.h"

#include <QAbstractItemDelegate>
#include <QProgressBar>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTableView>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::stock;

namespace prova_inv01 {

QString i1(const char *t) { return QString::fromUtf8(t); }

class StradaInventari : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().descrizione_societa = i1("DITTA");
        contesto().anno_lavoro = 2026;
        ASSERT_TRUE(db.exec(i1("DELETE FROM numeri WHERE tipo = 'IN'")).ok());
        inserisci(i1("numeri"), {{i1("codutente"), 1}, {i1("tipo"), i1("IN")}, {i1("anno"), 2026}, {i1("ultnum"), 41}});
        inserisci(i1("articoli"), {{i1("codart"), i1("A1")}, {i1("desart"), i1("VITE")}, {i1("cofart"), 3.0},
                                   {i1("qgia"), 5}, {i1("valgia"), 10}});
        inserisci(i1("codean"), {{i1("eanare"), i1("8000000000011")}, {i1("codare"), i1("A1")}});
        if (!db.first(i1("SELECT 1 FROM utenti WHERE codutente = 1"))->has_value())
            inserisci(i1("utenti"), {{i1("codutente"), 1}, {i1("dscutente"), i1("DITTA")}});
        auto finte = std::make_unique<StampantiRegistrate>(QStringList{i1("LASER")}, i1("LASER"));
        stampanti_ = finte.get();
        sostituisciStampanti(std::move(finte));
    }

    void TearDown() override
    {
        FinestreTabelle::TearDown();
        sostituisciStampanti(nullptr);
    }

    // Inventory `numero` with `righe` lines of A1 at cost 2.50.
    void inventario(qint64 numero, int righe, const char *data = "31/12/2026")
    {
        for (int i = 0; i < righe; ++i) {
            RigaInventario r;
            r.codart = i1("A1");
            r.ean = i1("8000000000011");
            r.descrizione = i1("VITE");
            r.quantita = Decimal::fromInt(2);
            r.costo = Decimal::fromDouble(2.5);
            r.iva = i1("22");
            r.um = i1("PZ");
            const bool nuova = !leggiInventario(db, {1, 2026, numero})->has_value();
            ASSERT_TRUE(salvaRigaInventario(db, {{1, 2026, numero}, nuova, i1(data), 3}, r).ok());
        }
    }

    double qgia() { return (**db.first(i1("SELECT qgia FROM articoli WHERE codart = 'A1'"))).real(i1("qgia")); }

    static inv02 *editor(qint64 numero)
    {
        return registro().mostra<inv02>(nullptr, AperturaInventario{{1, 2026, numero}});
    }

    static inv01 *elenco(const documents::SelezioneDocumenti &s)
    {
        return registro().mostra<inv01>(nullptr, s);
    }

    static void scegliRiga(inv01 *w, int riga) { w->flex1->setCurrentIndex(w->flex1->model()->index(riga, 0)); }

    StampantiRegistrate *stampanti_ = nullptr;
};

TEST_F(StradaInventari, ConfirmingPostsTheLinesClosesTheEditorAndShowsTheList)
{
    inventario(42, 2);
    inv02 *w = editor(42);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->Command9->isVisibleTo(w));
    EXPECT_FALSE(w->Command11->isVisibleTo(w));
    clic(w->Command9);
    auto *c = aperta<inv04>(i1("inv04"));
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->ProgressBar1->isVisibleTo(c));
    // The exit writes nothing and leaves the editor open.
    clic(c->Command2);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(i1("inv04")));
    EXPECT_TRUE(eAperta(i1("inv02")));
    EXPECT_EQ(qgia(), 5);

    clic(w->Command9);
    c = aperta<inv04>(i1("inv04"));
    ASSERT_TRUE(c);
    clic(c->Command3);
    eliminaChiuse();
    EXPECT_EQ(qgia(), 9);
    EXPECT_FALSE(eAperta(i1("inv04")));
    EXPECT_FALSE(eAperta(i1("inv02")));
    auto *l = aperta<inv01>(i1("inv01"));
    ASSERT_TRUE(l);
    EXPECT_EQ(l->righeMostrate().size(), 1);

    // Opened again, the editor offers only the message of a confirmed one.
    w = editor(42);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->Command9->isVisibleTo(w));
    EXPECT_TRUE(w->Command11->isVisibleTo(w));
    test::attendi(MsgInventarioGiaConfermato);
    clic(w->Command11);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

// A confirmed inventory saved again shows the button its header then
// calls for: still confirmed while every line is posted, open once a new
// line waits to be posted, and the confirmation then posts that line.
TEST_F(StradaInventari, TheConfirmationButtonsFollowTheHeaderAfterEverySave)
{
    inventario(42, 1);
    ASSERT_TRUE(confermaInventario(db, {1, 2026, 42}).ok());
    ASSERT_EQ(qgia(), 7);
    const auto regis = [this] { return (**db.first(i1("SELECT regis FROM invte"))).text(i1("regis")).trimmed(); };
    inv02 *w = editor(42);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->Command11->isVisibleTo(w));
    EXPECT_FALSE(w->Command9->isVisibleTo(w));

    // Enter in the date: every line is posted, the inventory stays confirmed.
    w->dataw->setFocus();
    QTest::keyClick(w->dataw, Qt::Key_Return);
    EXPECT_EQ(regis(), i1("R"));
    EXPECT_TRUE(w->Command11->isVisibleTo(w));
    EXPECT_FALSE(w->Command9->isVisibleTo(w));

    // A new line: the inventory is open again and offers its confirmation.
    scrivi(w->codarw, i1("A1"));
    scrivi(w->quanw, i1("4"));
    scrivi(w->prezzow, i1("2,5"));
    scrivi(w->Ivaw, i1("22"));
    w->prezzow->setFocus();
    QTest::keyClick(w->prezzow, Qt::Key_Return);
    ASSERT_EQ(righe(i1("invmo")), 2);
    EXPECT_EQ(regis(), QString());
    EXPECT_TRUE(w->Command9->isVisibleTo(w));
    EXPECT_FALSE(w->Command11->isVisibleTo(w));

    clic(w->Command9);
    auto *c = aperta<inv04>(i1("inv04"));
    ASSERT_TRUE(c);
    clic(c->Command3);
    eliminaChiuse();
    // Only the new line's count is added.
    EXPECT_EQ(qgia(), 11);
    EXPECT_EQ(regis(), i1("R"));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

// The grid's first column shows each line's number whole, up to the
// highest number a line can take.
TEST_F(StradaInventari, TheGridShowsEachLineNumberWhole)
{
    inventario(42, 1);
    for (int bns : {100, 32767})
        inserisci(i1("invmo"), {{i1("codute"), 1}, {i1("bannoc"), 2026}, {i1("bnumer"), 42}, {i1("bns"), bns},
                                {i1("articoli"), i1("A1")}, {i1("tipmov"), i1("AR")}, {i1("quantita"), 1.0}});
    inv02 *w = editor(42);
    ASSERT_TRUE(w);
    GrigliaRighe *g = w->DBGrid1;
    ASSERT_EQ(g->righe(), 3);
    EXPECT_EQ(g->model()->headerData(0, Qt::Horizontal).toString(), i1("Ns"));
    QStyleOptionViewItem o;
    o.initFrom(g);
    o.font = g->font();
    o.fontMetrics = g->fontMetrics();
    const QStringList numeri = {i1("1"), i1("100"), i1("32767")};
    for (int riga = 0; riga < numeri.size(); ++riga) {
        const QModelIndex i = g->model()->index(riga, 0);
        EXPECT_EQ(i.data().toString(), numeri.at(riga));
        // Not cut: the column is as wide as the cell needs.
        EXPECT_GE(g->columnWidth(0), g->itemDelegate()->sizeHint(o, i).width()) << numeri.at(riga).toStdString();
    }
}

TEST_F(StradaInventari, AConfirmationWhoseHeaderIsGoneSaysSoAndWritesNothing)
{
    inv02 *w = editor(50);
    ASSERT_TRUE(w);
    clic(w->Command9);
    auto *c = aperta<inv04>(i1("inv04"));
    ASSERT_TRUE(c);
    test::attendi(MsgInventarioInesistente);
    clic(c->Command3);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(righe(i1("invte")), 0);
}

TEST_F(StradaInventari, DeletingAnsweredNoKeepsEverythingAndYesTakesTheStockBackAndRefreshesTheList)
{
    inventario(42, 1);
    ASSERT_TRUE(confermaInventario(db, {1, 2026, 42}).ok());
    inventario(43, 1);
    documents::SelezioneDocumenti s;
    s.societa = 1;
    s.anno = 2026;
    auto *l = elenco(s);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->righeMostrate().size(), 2);
    inv02 *w = editor(42);
    ASSERT_TRUE(w);
    test::attendi(DomandaCancellaInventario, Risposta::No);
    clic(w->Command6);
    EXPECT_EQ(righe(i1("invte")), 2);
    EXPECT_EQ(qgia(), 7);
    test::attendi(DomandaCancellaInventario, Risposta::Si);
    clic(w->Command6);
    eliminaChiuse();
    avvisiConsegnati();
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(righe(i1("invte")), 1);
    EXPECT_EQ(qgia(), 5);
    EXPECT_FALSE(eAperta(i1("inv02")));
    EXPECT_EQ(l->righeMostrate().size(), 1);
}

TEST_F(StradaInventari, CostRefreshNotesAndThePrintHandOver)
{
    inventario(42, 1);
    inv02 *w = editor(42);
    ASSERT_TRUE(w);
    clic(w->Command10);
    EXPECT_EQ((**db.first(i1("SELECT prezzo FROM invmo"))).real(i1("prezzo")), 3);
    EXPECT_EQ((**db.first(i1("SELECT totimp FROM invte"))).real(i1("totimp")), 6);

    // "Note" pressed twice stays on a note line.
    clic(w->Command8);
    EXPECT_EQ(w->tipoMovimento(), i1("NO"));
    clic(w->Command8);
    EXPECT_EQ(w->tipoMovimento(), i1("NO"));

    clic(w->Command4);
    auto *p = aperta<prt14>(i1("prt14"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ninizw->text(), i1("42"));
    EXPECT_EQ(p->dataw->text(), i1("31/12/2026"));
    EXPECT_EQ(p->Annow->text(), i1("2026"));
    EXPECT_EQ(p->copiew->text(), i1("1"));
}

TEST_F(StradaInventari, ThePrintRefusesLettersAndAMissingNumberAndAsksThePrinterForTheCopies)
{
    inventario(42, 2);
    auto *p = registro().mostra<prt14>(nullptr, AperturaStampaInventario{{1, 2026, 42}, QDate(2026, 12, 31)});
    ASSERT_TRUE(p);
    for (const auto &[numero, copie] : {std::pair{"4x", "1"}, std::pair{"42", "tre"}}) {
        scrivi(p->ninizw, i1(numero));
        scrivi(p->copiew, i1(copie));
        test::attendi(i1("ATTENZIONE"));
        clic(p->Command1);
        EXPECT_TRUE(test::mancanti().isEmpty()) << numero;
    }
    scrivi(p->ninizw, i1("77"));
    scrivi(p->copiew, i1("1"));
    test::attendi(i1("L'inventario 77 del 2026 non è in archivio"));
    clic(p->Command1);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(stampanti_->lavori().isEmpty());

    scrivi(p->ninizw, i1("42"));
    scrivi(p->copiew, i1("3"));
    clic(p->Command1);
    eliminaChiuse();
    ASSERT_EQ(stampanti_->lavori().size(), 1);
    const Registrazione &r = *stampanti_->lavori().first();
    EXPECT_TRUE(r.finita);
    EXPECT_EQ(r.lavoro.copie, 3);
    EXPECT_TRUE(r.cerca(i1("DITTA")));
    EXPECT_FALSE(eAperta(i1("prt14")));
}

TEST_F(StradaInventari, TheListFiltersTotalsPrintsHandsOverAndGoesBackToTheSelection)
{
    inventario(40, 1, "10/01/2026");
    inventario(41, 2, "10/02/2026");
    inventario(42, 1, "10/03/2026");
    auto *s = registro().mostra<inv03>(i1("inv03"));
    ASSERT_TRUE(s);
    scrivi(s->selezione.data1w, i1("01/02/2026"));
    clic(s->Command1);
    eliminaChiuse();
    auto *l = aperta<inv01>(i1("inv01"));
    ASSERT_TRUE(l);
    EXPECT_FALSE(eAperta(i1("inv03")));
    EXPECT_EQ(l->righeMostrate().size(), 2);
    QStringList titoli;
    for (int c = 0; c < l->flex1->model()->columnCount(); ++c)
        if (!l->flex1->isColumnHidden(c))
            titoli << l->flex1->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titoli, (QStringList{i1("Data"), i1("Numero"), i1("Imponibile"), i1("Iva"), i1("Totale"), i1("Tipo Doc."),
                                   i1("Anno"), i1("Stato")}));
    EXPECT_FALSE(l->timpw->isVisibleTo(l));
    clic(l->Command5);
    EXPECT_TRUE(l->timpw->isVisibleTo(l));
    EXPECT_EQ(l->timpw->text(), i1("15,00"));
    EXPECT_EQ(l->totaw->text(), i1("18,30"));

    clic(l->Command2);
    ASSERT_EQ(stampanti_->lavori().size(), 1);
    const Registrazione &r = *stampanti_->lavori().first();
    EXPECT_TRUE(r.cerca(i1(" ELENCO INVENTARI ")));
    EXPECT_TRUE(r.cerca(i1("Inventario").leftJustified(30)));
    EXPECT_FALSE(r.cerca(i1("30/12/1899")));

    // "Stampa" and "Gestione " hand over the chosen row's inventory.
    scegliRiga(l, 1);
    clic(l->Command1);
    auto *p = aperta<prt14>(i1("prt14"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ninizw->text(), i1("42"));
    EXPECT_EQ(p->dataw->text(), i1("10/03/2026"));
    clic(l->Command4);
    auto *w = aperta<inv02>(i1("inv02"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->chiave().numero, 42);
    w->close();
    eliminaChiuse();

    // An inventory deleted meanwhile is told and the list read again.
    ASSERT_TRUE(cancellaInventario(db, {1, 2026, 41}).ok());
    scegliRiga(l, 0);
    test::attendi(inv01::MsgInventarioSparito);
    clic(l->Command4);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(l->righeMostrate().size(), 1);

    // Closing the list brings the selection dialog back.
    l->close();
    eliminaChiuse();
    EXPECT_TRUE(eAperta(i1("inv03")));
}

} // namespace prova_inv01
