// The pickers of the agents' commission windows, driven as a user drives
// them: lis09 (a sales price list) and Art16 (a row of one list), what
// they list and search, what they hand back to the window that opened
// them and to the working context, and Esc handing nothing back.

#include "tables/finestre_prova.h"

#include "core/elenco.h"
#include "commissions/Art16.h"
#include "commissions/lis09.h"
#include "suppliers/contesto_fornitori.h"

#include <QPointer>
#include <QTableView>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace {

QString sa(const char *t) { return QString::fromUtf8(t); }

class SceltaProvvigioni : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        for (auto [c, d] : {std::pair{"001", "DETTAGLIO"}, std::pair{"002", "INGROSSO"},
                            std::pair{"0'3", "L'ESTERO"}, std::pair{"A", "AGENTI"}})
            inserisci(sa("listini"), {{sa("codlis"), sa(c)}, {sa("dsclistino"), sa(d)}});
        riga("001", "A001", "ALFA", "2026-01-01");
        riga("001", "A001", "ALFA", "2026-06-01");      // a second validity date
        riga("001", "B002", "CAFFE' ARABICA", "2026-01-01");
        riga("001", "C003", "ZETA", "2026-01-01");
        riga("002", "A001", "ALFA INGROSSO", "2026-01-01");
        riga("002", "B000", "BETA INGROSSO", "2026-01-01");
        riga("002", "D004", "CAFFE' DECA", "2026-01-01");
    }

    void riga(const char *codlis, const char *codart, const char *desart, const char *datval)
    {
        inserisci(sa("listi01"), {{sa("codlis"), sa(codlis)}, {sa("codart"), sa(codart)},
                                  {sa("desart"), sa(desart)}, {sa("datval"), sa(datval)}});
    }

    template <class T>
    T *apriPicker()
    {
        auto *w = qobject_cast<T *>(
            apriScelta(T::nome, chiamante.get(), [this](const data::Row &r) { ricevuti << r; }));
        EXPECT_TRUE(w);
        return w;
    }

    // The first column of every row, and the last one (Art16's list).
    static QStringList colonna(QTableView *g, int c)
    {
        QStringList out;
        while (g->model()->canFetchMore({}))
            g->model()->fetchMore({});
        for (int r = 0; r < g->model()->rowCount(); ++r)
            out << g->model()->index(r, c).data().toString().trimmed();
        return out;
    }

    static void invioRiga(QTableView *g, int riga)
    {
        g->setFocus();
        g->setCurrentIndex(g->model()->index(riga, 0));
        QTest::keyClick(g, Qt::Key_Return);
    }

    std::unique_ptr<QWidget> chiamante = std::make_unique<QWidget>();
    QList<data::Row> ricevuti;
};

} // namespace

TEST_F(SceltaProvvigioni, Lis09ListsFromTheCurrentListAndSearchesByCodeOnly)
{
    struct Caso {
        const char *corrente;   // listino_corrente when the picker opens
        const char *scritto;    // then typed into the code box (nullptr: nothing)
        QStringList attesi;
    };
    const Caso casi[] = {
        {"", nullptr, {sa("0'3"), sa("001"), sa("002"), sa("A")}},   // an empty box lists every list
        {"002", nullptr, {sa("002"), sa("A")}},
        {"A", nullptr, {sa("A")}},                                    // "A  " padded still finds "A"
        {"", "0'4", {sa("001"), sa("002"), sa("A")}},                 // an apostrophe is just a character
        {"", "B", {}},
        {"002", "", {sa("0'3"), sa("001"), sa("002"), sa("A")}},
    };
    for (const Caso &c : casi) {
        contesto().listino_corrente = sa(c.corrente);
        auto *w = apriPicker<lis09>();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), sa("Gestione  Articolo"));
        EXPECT_EQ(w->codlisw->text(), sa(c.corrente));
        if (c.scritto)
            scrivi(w->codlisw, sa(c.scritto));
        EXPECT_EQ(colonna(w->flex1, 0), c.attesi) << c.corrente << " / " << (c.scritto ? c.scritto : "-");
        // The description box searches nothing.
        const QStringList prima = colonna(w->flex1, 0);
        scrivi(w->deslisw, sa("ZZZ"));
        EXPECT_EQ(colonna(w->flex1, 0), prima);
        registro().chiudi(lis09::nome);
        eliminaChiuse();
    }
    EXPECT_TRUE(ricevuti.isEmpty());
}

TEST_F(SceltaProvvigioni, Lis09HandsTheChosenListBackAndMakesItCurrent)
{
    contesto().listino_corrente = QString();
    auto *w = apriPicker<lis09>();
    ASSERT_TRUE(w);
    QPointer<QWidget> finestra = w;
    invioRiga(w->flex1, 0);     // "0'3"
    eliminaChiuse();
    EXPECT_FALSE(finestra);
    ASSERT_EQ(ricevuti.size(), 1);
    EXPECT_EQ(ricevuti[0].text(sa("codlis")), sa("0'3"));
    EXPECT_EQ(ricevuti[0].text(sa("dsclistino")), sa("L'ESTERO"));
    EXPECT_EQ(contesto().listino_corrente.value(), sa("0'3"));
    EXPECT_EQ(contesto<ContestoFornitori>().descrizione_listino.value(), sa("L'ESTERO").leftJustified(25));

    // Art16 opened next works on the list just chosen.
    contesto().listino_corrente = sa("001");
    auto *a = apriPicker<Art16>();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->listino(), sa("001"));
}

TEST_F(SceltaProvvigioni, Art16ListsOnlyTheRowsOfItsList)
{
    struct Caso {
        const char *listino, *daCodice;
        const char *codice, *descrizione;   // typed afterwards (nullptr: left alone)
        QStringList attesi;
    };
    const Caso casi[] = {
        {"001", "", nullptr, nullptr, {sa("A001"), sa("A001"), sa("B002"), sa("C003")}},   // two dates: twice
        {"001", "B", nullptr, nullptr, {sa("B002"), sa("C003")}},
        {"002", "", nullptr, nullptr, {sa("A001"), sa("B000"), sa("D004")}},
        {"002", "A001", "B", nullptr, {sa("B000"), sa("D004")}},
        // The description search keeps to the list, in description order.
        {"001", "", nullptr, "CAFFE'", {sa("B002"), sa("C003")}},
        {"002", "", nullptr, "CAFFE'", {sa("D004")}},
        {"002", "", nullptr, "B", {sa("B000"), sa("D004")}},
        {"003", "", nullptr, nullptr, {}},
    };
    for (const Caso &c : casi) {
        contesto().listino_corrente = sa(c.listino);
        contesto().codice_articolo = sa(c.daCodice).leftJustified(15);
        auto *w = apriPicker<Art16>();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), sa("Gestione  Articolo"));
        EXPECT_EQ(w->codarw->text(), sa(c.daCodice));
        EXPECT_EQ(w->flex1->model()->headerData(2, Qt::Horizontal).toString(), sa("Listino"));
        // A list chosen elsewhere meanwhile does not change the picker's.
        contesto().listino_corrente = sa("003");
        if (c.codice)
            scrivi(w->codarw, sa(c.codice));
        if (c.descrizione)
            scrivi(w->desarw, sa(c.descrizione));
        EXPECT_EQ(colonna(w->flex1, 0), c.attesi) << c.listino << " " << c.daCodice;
        for (const QString &l : colonna(w->flex1, 2))
            EXPECT_EQ(l, sa(c.listino));
        registro().chiudi(Art16::nome);
        eliminaChiuse();
    }
}

TEST_F(SceltaProvvigioni, Art16HandsTheChosenRowBackAndMakesItsItemCurrent)
{
    contesto().listino_corrente = sa("002");
    contesto().codice_articolo = QString();
    auto *w = apriPicker<Art16>();
    ASSERT_TRUE(w);
    scrivi(w->desarw, sa("CAFFE'"));
    invioRiga(w->flex1, 0);
    eliminaChiuse();
    EXPECT_FALSE(registro().aperta(Art16::nome));
    ASSERT_EQ(ricevuti.size(), 1);
    EXPECT_EQ(ricevuti[0].text(sa("codart")), sa("D004"));
    EXPECT_EQ(ricevuti[0].text(sa("desart")), sa("CAFFE' DECA"));
    EXPECT_EQ(ricevuti[0].text(sa("codlis")), sa("002"));
    EXPECT_EQ(contesto().codice_articolo, sa("D004").leftJustified(15));
    EXPECT_EQ(contesto().listino_corrente.value(), sa("002"));
}

// Esc in a box or the grid, and Enter on an empty list, close the picker
// with nothing handed back and the context as the opener left it.
TEST_F(SceltaProvvigioni, EscAndAnEmptyListHandNothingBack)
{
    contesto<ContestoFornitori>().descrizione_listino = sa("PRIMA");
    for (int caso = 0; caso < 6; ++caso) {
        contesto().listino_corrente = sa("001");
        contesto().codice_articolo = sa("B002").leftJustified(15);
        const bool articoli = caso >= 3;
        FinestraElenco *w = articoli ? static_cast<FinestraElenco *>(apriPicker<Art16>())
                                     : static_cast<FinestraElenco *>(apriPicker<lis09>());
        ASSERT_TRUE(w);
        QPointer<QWidget> finestra = w;
        switch (caso % 3) {
        case 0:
            QTest::keyClick(w->casellaRicerca(0), Qt::Key_Escape);
            break;
        case 1:
            w->griglia()->setFocus();
            w->griglia()->setCurrentIndex(w->modello()->index(0, 0));
            QTest::keyClick(w->griglia(), Qt::Key_Escape);
            break;
        default:
            scrivi(w->casellaRicerca(0), sa("ZZZ"));
            ASSERT_EQ(w->modello()->rowCount(), 0);
            w->griglia()->setFocus();
            QTest::keyClick(w->griglia(), Qt::Key_Return);
            break;
        }
        eliminaChiuse();
        EXPECT_FALSE(finestra) << caso;
        EXPECT_TRUE(ricevuti.isEmpty()) << caso;
        EXPECT_EQ(contesto().listino_corrente.value(), sa("001")) << caso;
        EXPECT_EQ(contesto().codice_articolo, sa("B002").leftJustified(15)) << caso;
        EXPECT_EQ(contesto<ContestoFornitori>().descrizione_listino.trimmed(), sa("PRIMA")) << caso;
    }
}

// Enter moves from the code box to the description box; Enter in Art16's
// description box, or the down arrow, goes into the grid.
TEST_F(SceltaProvvigioni, KeysMoveThroughTheBoxesToTheGrid)
{
    contesto().listino_corrente = sa("001");
    contesto().codice_articolo = QString();
    auto *a = apriPicker<Art16>();
    ASSERT_TRUE(a);
    a->codarw->setFocus();
    QTest::keyClick(a->codarw, Qt::Key_Return);
    EXPECT_EQ(a->focusWidget(), a->desarw);
    QTest::keyClick(a->desarw, Qt::Key_Return);
    EXPECT_EQ(a->focusWidget(), a->flex1);
    a->codarw->setFocus();
    QTest::keyClick(a->codarw, Qt::Key_Down);
    EXPECT_EQ(a->focusWidget(), a->flex1);
    registro().chiudi(Art16::nome);
    eliminaChiuse();

    auto *l = apriPicker<lis09>();
    ASSERT_TRUE(l);
    l->codlisw->setFocus();
    QTest::keyClick(l->codlisw, Qt::Key_Return);
    EXPECT_EQ(l->focusWidget(), l->deslisw);
    QTest::keyClick(l->deslisw, Qt::Key_Return);    // takes no key
    EXPECT_EQ(l->focusWidget(), l->deslisw);
    l->codlisw->setFocus();
    QTest::keyClick(l->codlisw, Qt::Key_Down);
    EXPECT_EQ(l->focusWidget(), l->flex1);
    EXPECT_TRUE(ricevuti.isEmpty());
}
