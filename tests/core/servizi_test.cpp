// The services every window uses: the registry, the message service and
// the shared keys and colours.

#include "core/messaggi.h"
#include "core/registro.h"
#include "core/tasti.h"
#include "testsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QTableView>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace vesk;

namespace {

class Prova : public QWidget, public Caricabile {
public:
    explicit Prova(bool esito) : esito_(esito) { ++create; }
    bool carica() override
    {
        ++caricate;
        return esito_;
    }
    static inline int create = 0;
    static inline int caricate = 0;

private:
    bool esito_;
};

} // namespace

TEST(Registro, ShowsOnceRaisesRemembersTheOpenerAndReloads)
{
    Prova::create = Prova::caricate = 0;
    registro().registra(QStringLiteral("w1"), [] { return new Prova(true); });
    registro().registra(QStringLiteral("rifiuta"), [] { return new Prova(false); });
    QWidget opener;
    QWidget *a = registro().mostra(QStringLiteral("w1"), &opener);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(registro().mostra(QStringLiteral("w1")), a);     // raised, not loaded again
    EXPECT_EQ(Prova::caricate, 1);
    EXPECT_EQ(registro().apertaDa(QStringLiteral("w1")), &opener);
    EXPECT_EQ(registro().nomeDi(a), QStringLiteral("w1"));

    QWidget *b = registro().ricarica(QStringLiteral("w1"));
    ASSERT_TRUE(b);
    EXPECT_EQ(Prova::caricate, 2);
    EXPECT_EQ(registro().apertaDa(QStringLiteral("w1")), &opener);

    b->close();                          // closing destroys
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(registro().aperta(QStringLiteral("w1")));

    // A load that refuses leaves no window behind.
    EXPECT_FALSE(registro().mostra(QStringLiteral("rifiuta")));
    EXPECT_FALSE(registro().aperta(QStringLiteral("rifiuta")));
    EXPECT_FALSE(registro().mostra(QStringLiteral("sconosciuta")));
    EXPECT_TRUE(registro().registrata(QStringLiteral("w1")));
    EXPECT_FALSE(registro().registrata(QStringLiteral("sconosciuta")));
}

TEST(Registro, WindowsOpenCentredOverTheMainWindowAndCascade)
{
    registro().registra(QStringLiteral("principale"), [] {
        auto *m = new QMainWindow;
        m->resize(600, 400);
        return m;
    });
    registro().registra(QStringLiteral("piccola"), [] {
        auto *w = new QWidget;
        w->resize(300, 200);
        return w;
    });
    registro().registra(QStringLiteral("altra"), [] {
        auto *w = new QWidget;
        w->resize(300, 200);
        return w;
    });

    // With no main window open, the first window takes the middle of the screen.
    QWidget *sola = registro().mostra(QStringLiteral("piccola"));
    ASSERT_TRUE(sola);
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((sola->geometry().center() - schermo.center()).manhattanLength(), 12);
    registro().chiudiTutte();

    QWidget *principale = registro().mostra(QStringLiteral("principale"));
    ASSERT_TRUE(principale);
    QWidget *a = registro().mostra(QStringLiteral("piccola"));
    ASSERT_TRUE(a);
    EXPECT_LE((a->geometry().center() - principale->geometry().center()).manhattanLength(), 12)
        << "centred over the main window, not in the corner of the screen";
    QWidget *b = registro().mostra(QStringLiteral("altra"));
    ASSERT_TRUE(b);
    EXPECT_NE(b->pos(), a->pos()) << "a second window of the same size never hides the first";
    EXPECT_TRUE(schermo.contains(b->geometry()));
}

TEST(Messaggi, UntitledBoxesShowTheProgramTitleAndTestsAnswerThem)
{
    test::attendi(QStringLiteral("Sei sicuro"), Risposta::Si);
    EXPECT_TRUE(conferma(QStringLiteral("Sei sicuro di voler cancellare ?")));
    test::attendi(QStringLiteral("Sei sicuro"), Risposta::No);
    EXPECT_FALSE(conferma(QStringLiteral("Sei sicuro di voler cancellare ?"), QStringLiteral("Cancellazione")));
    ASSERT_EQ(test::ricevuti().size(), 2);
    EXPECT_EQ(test::ricevuti()[0].titolo, QStringLiteral("VESK - Gestionale"));
    EXPECT_EQ(test::ricevuti()[1].titolo, QStringLiteral("Cancellazione"));
    EXPECT_EQ(test::ricevuti()[0].icona, Icona::Domanda);
    test::rispondiFile(QStringLiteral("/tmp/x.db"));
    EXPECT_EQ(scegliFile({TipoDialogo::Apri, QStringLiteral("Archivio"), {}, {}}), QStringLiteral("/tmp/x.db"));
}

TEST(Tasti, YellowFocusEnterMovesFunctionKeysAndDownIntoTheGrid)
{
    QWidget w;
    auto *v = new QVBoxLayout(&w);
    auto *a = new QLineEdit(&w);
    auto *b = new QLineEdit(&w);
    auto *combo = new QComboBox(&w);
    auto *grid = new QTableView(&w);
    QStandardItemModel model(3, 2);
    grid->setModel(&model);
    for (QWidget *x : {static_cast<QWidget *>(a), static_cast<QWidget *>(b), static_cast<QWidget *>(combo),
                       static_cast<QWidget *>(grid)})
        v->addWidget(x);
    QWidget *f3 = nullptr;
    int f12 = 0, esc = 0;
    OpzioniTasti o;
    o.f3 = [&](QWidget *box) { f3 = box; };
    o.f12 = [&] { ++f12; };
    o.esc = [&] { ++esc; };
    o.griglia = grid;
    installaTasti(&w, o);
    w.show();
    QApplication::setActiveWindow(&w);

    a->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(eGiallo(a));
    QTest::keyClick(a, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(b->hasFocus());
    EXPECT_TRUE(eGiallo(b));
    EXPECT_FALSE(eGiallo(a));
    QTest::keyClick(b, Qt::Key_F3);
    EXPECT_EQ(f3, b);
    QTest::keyClick(b, Qt::Key_F12);
    QTest::keyClick(b, Qt::Key_Escape);
    EXPECT_EQ(f12, 1);
    EXPECT_EQ(esc, 1);
    QTest::keyClick(b, Qt::Key_Down);
    EXPECT_TRUE(grid->hasFocus());
    EXPECT_EQ(grid->currentIndex().row(), 0);
}

TEST(Tasti, TableWindowsColourOnClickOnly)
{
    QWidget w;
    auto *v = new QVBoxLayout(&w);
    auto *a = new QLineEdit(&w);
    auto *b = new QLineEdit(&w);
    v->addWidget(a);
    v->addWidget(b);
    OpzioniTasti o;
    o.gialloSoloAlClic = true;
    o.invioAvanza = false;
    installaTasti(&w, o);
    w.show();
    QApplication::setActiveWindow(&w);
    a->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(eGiallo(a));
    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_TRUE(a->hasFocus());           // Enter does not move here
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_TRUE(eGiallo(b));
    coloreNormale(b);
    EXPECT_FALSE(eGiallo(b));
}
