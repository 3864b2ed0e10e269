// The searchable list and the picker every list window is made of: rows
// read a page at a time as the grid scrolls, searches that start the list
// at a bound value, the Enter chain, and a choice handed back only to the
// window that opened the picker.

#include "core/elenco.h"
#include "core/registro.h"
#include "testsupport.h"

#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::data;

namespace {

constexpr int Tante = 100000;

QString percorsoProva() { return test::home() + QStringLiteral("/elenco.db"); }

Database apriProva()
{
    auto db = Database::open(percorsoProva(), OpenMode::Create);
    EXPECT_TRUE(db.ok()) << db.error().toStdString();
    return db.valueOr(Database());
}

// `quante` rows with ids 1.. and names that repeat every `nomi` rows, so
// that many rows share a name.
void riempi(const Database &db, int quante, int nomi)
{
    ASSERT_TRUE(db.script(QStringLiteral("CREATE TABLE elenco_prova (id INTEGER PRIMARY KEY, nome TEXT COLLATE NOCASE)")));
    auto fatte = db.exec(QStringLiteral("INSERT INTO elenco_prova (id, nome) "
                                        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                        "SELECT i, ? || (i % ?) FROM n"),
                         {quante, QStringLiteral("NOME "), nomi});
    ASSERT_TRUE(fatte.ok()) << fatte.error().toStdString();
    ASSERT_EQ(*fatte, quante);
}

class ElencoProva : public FinestraElenco {
public:
    explicit ElencoProva(QString ordine, bool inFondo = false)
        : FinestraElenco(definizione(std::move(ordine), inFondo),
                         {{{&ElencoProva::codw, u"codw", {}, u"Codice", Formato::Intero}, QStringLiteral("id")},
                          {{&ElencoProva::nomew, u"nomew", {}, u"Nome"}, QStringLiteral("nome")}})
    {
        costruisciRicerche();
    }

    QLineEdit *codw = nullptr;
    QLineEdit *nomew = nullptr;
    QList<qint64> confermate;
    int esci = 0;
    int letture = 0;

protected:
    void rigaConfermata(const Row &riga) override { confermate << riga.integer(QStringLiteral("id")); }
    void esc() override { ++esci; }
    void dopoLettura() override { ++letture; }

private:
    static DefinizioneElenco definizione(QString ordine, bool inFondo)
    {
        DefinizioneElenco d;
        d.tabella = QStringLiteral("elenco_prova");
        d.colonne = {{QStringLiteral("id"), QStringLiteral("Codice"), 900, Formato::Intero},
                     {QStringLiteral("nome"), QStringLiteral("Nome"), 3000}};
        d.ordine = std::move(ordine);
        d.inFondo = inFondo;
        d.database = [] { return Database::open(percorsoProva()); };
        return d;
    }
};

class SceltaProva : public FinestraScelta {
public:
    SceltaProva()
        : FinestraScelta(definizione(), {{{&SceltaProva::nomew, u"nomew", {}, u"Nome"}, QStringLiteral("nome")}})
    {
        costruisciRicerche();
    }
    QLineEdit *nomew = nullptr;

private:
    static DefinizioneElenco definizione()
    {
        DefinizioneElenco d;
        d.tabella = QStringLiteral("elenco_prova");
        d.condizione = QStringLiteral("id <= ?");
        d.parametri = [] { return QVariantList{3}; };
        d.colonne = {{QStringLiteral("id"), QStringLiteral("Codice"), 900, Formato::Intero},
                     {QStringLiteral("nome"), QStringLiteral("Nome"), 3000}};
        d.ordine = QStringLiteral("id");
        d.schede = QStringLiteral("SSTab1");
        d.pagina = QStringLiteral("Prova");
        d.database = [] { return Database::open(percorsoProva()); };
        return d;
    }
};

QList<qint64> codici(const FinestraElenco *w)
{
    QList<qint64> out;
    for (int i = 0; i < w->modello()->rowCount(); ++i)
        out << w->modello()->riga(i).integer(QStringLiteral("id"));
    return out;
}

void ripulisci() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

} // namespace

TEST(Elenco, AHundredThousandRowsOpenAtOnceAndAreReadAsTheGridScrolls)
{
    riempi(apriProva(), Tante, 997);
    registro().registra(QStringLiteral("elenco_prova"), [] { return new ElencoProva(QStringLiteral("id")); });
    auto *w = static_cast<ElencoProva *>(registro().mostra(QStringLiteral("elenco_prova")));
    ASSERT_TRUE(w);
    QApplication::processEvents();
    // Only the first page is read at load.
    EXPECT_EQ(w->modello()->rowCount(), ModelloElenco::RighePerPagina);
    EXPECT_TRUE(w->modello()->canFetchMore({}));
    EXPECT_EQ(w->modello()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nome"));
    EXPECT_EQ(w->modello()->index(0, 0).data().toString(), QStringLiteral("1"));

    // Scrolling to the end of what is read reads the next page.
    QScrollBar *barra = w->griglia()->verticalScrollBar();
    barra->setValue(barra->maximum());
    QApplication::processEvents();
    EXPECT_EQ(w->modello()->rowCount(), 2 * ModelloElenco::RighePerPagina);

    // Read to the end, every row comes once, in order.
    while (w->modello()->canFetchMore({}))
        w->modello()->fetchMore({});
    ASSERT_EQ(w->modello()->rowCount(), Tante);
    EXPECT_TRUE(w->modello()->errore().isEmpty());
    const QList<qint64> tutti = codici(w);
    for (int i = 0; i < Tante; ++i)
        ASSERT_EQ(tutti.at(i), i + 1);
}

TEST(Elenco, AListOfThousandsScrollsToItsLastRowFindsRowsBeyondThePageAndKeepsItsRowOnRefresh)
{
    constexpr int Quante = 3000;
    riempi(apriProva(), Quante, Quante);
    registro().registra(QStringLiteral("elenco_prova"), [] { return new ElencoProva(QStringLiteral("id")); });
    auto *w = static_cast<ElencoProva *>(registro().mostra(QStringLiteral("elenco_prova")));
    ASSERT_TRUE(w);
    QApplication::processEvents();
    EXPECT_LT(w->modello()->rowCount(), Quante);

    // The user drags the scroll bar to the bottom until nothing is left.
    QScrollBar *barra = w->griglia()->verticalScrollBar();
    for (int giri = 0; w->modello()->canFetchMore({}) && giri < Quante; ++giri) {
        barra->setValue(barra->maximum());
        QApplication::processEvents();
    }
    ASSERT_EQ(w->modello()->rowCount(), Quante);
    EXPECT_EQ(w->modello()->riga(Quante - 1).integer(QStringLiteral("id")), Quante);

    // The row read again stays current when the list is read again.
    w->griglia()->setCurrentIndex(w->modello()->index(2500, 1));
    w->rileggiSulPosto(QStringLiteral("id"));
    ASSERT_TRUE(w->rigaCorrente());
    EXPECT_EQ(w->rigaCorrente()->integer(QStringLiteral("id")), 2501);
    EXPECT_EQ(w->griglia()->currentIndex().column(), 1);

    // A search finds a row far beyond the first page, in the box's order
    // (the names were written right-trimmed: "NOME2999").
    QTest::keyClicks(w->nomew, QStringLiteral("NOME2999"));
    ASSERT_GT(w->modello()->rowCount(), 0);
    EXPECT_EQ(w->modello()->riga(0).integer(QStringLiteral("id")), 2999);
    EXPECT_LE(w->modello()->rowCount(), ModelloElenco::RighePerPagina);
    w->codw->clear();
    QTest::keyClicks(w->codw, QStringLiteral("2990"));
    EXPECT_EQ(codici(w), (QList<qint64>{2990, 2991, 2992, 2993, 2994, 2995, 2996, 2997, 2998, 2999, 3000}));
}

TEST(Elenco, AListOpenedAtItsEndShowsItsLastRowAndReadsOnlyThePagesItShows)
{
    constexpr int Quante = 25 * ModelloElenco::RighePerPagina + 17;
    riempi(apriProva(), Quante, 97);
    registro().registra(QStringLiteral("elenco_prova"), [] { return new ElencoProva(QStringLiteral("id"), true); });
    auto *w = static_cast<ElencoProva *>(registro().mostra(QStringLiteral("elenco_prova")));
    ASSERT_TRUE(w);
    QApplication::processEvents();
    // Every row is counted, the last is current and in view.
    ASSERT_EQ(w->modello()->rowCount(), Quante);
    EXPECT_FALSE(w->modello()->canFetchMore({}));
    ASSERT_TRUE(w->rigaCorrente());
    EXPECT_EQ(w->rigaCorrente()->integer(QStringLiteral("id")), Quante);
    QScrollBar *barra = w->griglia()->verticalScrollBar();
    EXPECT_EQ(barra->value(), barra->maximum());
    EXPECT_GT(barra->maximum(), 0);
    // Only the pages at the end were read, not the 26 before.
    EXPECT_GT(w->modello()->righeLette(), 0);
    EXPECT_LE(w->modello()->righeLette(), 2 * ModelloElenco::RighePerPagina);
    EXPECT_TRUE(w->modello()->letta(Quante - 1));
    EXPECT_FALSE(w->modello()->letta(0));

    // A row far from the end is read with its own page only.
    const qint64 prima = w->modello()->righeLette();
    EXPECT_EQ(w->modello()->riga(3000).integer(QStringLiteral("id")), 3001);
    EXPECT_EQ(w->modello()->righeLette(), prima + ModelloElenco::RighePerPagina);

    // The row chosen stays current when the list is read again, which
    // otherwise opens on its last row again.
    w->griglia()->setCurrentIndex(w->modello()->index(2500, 1));
    w->rileggiSulPosto(QStringLiteral("id"));
    ASSERT_TRUE(w->rigaCorrente());
    EXPECT_EQ(w->rigaCorrente()->integer(QStringLiteral("id")), 2501);
    w->rileggi();
    EXPECT_EQ(w->rigaCorrente()->integer(QStringLiteral("id")), Quante);

    // A search counts its own rows and ends on its last.
    QTest::keyClicks(w->codw, QStringLiteral("4990"));
    EXPECT_EQ(w->modello()->rowCount(), Quante - 4989);
    EXPECT_EQ(w->rigaCorrente()->integer(QStringLiteral("id")), Quante);
    EXPECT_EQ(w->modello()->riga(0).integer(QStringLiteral("id")), 4990);
}

TEST(Elenco, AListReadFromBothEndsHoldsEveryRowOnceInItsOrder)
{
    constexpr int Quante = 7 * ModelloElenco::RighePerPagina + 17;
    riempi(apriProva(), Quante, 3);
    // By a field many rows share, and by the row's own code.
    for (const QString &ordine : {QStringLiteral("nome"), QStringLiteral("id")}) {
        registro().registra(QStringLiteral("elenco_prova"), [ordine] { return new ElencoProva(ordine, true); });
        auto *w = static_cast<ElencoProva *>(registro().mostra(QStringLiteral("elenco_prova")));
        ASSERT_TRUE(w);
        const QList<Row> righe = w->righeMostrate();
        ASSERT_EQ(righe.size(), Quante);
        QSet<qint64> viste;
        for (int i = 0; i < Quante; ++i) {
            viste.insert(righe.at(i).integer(QStringLiteral("id")));
            if (i == 0)
                continue;
            const auto prec = std::pair(righe.at(i - 1).text(QStringLiteral("nome")), righe.at(i - 1).integer(QStringLiteral("id")));
            const auto qui = std::pair(righe.at(i).text(QStringLiteral("nome")), righe.at(i).integer(QStringLiteral("id")));
            if (ordine == QStringLiteral("id"))
                ASSERT_EQ(qui.second, prec.second + 1);
            else
                ASSERT_LT(prec, qui) << i;
        }
        EXPECT_EQ(viste.size(), Quante);
        EXPECT_EQ(w->modello()->righeLette(), Quante);
        registro().chiudiTutte();
        ripulisci();
    }
}

TEST(Elenco, PagesOfRowsSharingTheirOrderingValueMissAndRepeatNoRow)
{
    constexpr int Quante = 5 * ModelloElenco::RighePerPagina + 17;
    riempi(apriProva(), Quante, 3);
    registro().registra(QStringLiteral("elenco_prova"), [] { return new ElencoProva(QStringLiteral("nome")); });
    auto *w = static_cast<ElencoProva *>(registro().mostra(QStringLiteral("elenco_prova")));
    ASSERT_TRUE(w);
    while (w->modello()->canFetchMore({}))
        w->modello()->fetchMore({});
    const QList<qint64> tutti = codici(w);
    ASSERT_EQ(tutti.size(), Quante);
    EXPECT_EQ(QSet<qint64>(tutti.begin(), tutti.end()).size(), Quante);
    for (int i = 1; i < Quante; ++i)
        ASSERT_LE(w->modello()->riga(i - 1).text(QStringLiteral("nome")), w->modello()->riga(i).text(QStringLiteral("nome")));
}

TEST(Elenco, SearchesStartTheListAtABoundValueWhateverItHolds)
{
    Database db = apriProva();
    ASSERT_TRUE(db.script(QStringLiteral("CREATE TABLE elenco_prova (id INTEGER PRIMARY KEY, nome TEXT COLLATE NOCASE)")));
    for (const auto &[id, nome] : {std::pair{1, u"ROSSI"}, std::pair{2, u"D'ANGELO"}, std::pair{3, u"O'BRIEN"},
                                   std::pair{4, u"BIANCHI"}, std::pair{5, u"O'NEIL"}})
        ASSERT_TRUE(db.insert(QStringLiteral("elenco_prova"), {{QStringLiteral("id"), id}, {QStringLiteral("nome"), QString::fromUtf16(nome)}}));
    registro().registra(QStringLiteral("elenco_prova"), [] { return new ElencoProva(QStringLiteral("nome")); });
    auto *w = static_cast<ElencoProva *>(registro().mostra(QStringLiteral("elenco_prova")));
    ASSERT_TRUE(w);
    EXPECT_EQ(codici(w), (QList<qint64>{4, 2, 3, 5, 1}));
    EXPECT_EQ(w->casellaRicerca(1), w->nomew);
    EXPECT_EQ(w->nomew->objectName(), QStringLiteral("nomew"));

    struct Caso {
        QLineEdit *casella;
        QString testo;
        QList<qint64> attesi;
    };
    const Caso casi[] = {
        {w->nomew, QStringLiteral("o'"), {3, 5, 1}},
        {w->nomew, QStringLiteral("O'N"), {5, 1}},
        {w->nomew, QStringLiteral("'; DROP TABLE elenco_prova; --"), {4, 2, 3, 5, 1}},
        {w->nomew, QStringLiteral("Z"), {}},
        {w->codw, QStringLiteral("3abc"), {3, 4, 5}},
        {w->codw, QStringLiteral("x"), {1, 2, 3, 4, 5}},
        // An empty box starts at the first row, in its own field's order.
        {w->codw, QString(), {1, 2, 3, 4, 5}},
        {w->nomew, QString(), {4, 2, 3, 5, 1}},
    };
    for (const Caso &c : casi) {
        c.casella->clear();
        QTest::keyClicks(c.casella, c.testo);
        EXPECT_EQ(codici(w), c.attesi) << c.testo.toStdString();
    }
    EXPECT_EQ(*db.count(QStringLiteral("elenco_prova")), 5);
}

TEST(Elenco, EnterWalksTheBoxesIntoTheGridAndConfirmsTheRow)
{
    riempi(apriProva(), 10, 10);
    registro().registra(QStringLiteral("elenco_prova"), [] { return new ElencoProva(QStringLiteral("id")); });
    auto *w = static_cast<ElencoProva *>(registro().mostra(QStringLiteral("elenco_prova")));
    ASSERT_TRUE(w);
    const int letture = w->letture;
    w->codw->setFocus();
    QTest::keyClick(w->codw, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->nomew);
    QTest::keyClick(w->nomew, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->griglia());
    EXPECT_EQ(w->griglia()->currentIndex().row(), 0);
    QTest::keyClick(w->griglia(), Qt::Key_Down);
    QTest::keyClick(w->griglia(), Qt::Key_Return);
    EXPECT_EQ(w->confermate, (QList<qint64>{2}));
    // A double click is a click followed by the double-click event.
    const QPoint quinta = w->griglia()->visualRect(w->modello()->index(4, 1)).center();
    QTest::mouseClick(w->griglia()->viewport(), Qt::LeftButton, {}, quinta);
    QTest::mouseDClick(w->griglia()->viewport(), Qt::LeftButton, {}, quinta);
    EXPECT_EQ(w->confermate, (QList<qint64>{2, 5}));
    QTest::keyClick(w->griglia(), Qt::Key_Escape);
    QTest::keyClick(w->nomew, Qt::Key_Escape);
    EXPECT_EQ(w->esci, 2);
    QTest::keyClicks(w->nomew, QStringLiteral("NOME 5"));
    EXPECT_GT(w->letture, letture);
    EXPECT_TRUE(registro().aperta(QStringLiteral("elenco_prova")));
}

TEST(Scelta, HandsTheChoiceOnlyToTheWindowThatOpenedItWhileItIsOpen)
{
    riempi(apriProva(), 10, 10);
    registro().registra(QStringLiteral("scelta_prova"), [] { return new SceltaProva; });
    QWidget primo, secondo;
    QList<qint64> alPrimo, alSecondo;
    const auto ricevi = [](QList<qint64> &dove) { return [&dove](const Row &r) { dove << r.integer(QStringLiteral("id")); }; };

    auto *w = static_cast<SceltaProva *>(apriScelta(QStringLiteral("scelta_prova"), &primo, ricevi(alPrimo)));
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->schede());
    EXPECT_EQ(w->schede()->objectName(), QStringLiteral("SSTab1"));
    // Opened again for another window: the first picker goes, the new one
    // answers the second window only.
    w = static_cast<SceltaProva *>(apriScelta(QStringLiteral("scelta_prova"), &secondo, ricevi(alSecondo)));
    ASSERT_TRUE(w);
    EXPECT_EQ(registro().apertaDa(QStringLiteral("scelta_prova")), &secondo);
    EXPECT_EQ(codici(w), (QList<qint64>{1, 2, 3}));
    w->griglia()->setCurrentIndex(w->modello()->index(1, 0));
    QTest::keyClick(w->griglia(), Qt::Key_Return);
    ripulisci();
    EXPECT_FALSE(registro().aperta(QStringLiteral("scelta_prova")));
    EXPECT_EQ(alPrimo, QList<qint64>());
    EXPECT_EQ(alSecondo, (QList<qint64>{2}));

    // Esc closes and hands nothing back.
    w = static_cast<SceltaProva *>(apriScelta(QStringLiteral("scelta_prova"), &secondo, ricevi(alSecondo)));
    ASSERT_TRUE(w);
    QTest::keyClick(w->nomew, Qt::Key_Escape);
    ripulisci();
    EXPECT_FALSE(registro().aperta(QStringLiteral("scelta_prova")));
    EXPECT_EQ(alSecondo, (QList<qint64>{2}));

    // An opener gone before the choice receives nothing.
    auto terzo = std::make_unique<QWidget>();
    QList<qint64> alTerzo;
    w = static_cast<SceltaProva *>(apriScelta(QStringLiteral("scelta_prova"), terzo.get(), ricevi(alTerzo)));
    ASSERT_TRUE(w);
    terzo.reset();
    w->griglia()->setCurrentIndex(w->modello()->index(0, 0));
    QTest::keyClick(w->griglia(), Qt::Key_Return);
    ripulisci();
    EXPECT_FALSE(registro().aperta(QStringLiteral("scelta_prova")));
    EXPECT_TRUE(alTerzo.isEmpty());
}

namespace {

// A picker with two boxes of its own under its tabs, after the list in
// the tab order as the window asks: the second box first.
class SceltaConCaselle : public SceltaProva {
public:
    SceltaConCaselle()
    {
        primaw = new QLineEdit(this);
        secondaw = new QLineEdit(this);
        layout()->addWidget(primaw);
        layout()->addWidget(secondaw);
        ordineTab({secondaw, primaw});
    }
    QLineEdit *primaw = nullptr;
    QLineEdit *secondaw = nullptr;
};

// The control Tab reaches next from `w`, as Qt walks the focus chain.
QWidget *dopoTab(QWidget *w)
{
    for (QWidget *n = w->nextInFocusChain(); n != w; n = n->nextInFocusChain()) {
        QWidget *vero = n->focusProxy() ? n->focusProxy() : n;
        if (vero != w && (vero->focusPolicy() & Qt::TabFocus) && vero->isVisibleTo(w->window()) && vero->isEnabled())
            return vero;
    }
    return w;
}

} // namespace

// Tab runs through the search box, the grid, then the window's own
// controls in the order the window gives.
TEST(Elenco, TabRunsThroughTheListThenTheWindowsOwnControlsInTheirOrder)
{
    SceltaConCaselle w;
    w.show();
    EXPECT_EQ(dopoTab(w.nomew), w.griglia());
    EXPECT_EQ(dopoTab(w.griglia()), w.secondaw);
    EXPECT_EQ(dopoTab(w.secondaw), w.primaw);
}

namespace {

// A picker whose own boxes Enter walks in the order the window gives,
// then into the grid.
class SceltaConCatena : public SceltaConCaselle {
public:
    SceltaConCatena() { catenaInvio({secondaw, primaw}); }
};

} // namespace

TEST(Elenco, EnterWalksTheWindowsOwnBoxesInTheirOrderThenIntoTheGrid)
{
    riempi(apriProva(), 5, 5);
    SceltaConCatena w;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(w.carica());
    w.secondaw->setFocus();
    QTest::keyClick(w.secondaw, Qt::Key_Return);
    EXPECT_EQ(w.focusWidget(), w.primaw);
    QTest::keyClick(w.primaw, Qt::Key_Return);
    EXPECT_EQ(w.focusWidget(), w.griglia());
    // A search box is no part of the chain: Enter there keeps its own way.
    w.nomew->setFocus();
    QTest::keyClick(w.nomew, Qt::Key_Return);
    EXPECT_NE(w.focusWidget(), w.primaw);
}
