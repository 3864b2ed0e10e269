// Every registered window, one case each, opened as the main window's menu
// opens it in a fresh session whose company database holds a row in every
// table: it loads, shows, handles its pending events and closes without a
// crash, a Qt warning or a widget left behind; it fits a 1366 x 768 screen
// with a taskbar with its buttons in sight, and its grids show dates whole under headings that are
// words.  Boxes
// its load shows are answered and recorded; a load that refuses must have
// told the user why.

#include "sessione_prova.h"

#include "app/registrazione.h"
#include "core/registro.h"
#include "core/schema_programma.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <gtest/gtest-spi.h>
#include <string>
#include <vector>

namespace vesk::test {
namespace {

// The names registered at program start, read once when the cases are
// made; the registry is left empty again for the tests themselves.
std::vector<std::string> finestreRegistrate()
{
    registraTutto();
    std::vector<std::string> nomi;
    for (const QString &nome : registro().nomi())
        nomi.push_back(nome.toStdString());
    registro().svuota();
    return nomi;
}

QString descrivi(const QWidgetList &widget)
{
    QStringList out;
    for (const QWidget *w : widget)
        out << QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
    return out.join(QStringLiteral(", "));
}

// Controls Qt makes for its own use inside others (a toolbar's overflow
// button, a table's corner) are not the window's own.
bool diQt(const QWidget *w) { return w->objectName().startsWith(QLatin1String("qt_")); }

// Every button the user sees says what it does: a caption, or a picture
// with a tooltip.
void pulsantiParlanti(const QWidget *finestra)
{
    const auto pulsanti = finestra->findChildren<QAbstractButton *>();
    for (const QAbstractButton *b : pulsanti) {
        if (diQt(b) || !b->isVisibleTo(finestra) || !(qobject_cast<const QPushButton *>(b) || qobject_cast<const QToolButton *>(b)))
            continue;
        const bool didascalia = !b->text().trimmed().isEmpty();
        const bool figura = !b->icon().isNull() && !b->toolTip().trimmed().isEmpty();
        EXPECT_TRUE(didascalia || figura) << "a button without caption, or picture and tooltip: "
                                          << b->objectName().toStdString() << " (picture: "
                                          << (b->icon().isNull() ? "none" : "yes")
                                          << ", tooltip: \"" << b->toolTip().toStdString() << "\")";
    }
}

// The names of every declared column: a heading equal to one is the raw
// field name, not a heading.
const QSet<QString> &nomiDiCampo()
{
    static QSet<QString> nomi;
    if (nomi.isEmpty())
        for (data::Store s : {data::Store::Master, data::Store::Company})
            for (const data::TableDecl *t : schemaProgramma().tables(s))
                for (const data::Column &c : t->columns)
                    nomi.insert(c.name);
    return nomi;
}

// A date as the grids show it, at its widest.
const QString DataPiuLarga = QStringLiteral("31/12/2026");

bool eData(const QString &testo)
{
    static const QRegularExpression data(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
    return data.match(testo.trimmed()).hasMatch();
}

// Whether column `c` of `g` shows dates: a date in one of its first rows.
bool colonnaDiDate(const QTableView *g, int c)
{
    const int righe = std::min(g->model()->rowCount(), 20);
    for (int r = 0; r < righe; ++r)
        if (eData(g->model()->index(r, c).data().toString()))
            return true;
    return false;
}

// Every grid shows all its columns whole at the window's opening size,
// under headings that are words, not field names nor field aliases, and a
// column of dates shows a date whole in the grid's font.
void griglieIntere(const QWidget *finestra)
{
    const auto griglie = finestra->findChildren<QTableView *>();
    for (const QTableView *g : griglie) {
        if (!g->isVisibleTo(finestra) || !g->model())
            continue;
        const QHeaderView *h = g->horizontalHeader();
        EXPECT_LE(h->length(), g->viewport()->width())
            << "grid " << g->objectName().toStdString() << " hides columns behind a scroll bar";
        const int perData = g->fontMetrics().horizontalAdvance(DataPiuLarga);
        for (int c = 0; c < g->model()->columnCount(); ++c) {
            if (g->isColumnHidden(c))
                continue;
            const QString titolo = g->model()->headerData(c, Qt::Horizontal).toString().trimmed();
            EXPECT_FALSE(nomiDiCampo().contains(titolo))
                << "grid " << g->objectName().toStdString() << " is headed by the field name " << titolo.toStdString();
            EXPECT_FALSE(titolo.contains(QLatin1Char('_')))
                << "grid " << g->objectName().toStdString() << " is headed by the field alias " << titolo.toStdString();
            if (colonnaDiDate(g, c)) {
                EXPECT_GE(g->columnWidth(c), perData)
                    << "grid " << g->objectName().toStdString() << " cuts the dates of column " << titolo.toStdString()
                    << " (" << g->columnWidth(c) << " pixels for " << perData << ")";
            }
        }
    }
}

// A 1366 x 768 screen with a taskbar leaves 728 pixels of height.
constexpr int LarghezzaSchermo = 1366;
constexpr int AltezzaUtile = 728;

// The window fits that screen whole.  A window that opens maximized takes
// the screen's free area, whatever its size, and is not measured.
void staNelloSchermo(const QWidget *finestra)
{
    if (finestra->windowState() & Qt::WindowMaximized)
        return;
    const QSize s = finestra->frameGeometry().size().expandedTo(finestra->minimumSize());
    EXPECT_LE(s.height(), AltezzaUtile) << "the window is " << s.height() << " pixels high: taller than the screen";
    EXPECT_LE(s.width(), LarghezzaSchermo) << "the window is " << s.width() << " pixels wide: wider than the screen";
}

// Every button the window shows is in sight at its opening size: inside
// the window and not scrolled away (a window taller than the screen keeps
// its buttons out of its scrolling area).
void pulsantiInVista(const QWidget *finestra)
{
    if (finestra->windowState() & Qt::WindowMaximized)
        return;
    const auto pulsanti = finestra->findChildren<QPushButton *>();
    for (const QPushButton *b : pulsanti) {
        if (diQt(b) || !b->isVisibleTo(finestra))
            continue;
        const QRect dove(b->mapTo(finestra, QPoint(0, 0)), b->size());
        EXPECT_TRUE(finestra->rect().contains(dove))
            << "button " << b->objectName().toStdString() << " lies outside the window";
        EXPECT_FALSE(b->visibleRegion().isEmpty())
            << "button " << b->objectName().toStdString() << " is out of sight until the window is scrolled";
    }
}

// The check every window goes through, in a session with main open.
void provaFinestra(const QString &nome)
{
    ASSERT_TRUE(SessioneProva::principale());
    SessioneProva::rispondiATutto();

    // "main" is already open: it is loaded again, as after a change of company.
    QPointer<QWidget> finestra = nome == QStringLiteral("main") ? registro().ricarica(nome)
                                                                : registro().mostra(nome, SessioneProva::principale());
    QApplication::processEvents();
    const QString detto = SessioneProva::testiRisposti().join(QStringLiteral(" | "));
    if (!finestra) {
        EXPECT_FALSE(detto.isEmpty()) << "the load refused without a message";
        testing::Test::RecordProperty("rifiutata", detto.toStdString());
    } else {
        EXPECT_TRUE(finestra->isVisible());
        EXPECT_FALSE(finestra->windowTitle().trimmed().isEmpty()) << "a window without a caption";
        pulsantiParlanti(finestra);
        griglieIntere(finestra);
        staNelloSchermo(finestra);
        pulsantiInVista(finestra);
        if (!detto.isEmpty())
            testing::Test::RecordProperty("messaggi", detto.toStdString());
        finestra->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(finestra.isNull()) << "closing did not destroy the window";
    }
    // Whatever the window made, and the windows it opened, go with it.
    SessioneProva::chiudiTutto();
    EXPECT_EQ(SessioneProva::widgetVivi(), 0) << "left alive: " << descrivi(QApplication::allWidgets()).toStdString();
}

class OgniFinestra : public SessioneProva, public testing::WithParamInterface<std::string> {};

TEST_P(OgniFinestra, SiCaricaSiMostraESiChiude) { provaFinestra(QString::fromStdString(GetParam())); }

INSTANTIATE_TEST_SUITE_P(Registrate, OgniFinestra, testing::ValuesIn(finestreRegistrate()),
                         [](const testing::TestParamInfo<std::string> &info) { return info.param; });

TEST(FinestreRegistrate, OgniFinestraHaIlSuoCaso)
{
    // The cases are made before any test runs: they must be exactly the
    // windows the program registers, among them the two main windows.
    registraTutto();
    QStringList casi;
    const testing::UnitTest *prove = testing::UnitTest::GetInstance();
    for (int i = 0; i < prove->total_test_suite_count(); ++i) {
        const testing::TestSuite *suite = prove->GetTestSuite(i);
        if (std::string(suite->name()) != "Registrate/OgniFinestra")
            continue;
        for (int j = 0; j < suite->total_test_count(); ++j)
            casi << QString::fromLatin1(suite->GetTestInfo(j)->name()).section(QLatin1Char('/'), 1);
    }
    casi.sort();
    QStringList nomi = registro().nomi();
    nomi.sort();
    EXPECT_EQ(casi, nomi);
    EXPECT_TRUE(nomi.contains(QStringLiteral("main")));
    EXPECT_TRUE(nomi.contains(QStringLiteral("contab")));
}

// A window made to break one rule of the check, so the check is seen to
// catch it.
class Guasta : public QWidget, public Caricabile {
public:
    explicit Guasta(std::function<bool(QWidget *)> cosaFa) : carica_(std::move(cosaFa))
    {
        setWindowTitle(QStringLiteral("Finestra di prova"));
    }
    bool carica() override { return carica_(this); }
    bool chiudibile = true;

protected:
    void closeEvent(QCloseEvent *ev) override { chiudibile ? ev->accept() : ev->ignore(); }

private:
    std::function<bool(QWidget *)> carica_;
};

void conPulsanteMuto(QWidget *w)
{
    auto *b = new QPushButton(w);
    b->setObjectName(QStringLiteral("Command9"));
    b->setToolTip(QStringLiteral("Uscita"));    // a tooltip alone shows nothing to click
}

// A window with one grid of one column under `titolo`, `larghezza` pixels wide.
void conGriglia(QWidget *w, const QString &titolo, int larghezza)
{
    w->resize(300, 200);
    auto *g = new QTableView(w);
    g->setObjectName(QStringLiteral("DBGrid1"));
    g->setGeometry(0, 0, 280, 180);
    auto *m = new QStandardItemModel(1, 1, g);
    m->setHorizontalHeaderLabels({titolo});
    g->setModel(m);
    g->setColumnWidth(0, larghezza);
}

QPointer<QWidget> &dimenticata()
{
    static QPointer<QWidget> w;
    return w;
}

class IlControlloDelleFinestre : public SessioneProva {
protected:
    void TearDown() override
    {
        SessioneProva::TearDown();
        delete dimenticata().data();
    }
};

TEST_F(IlControlloDelleFinestre, ColgaOgniGuasto)
{
    struct Caso {
        QString nome;
        std::function<bool(QWidget *)> carica;
        std::string atteso;
    };
    const QList<Caso> casi = {
        {QStringLiteral("perde"), [](QWidget *) { dimenticata() = new QWidget; return true; }, "left alive: QWidget"},
        {QStringLiteral("avvisa"), [](QWidget *) { qWarning("avviso al caricamento"); return true; }, "Qt warning: avviso al caricamento"},
        {QStringLiteral("muta"), [](QWidget *) { return false; }, "refused without a message"},
        {QStringLiteral("anonima"), [](QWidget *w) { w->setWindowTitle(QString()); return true; }, "without a caption"},
        {QStringLiteral("resta"), [](QWidget *w) { static_cast<Guasta *>(w)->chiudibile = false; return true; },
         "closing did not destroy"},
        {QStringLiteral("muto"), [](QWidget *w) { conPulsanteMuto(w); return true; }, "a button without caption"},
        {QStringLiteral("stretta"), [](QWidget *w) { conGriglia(w, QStringLiteral("Codice"), 3000); return true; },
         "hides columns behind a scroll bar"},
        {QStringLiteral("grezza"), [](QWidget *w) { conGriglia(w, QStringLiteral("codali"), 60); return true; },
         "headed by the field name codali"},
        {QStringLiteral("alias"), [](QWidget *w) { conGriglia(w, QStringLiteral("Q_gia"), 60); return true; },
         "headed by the field alias Q_gia"},
        {QStringLiteral("data"),
         [](QWidget *w) {
             conGriglia(w, QStringLiteral("Data"), 20);
             static_cast<QStandardItemModel *>(w->findChild<QTableView *>()->model())->setItem(0, 0, new QStandardItem(DataPiuLarga));
             return true;
         },
         "cuts the dates of column Data"},
        {QStringLiteral("alta"), [](QWidget *w) { w->setMinimumHeight(750); return true; }, "taller than the screen"},
    };
    for (const Caso &c : casi) {
        registro().registra(c.nome, [carica = c.carica] { return new Guasta(carica); });
        SCOPED_TRACE(c.nome.toStdString());
        static QString nome;
        nome = c.nome;
        EXPECT_NONFATAL_FAILURE(provaFinestra(nome), c.atteso);
        delete dimenticata().data();
        ASSERT_TRUE(registro().mostra(QStringLiteral("main")));
    }
    // A window that says why it refuses passes.
    registro().registra(QStringLiteral("rifiuta"), [] {
        return new Guasta([](QWidget *) {
            avviso(QStringLiteral("Archivio non disponibile"));
            return false;
        });
    });
    provaFinestra(QStringLiteral("rifiuta"));
}

} // namespace
} // namespace vesk::test
