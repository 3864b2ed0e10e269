// Choosing an archive (arc01) and copying one into a new file (arc02).

#include "azienda.h"

#include "admin/arc01.h"
#include "admin/arc02.h"
#include "core/contesto.h"
#include "core/impostazioni.h"
#include "admin/main.h"
#include "core/percorsi.h"
#include "core/registro.h"
#include "core/stampanti.h"
#include "testsupport.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

using namespace vesk;
using namespace vesk::data;
using vesk::test::Azienda;

namespace {

QByteArray impronta(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Clicks the file `nome` of a File1 list.
void clicca(QListWidget *lista, const QString &nome)
{
    const auto trovate = lista->findItems(nome, Qt::MatchExactly);
    ASSERT_EQ(trovate.size(), 1) << nome.toStdString();
    lista->setCurrentItem(trovate.first());
    Q_EMIT lista->itemClicked(trovate.first());
}

class Archivi : public Azienda {
protected:
    void SetUp() override
    {
        Azienda::SetUp();
        riga(QStringLiteral("clienti"), {QStringLiteral("codcliente"), QStringLiteral("dsccliente")}, {1, QStringLiteral("ROSSI")});
        riga(QStringLiteral("clienti"), {QStringLiteral("codcliente"), QStringLiteral("dsccliente")}, {2, QStringLiteral("BIANCHI")});
        for (int n = 1; n <= 3; ++n)
            riga(QStringLiteral("testa"), {QStringLiteral("codutente"), QStringLiteral("anno"), QStringLiteral("numero")}, {1, 2024, n});
        live = percorsi::risolvi(QStringLiteral("azienda1.db"));
    }

    arc02 *apriCopia()
    {
        auto *w = registro().mostra<arc02>(QStringLiteral("arc02"));
        EXPECT_TRUE(w);
        return w;
    }

    QString live;
};

} // namespace

TEST_F(Archivi, CopyHoldsTheCommittedRowsAndLeavesTheLiveDatabaseAlone)
{
    // A change under way in the live database is not part of the copy.
    Transaction inCorso(azienda);
    ASSERT_TRUE(inCorso.ok());
    riga(QStringLiteral("clienti"), {QStringLiteral("codcliente")}, {3});
    const QByteArray prima = impronta(live);

    arc02 *w = apriCopia();
    EXPECT_TRUE(w->copiaw->text().isEmpty());
    EXPECT_TRUE(w->nuovow->text().isEmpty());
    EXPECT_EQ(w->Dir1->text(), QDir::toNativeSeparators(test::home()));
    clicca(w->File1, QStringLiteral("azienda1.db"));
    EXPECT_EQ(w->copiaw->text(), QStringLiteral("azienda1.db"));
    w->nuovow->setText(QStringLiteral("salvataggio"));
    w->Command1->click();
    EXPECT_FALSE(aperta(QStringLiteral("arc02")));

    EXPECT_EQ(impronta(live), prima);
    inCorso.rollback();
    auto copia = Database::openSeparate(test::home() + QStringLiteral("/salvataggio.db"), OpenMode::ReadOnly);
    ASSERT_TRUE(copia.ok()) << copia.error().toStdString();
    EXPECT_EQ(conteggi(*copia), conteggi(azienda));
    EXPECT_EQ(*copia->count(QStringLiteral("clienti")), 2);
    EXPECT_EQ(*copia->count(QStringLiteral("testa")), 3);
    // Nothing is left behind under a temporary name.
    EXPECT_EQ(QDir(test::home()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".tmp")), QStringList());
}

TEST_F(Archivi, CopyRefusesWhatItMustNotDo)
{
    QFile altro(test::home() + QStringLiteral("/vecchia.db"));
    ASSERT_TRUE(altro.open(QIODevice::WriteOnly));
    altro.write("non toccare");
    altro.close();
    const QByteArray prima = impronta(live);
    struct Caso {
        const char *file;       // clicked in the list; null: none
        const char *nuovo;
        const char *messaggio;
    };
    const Caso casi[] = {
        {"azienda1.db", "", "Attenzione il nuovo nome non può essere in bianco"},
        {"azienda1.db", "   ", "Attenzione il nuovo nome non può essere in bianco"},
        {nullptr, "nuova", "Attenzione !!! Selezionare l'archivio da cui copiare."},
        {"azienda1.db", "azienda1", "Attenzione !!! Non si può sovrascrivere l'archivio in uso"},
        {"vecchia.db", "azienda1.db", "Attenzione !!! Non si può sovrascrivere l'archivio in uso"},
        {"azienda1.db", "client", "Attenzione !!! Non si può sovrascrivere l'archivio in uso"},
        {"azienda1.db", "vecchia", "Attenzione !!! Il file"},
        {"vecchia.db", "nuova", "non è un database valido"},
        {"azienda1.db", "manca/nuova", "Attenzione !!! La cartella"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nuovo);
        arc02 *w = apriCopia();
        if (c.file)
            clicca(w->File1, QString::fromLatin1(c.file));
        w->nuovow->setText(QString::fromUtf8(c.nuovo));
        test::attendi(QString::fromUtf8(c.messaggio));
        w->Command1->click();
        ASSERT_FALSE(test::ricevuti().isEmpty());
        EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
        EXPECT_TRUE(aperta(QStringLiteral("arc02")));
        registro().chiudi(QStringLiteral("arc02"));
        QApplication::processEvents();
    }
    EXPECT_EQ(impronta(live), prima);
    EXPECT_TRUE(altro.open(QIODevice::ReadOnly));
    EXPECT_EQ(altro.readAll(), QByteArray("non toccare"));
    EXPECT_FALSE(QFile::exists(test::home() + QStringLiteral("/nuova.db")));
}

TEST_F(Archivi, FolderAndNewNameAreChosenInDialogs)
{
    QDir(test::home()).mkpath(QStringLiteral("storico"));
    const QString storico = test::home() + QStringLiteral("/storico");
    // The live file's last commits may still be in its log: the engine copies them too.
    ASSERT_TRUE(copiaDatabase(live, storico + QStringLiteral("/2023.db")).ok());
    QFile(storico + QStringLiteral("/note.txt")).open(QIODevice::WriteOnly);

    arc02 *w = apriCopia();
    test::rispondiFile(storico);
    w->Dir1->click();
    EXPECT_EQ(contesto().cartella_archivio, storico);
    ASSERT_EQ(w->File1->count(), 1);
    clicca(w->File1, QStringLiteral("2023.db"));
    EXPECT_EQ(contesto().file_archivio.trimmed(), QStringLiteral("storico/2023.db"));
    test::rispondiFile(storico + QStringLiteral("/copia 2023.db"));
    w->Command3->click();
    EXPECT_EQ(w->nuovow->text(), QStringLiteral("storico/copia 2023"));
    w->Command1->click();
    EXPECT_FALSE(aperta(QStringLiteral("arc02")));
    auto copia = Database::openSeparate(storico + QStringLiteral("/copia 2023.db"), OpenMode::ReadOnly);
    ASSERT_TRUE(copia.ok()) << copia.error().toStdString();
    EXPECT_EQ(*copia->count(QStringLiteral("testa")), 3);
    QApplication::processEvents();

    // The folder chosen here is where the choice window starts.
    auto *scelta = registro().mostra<arc01>(QStringLiteral("arc01"));
    ASSERT_TRUE(scelta);
    EXPECT_EQ(scelta->File1->count(), 2);
}

TEST_F(Archivi, ConfirmRecordsThePathKeepsTheRestAndReloadsMain)
{
    RecordImpostazioni record;
    record.percorso = QStringLiteral("vecchio.db");
    record.descrizione = QStringLiteral("ALFA SRL");
    record.stampante_documenti = QStringLiteral("2");
    ASSERT_TRUE(scriviImpostazioni(percorsi::fileImpostazioni(), record).ok());
    auto master = *Database::open(percorsi::master());
    ASSERT_TRUE(master.insert(QStringLiteral("inizio"), {{QStringLiteral("codope"), 1}, {QStringLiteral("codute"), 1},
                                                         {QStringLiteral("desute"), QStringLiteral("ALFA SRL")},
                                                         {QStringLiteral("annox"), 2024}, {QStringLiteral("annoy"), 2024}}));
    sostituisciStampanti(std::make_unique<StampantiRegistrate>());
    QPointer<QWidget> principale = registro().mostra(QStringLiteral("main"));
    ASSERT_TRUE(principale);

    auto *w = registro().mostra<arc01>(QStringLiteral("arc01"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->lineaw->text(), QStringLiteral("vecchio.db"));
    EXPECT_EQ(w->File1->count(), 2);        // client.db and azienda1.db
    clicca(w->File1, QStringLiteral("azienda1.db"));
    EXPECT_EQ(w->lineaw->text(), QStringLiteral("azienda1.db"));
    w->Command1->click();
    QApplication::processEvents();

    EXPECT_FALSE(aperta(QStringLiteral("arc01")));
    EXPECT_TRUE(principale.isNull());
    auto *nuova = qobject_cast<vesk::main *>(registro().aperta(QStringLiteral("main")));
    ASSERT_TRUE(nuova);
    EXPECT_EQ(nuova->Label2->text(), QStringLiteral("azienda1.db"));    // the login's database
    EXPECT_TRUE(contesto().archivio_scelto == QStringLiteral("SI"));
    auto letto = leggiImpostazioni(percorsi::fileImpostazioni());
    ASSERT_TRUE(letto.ok());
    EXPECT_EQ(letto->record.percorso.trimmed(), QStringLiteral("azienda1.db"));
    EXPECT_EQ(letto->record.descrizione.trimmed(), QStringLiteral("ALFA SRL"));
    EXPECT_TRUE(letto->record.stampante_documenti == QStringLiteral("2"));
    EXPECT_EQ(contesto().percorso_archivio.trimmed(), QStringLiteral("azienda1.db"));
}

TEST_F(Archivi, PathsOutsideTheDataFolderStayWholeAndTooLongOnesAreRefused)
{
    QTemporaryDir fuori;
    const QString corta = fuori.path() + QStringLiteral("/a");
    const QString lunga = fuori.path() + QLatin1Char('/') + QString(130, QLatin1Char('x'));
    for (const QString &cartella : {corta, lunga}) {
        ASSERT_TRUE(QDir().mkpath(cartella));
        ASSERT_TRUE(copiaDatabase(live, cartella + QStringLiteral("/ditta.db")).ok());
    }
    auto *w = registro().mostra<arc01>(QStringLiteral("arc01"));
    ASSERT_TRUE(w);
    test::rispondiFile(corta);
    w->Dir1->click();
    clicca(w->File1, QStringLiteral("ditta.db"));
    EXPECT_EQ(w->lineaw->text(), corta + QStringLiteral("/ditta.db"));

    test::rispondiFile(lunga);
    w->Dir1->click();
    test::attendi(QStringLiteral("supera i 128 caratteri"));
    clicca(w->File1, QStringLiteral("ditta.db"));
    EXPECT_EQ(w->lineaw->text(), corta + QStringLiteral("/ditta.db"));

    w->Command1->click();
    auto letto = leggiImpostazioni(percorsi::fileImpostazioni());
    ASSERT_TRUE(letto.ok());
    EXPECT_EQ(letto->record.percorso.trimmed(), corta + QStringLiteral("/ditta.db"));
}
