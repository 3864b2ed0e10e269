// Every registered window, one case each, opened as the main window's menu
// opens it in a fresh session: it loads, shows, handles its pending events
// and closes without a crash, a Qt warning or a widget left behind.  Boxes
// its load shows are answered and recorded; a load that refuses must have
// told the user why.

#include "sessione_prova.h"

#include "app/registrazione.h"
#include "core/registro.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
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
    registraFinestre();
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
    registraFinestre();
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
