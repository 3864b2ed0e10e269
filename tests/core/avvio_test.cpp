// At start the program checks that it can save in its data folder: a
// folder, or a file of the program in it, that cannot be written is told
// in one box naming the folder, and the program ends.

#include "core/avvio.h"
#include "core/percorsi.h"
#include "data/guasti.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QTest>
#include <QFont>
#include <QFontInfo>
#include <QLabel>
#include <QTranslator>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace vesk;

namespace prova_avvio {

void crea(const QString &cartella, const QString &nome, mode_t modo = 0600)
{
    QFile f(cartella + QLatin1Char('/') + nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << nome.toStdString();
    f.close();
    ASSERT_EQ(::chmod(QFile::encodeName(f.fileName()).constData(), modo), 0);
}

QStringList contenuto(const QString &cartella)
{
    return QDir(cartella).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The data folder of one case: VESK_HOME points at it while the case
// runs, and the technical log goes nowhere after it.
class Cartella {
public:
    Cartella() : prima_(qgetenv("VESK_HOME"))
    {
        percorso_ = QDir(dir_.path()).absolutePath();
        qputenv("VESK_HOME", QFile::encodeName(percorso_));
    }
    ~Cartella()
    {
        data::impostaRegistroTecnico({});
        ::chmod(QFile::encodeName(percorso_).constData(), 0700);
        qputenv("VESK_HOME", prima_);
    }
    Cartella(const Cartella &) = delete;
    Cartella &operator=(const Cartella &) = delete;
    const QString &percorso() const { return percorso_; }

private:
    QTemporaryDir dir_;
    QByteArray prima_;
    QString percorso_;
};

const QString NonSalva = QStringLiteral(": il programma non può salvare. ");

struct Caso {
    const char *nome;
    std::function<void(const QString &cartella)> prepara;
    // The box's text with %1 for the folder; empty: no box, the program goes on.
    QString messaggio;
};

const Caso casi[] = {
    {"tutto_scrivibile",
     [](const QString &c) {
         for (const char *nome : {"client.db", "azienda1.db", "azienda12.db", "vesdati.txt", "vesk.ini"})
             crea(c, QString::fromLatin1(nome));
     },
     {}},
    {"altri_file_in_sola_lettura",
     [](const QString &c) {
         crea(c, QStringLiteral("copia.db"), 0444);
         crea(c, QStringLiteral("note.txt"), 0444);
     },
     {}},
    {"cartella_in_sola_lettura", [](const QString &c) { ::chmod(QFile::encodeName(c).constData(), 0500); },
     QStringLiteral("La cartella dei dati %1 è in sola lettura") + NonSalva
         + QStringLiteral("Controllare i permessi della cartella.")},
    {"master_in_sola_lettura",
     [](const QString &c) {
         crea(c, QStringLiteral("client.db"), 0444);
         crea(c, QStringLiteral("azienda1.db"));
     },
     QStringLiteral("Nella cartella dei dati %1 il file client.db è in sola lettura") + NonSalva
         + QStringLiteral("Controllare i permessi del file.")},
    {"piu_file_in_sola_lettura",
     [](const QString &c) {
         crea(c, QStringLiteral("client.db"));
         crea(c, QStringLiteral("azienda2.db"), 0400);
         crea(c, QStringLiteral("vesdati.txt"), 0444);
         crea(c, QStringLiteral("vesk.ini"), 0444);
     },
     QStringLiteral("Nella cartella dei dati %1 i file azienda2.db, vesdati.txt, vesk.ini sono in sola lettura") + NonSalva
         + QStringLiteral("Controllare i permessi dei file.")},
};

} // namespace prova_avvio

using namespace prova_avvio;

TEST(Avvio, ADataFolderThatCannotBeWrittenIsToldOnceAndTheProgramEnds)
{
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        test::resetServices();
        Cartella cartella;
        c.prepara(cartella.percorso());
        const QStringList prima = contenuto(cartella.percorso());
        const QString atteso =
            c.messaggio.isEmpty() ? QString() : c.messaggio.arg(QDir::toNativeSeparators(cartella.percorso()));
        if (!atteso.isEmpty())
            test::attendi(atteso);

        EXPECT_EQ(preparaCartellaDati(), atteso.isEmpty());

        EXPECT_TRUE(test::mancanti().isEmpty());
        ASSERT_EQ(test::ricevuti().size(), atteso.isEmpty() ? 0 : 1);
        if (!atteso.isEmpty()) {
            EXPECT_EQ(test::ricevuti().first().testo, atteso);
            EXPECT_EQ(test::ricevuti().first().icona, Icona::Errore);
        }
        // The probe file is gone; database faults are logged in the folder.
        EXPECT_EQ(contenuto(cartella.percorso()), prima);
        EXPECT_EQ(data::registroTecnico(), cartella.percorso() + QStringLiteral("/vesk.log"));
    }
}

TEST(Avvio, AFolderThatCannotBeMadeIsToldAsSuch)
{
    test::resetServices();
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    crea(base.path(), QStringLiteral("file"));
    // Not even the administrator can make a folder inside a file.
    const QString cartella = base.path() + QStringLiteral("/file/vesk");
    const QByteArray prima = qgetenv("VESK_HOME");
    qputenv("VESK_HOME", QFile::encodeName(cartella));
    test::attendi(QStringLiteral("La cartella dei dati %1 non esiste e non può essere creata").arg(cartella));
    EXPECT_FALSE(preparaCartellaDati());
    data::impostaRegistroTecnico({});
    qputenv("VESK_HOME", prima);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(test::ricevuti().size(), 1);
}

TEST(Avvio, QtsOwnDialogsSpeakItalian)
{
    ASSERT_TRUE(caricaTraduzioniQt());
    {
        QFileDialog d;
        d.setOption(QFileDialog::DontUseNativeDialog);
        d.setAcceptMode(QFileDialog::AcceptSave);
        auto *cerca = d.findChild<QLabel *>(QStringLiteral("lookInLabel"));
        ASSERT_TRUE(cerca);
        EXPECT_EQ(cerca->text(), QStringLiteral("Cerca in:"));
        auto *pulsanti = d.findChild<QDialogButtonBox *>();
        ASSERT_TRUE(pulsanti);
        QStringList testi;
        for (QAbstractButton *b : pulsanti->buttons())
            testi << b->text().remove(QLatin1Char('&'));
        EXPECT_TRUE(testi.contains(QStringLiteral("Salva"))) << testi.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(testi.contains(QStringLiteral("Annulla"))) << testi.join(QLatin1Char(' ')).toStdString();
    }
    // The other tests keep Qt's own texts.
    for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

// The locale is set as the program starts (the test main does as the
// program's main): a machine whose locale writes English month names
// shows Italian dates in Qt's file dialog.
TEST(Avvio, QtsOwnFileDialogWritesDatesTheItalianWay)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString nome = cartella.filePath(QStringLiteral("fattura.pdf"));
    {
        QFile f(nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QDateTime quando(QDate(2026, 3, 5), QTime(10, 30));
        ASSERT_TRUE(f.setFileTime(quando, QFileDevice::FileModificationTime));
    }
    QFileDialog d(nullptr, QString(), cartella.path());
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setViewMode(QFileDialog::Detail);
    auto *modello = d.findChild<QFileSystemModel *>();
    ASSERT_TRUE(modello);
    QModelIndex riga = modello->index(nome, 3);
    for (int i = 0; i < 100 && !riga.isValid(); ++i) {
        QTest::qWait(20);
        riga = modello->index(nome, 3);
    }
    ASSERT_TRUE(riga.isValid());
    const QString data = riga.data().toString();
    EXPECT_FALSE(data.contains(QStringLiteral("Mar"))) << data.toStdString();
    EXPECT_EQ(data, QLocale(QLocale::Italian, QLocale::Italy)
                        .toString(QFileInfo(nome).lastModified(), QLocale::ShortFormat));
    EXPECT_EQ(QLocale().monthName(3), QStringLiteral("marzo"));
}

TEST(Avvio, TheWindowsTypefaceIsTheNamedFamilyInTheFrameworksSize)
{
    const QFont prima = QApplication::font();
    impostaCarattereFinestre();
    const QFont dopo = QApplication::font();
    EXPECT_EQ(QFontInfo(dopo).family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(dopo.pointSizeF(), prima.pointSizeF());
    EXPECT_EQ(dopo.hintingPreference(), QFont::PreferNoHinting);
    QApplication::setFont(prima);
}
