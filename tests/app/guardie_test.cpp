// The guards every window test relies on really guard: a Qt warning and a
// message box nobody expected fail the test, and each test starts from a
// clean state whatever the previous one left behind.

#include "testsupport.h"

#include "core/contesto.h"
#include "core/messaggi.h"
#include "core/registro.h"

#include <QApplication>
#include <QFile>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest-spi.h>
#include <memory>

namespace vesk::test {
namespace {

// A real warning of Qt's own: a second layout on a widget that has one.
void layoutDueVolte()
{
    QWidget w;
    new QVBoxLayout(&w);
    auto altro = std::make_unique<QVBoxLayout>();
    w.setLayout(altro.get());
}

TEST(Guardie, UnAvvisoDiQtFallisceLaProva)
{
    EXPECT_NONFATAL_FAILURE(qWarning("avviso di prova"), "Qt warning: avviso di prova");
    EXPECT_NONFATAL_FAILURE(qCritical("errore di prova"), "Qt warning: errore di prova");
    EXPECT_NONFATAL_FAILURE(layoutDueVolte(), "QWidget::setLayout");
}

TEST(Guardie, LeNoteDiServizioNonFallisconoLaProva)
{
    qDebug("nota di prova");
    qInfo("nota di prova");
}

TEST(Guardie, UnMessaggioInattesoFallisceLaProva)
{
    EXPECT_NONFATAL_FAILURE(messaggio(QStringLiteral("Messaggio di prova")), "Unexpected message box: Messaggio di prova");
    EXPECT_NONFATAL_FAILURE(scegliFile({TipoDialogo::Apri, QStringLiteral("Scelta di prova"), {}, {}}),
                            "Unexpected file dialog: Scelta di prova");
    // An expected box is answered as the script says.
    attendi(QStringLiteral("Confermi"), Risposta::Si);
    EXPECT_TRUE(conferma(QStringLiteral("Confermi la prova?")));
}

// The first of the pair leaves every service dirty; the second, whichever
// runs first, must find them all clean.
TEST(Guardie, LasciaTuttoSporco)
{
    registro().registra(QStringLiteral("prova"), [] { return new QWidget; });
    ASSERT_TRUE(registro().mostra(QStringLiteral("prova")));
    contesto().codice_societa = 7;
    contesto().nome_operatore = QStringLiteral("PROVA");
    QFile f(home() + QStringLiteral("/segno.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(Guardie, OgniProvaPartePulita)
{
    EXPECT_TRUE(registro().nomi().isEmpty());
    EXPECT_TRUE(registro().aperte().isEmpty());
    EXPECT_EQ(contesto().codice_societa, 0);
    EXPECT_FALSE(contesto().nome_operatore.isAssigned());
    EXPECT_FALSE(QFile::exists(home() + QStringLiteral("/segno.txt")));
    EXPECT_TRUE(ricevuti().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

} // namespace
} // namespace vesk::test
