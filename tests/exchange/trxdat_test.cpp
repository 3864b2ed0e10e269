// The terminal files window and the download window: files written only
// by their buttons, the labels, the customers left out, and the download
// program started with its arguments (no shell) or its absence said.

#include "tables/finestre_prova.h"

#include "admin/comandi.h"
#include "core/ini.h"
#include "exchange/file_terminale.h"
#include "exchange/ricord.h"
#include "exchange/trxdat.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStandardPaths>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace {

QString tx(const char *t) { return QString::fromUtf8(t); }

QByteArray contenutoTerminale(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(manca)");
}

class FinestreFileTerminale : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        inserisci(tx("clienti"), {{tx("codcliente"), 7}, {tx("dsccliente"), tx("BAR")}, {tx("stato"), tx("A")}});
        inserisci(tx("clienti"), {{tx("codcliente"), 10001}, {tx("dsccliente"), tx("GRANDE")}, {tx("stato"), tx("A")}});
        inserisci(tx("articoli"), {{tx("codart"), tx("A1")}, {tx("desart"), tx("UNO")}, {tx("tipges"), tx("M")}});
        inserisci(tx("codean"), {{tx("eanare"), tx("12345670")}, {tx("codare"), tx("A1")}});
    }
};

TEST_F(FinestreFileTerminale, EachButtonWritesItsFileOnly)
{
    ASSERT_TRUE(QDir().mkpath(test::home() + tx("/meteor")));
    ASSERT_TRUE(exchange::scriviFileTerminale(exchange::fileArticoliTerminale(), "VECCHIO\r\n").ok());
    ASSERT_TRUE(exchange::scriviFileTerminale(exchange::fileClientiTerminale(), "VECCHIO\r\n").ok());
    auto *w = apri<trxdat>(trxdat::nome);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), tx("Utilità"));
    EXPECT_FALSE(w->Label1->isVisible());
    EXPECT_FALSE(w->Label2->isVisible());
    // Opening empties nothing.
    EXPECT_EQ(contenutoTerminale(exchange::fileArticoliTerminale()), QByteArray("VECCHIO\r\n"));

    // The customers' button keeps its size when the items' one goes.
    QApplication::processEvents();
    const QSize clienti = w->Command3->size();
    clic(w->Command1);
    QApplication::processEvents();
    EXPECT_EQ(w->Command3->size(), clienti);
    EXPECT_TRUE(w->Label1->isVisible());
    EXPECT_EQ(w->Label1->text(), tx(" Il file è stato preparato"));
    EXPECT_FALSE(w->Command1->isVisible());
    EXPECT_EQ(contenutoTerminale(exchange::fileArticoliTerminale()),
              QByteArray("A1    0000012345670UNO                           \r\n"));
    EXPECT_EQ(contenutoTerminale(exchange::fileClientiTerminale()), QByteArray("VECCHIO\r\n"));

    test::attendi(tx("Codici: 10001"));
    clic(w->Command3);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(w->Label2->isVisible());
    EXPECT_FALSE(w->Command3->isVisible());
    EXPECT_EQ(contenutoTerminale(exchange::fileClientiTerminale()),
              QByteArray("0007BAR                                          \r\n"));
    clic(w->Command2);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(trxdat::nome));
}

TEST_F(FinestreFileTerminale, TheMenuEntryAndTheToolbarButtonNeedACompany)
{
    contesto().abilita_tutto = tx("Si");
    QMainWindow principale;
    costruisciComandi(&principale, comandiMain());
    for (const char *nome : {"premet", "las"}) {
        QAction *voce = azioneMenu(principale, tx(nome));
        ASSERT_TRUE(voce) << nome;
        ASSERT_TRUE(voce->isEnabled()) << nome;
        contesto().codice_societa = 0;
        test::attendi(MsgSocietaNonSelezionata);
        voce->trigger();
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_FALSE(eAperta(trxdat::nome));
        contesto().codice_societa = 1;
        voce->trigger();
        EXPECT_TRUE(eAperta(trxdat::nome));
        registro().chiudiTutte();
        eliminaChiuse();
    }
    QAction *scarico = azioneMenu(principale, tx("mnuacqor"));
    ASSERT_TRUE(scarico);
    scarico->trigger();
    EXPECT_TRUE(eAperta(ricord::nome));
}

TEST_F(FinestreFileTerminale, WithoutACommandTheDownloadSaysSo)
{
    auto *w = apri<ricord>(ricord::nome);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), tx("Ricezione Ordine da Terminalino Meteor ECO 486"));
    test::attendi(MsgScaricoNonConfigurato);
    clic(w->Command1);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(w->Command1->isVisible());
}

TEST_F(FinestreFileTerminale, TheDownloadStartsTheConfiguredProgramWithItsArguments)
{
    const QString touch = QStandardPaths::findExecutable(tx("touch"));
    if (touch.isEmpty())
        GTEST_SKIP() << "touch non disponibile";
    // A name a shell would split and expand: only a program given its
    // arguments one by one makes exactly this file.
    const QString segnale = test::home() + tx("/scarico eseguito;$HOME");
    ini::scrivi(ChiaveProgrammaTerminale, touch);
    ini::scrivi(ChiaveArgomentiTerminale, QStringList{segnale});
    auto *w = apri<ricord>(ricord::nome);
    ASSERT_TRUE(w);
    clic(w->Command1);
    EXPECT_FALSE(w->Command1->isVisible());
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(segnale) && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(QFile::exists(segnale));

    // A program that cannot start: said, and the button stays.
    ini::scrivi(ChiaveProgrammaTerminale, QString(test::home() + tx("/non-esiste")));
    registro().chiudiTutte();
    eliminaChiuse();
    w = apri<ricord>(ricord::nome);
    ASSERT_TRUE(w);
    test::attendi(tx("non si può avviare"));
    clic(w->Command1);
    t.restart();
    while (!test::mancanti().isEmpty() && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

} // namespace
