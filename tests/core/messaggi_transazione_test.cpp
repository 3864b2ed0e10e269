// A message box or file dialog shown while a write transaction is open
// is a fault of its caller: it is reported, and still answered.

#include "core/messaggi.h"
#include "data/database.h"
#include "testsupport.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::data;

namespace {

const char *const Segnalazione = "Finestra di messaggio aperta durante una transazione";

Database apriProve()
{
    auto db = Database::open(test::home() + QStringLiteral("/prove.db"), OpenMode::Create);
    EXPECT_TRUE(db.ok()) << db.error().toStdString();
    return *db;
}

TEST(MessaggiInTransazione, ABoxInsideAWriteIsReportedAndStillAnswered)
{
    Database db = apriProve();
    Transaction tx(db);
    ASSERT_TRUE(tx.ok());
    test::attendi(QStringLiteral("Confermi la cancellazione"), Risposta::Si);
    bool risposta = false;
    EXPECT_NONFATAL_FAILURE(risposta = conferma(QStringLiteral("Confermi la cancellazione ?")), Segnalazione);
    EXPECT_TRUE(risposta);

    // The report names the box's text.
    test::attendi(QStringLiteral("Archivio pieno"));
    EXPECT_NONFATAL_FAILURE(errore(QStringLiteral("Archivio pieno")), "Archivio pieno");

    test::rispondiFile(QStringLiteral("/tmp/copia.db"));
    const DialogoFile dialogo{TipoDialogo::Salva, QStringLiteral("Copia archivio"), {}, {}};
    QString scelto;
    EXPECT_NONFATAL_FAILURE(scelto = scegliFile(dialogo), Segnalazione);
    EXPECT_EQ(scelto, QStringLiteral("/tmp/copia.db"));
    EXPECT_EQ(test::ricevuti().size(), 2);
}

TEST(MessaggiInTransazione, ASavepointKeepsItReportedUntilTheOuterWriteEnds)
{
    Database db = apriProve();
    {
        Transaction esterna(db);
        {
            Transaction interna(db);
            ASSERT_TRUE(interna.commit().ok());
        }
        test::attendi(QStringLiteral("Dopo il salvataggio"));
        EXPECT_NONFATAL_FAILURE(avviso(QStringLiteral("Dopo il salvataggio")), Segnalazione);
        ASSERT_TRUE(esterna.commit().ok());
    }
    // Closed: the same box is no fault any more.
    test::attendi(QStringLiteral("Dopo il salvataggio"));
    avviso(QStringLiteral("Dopo il salvataggio"));
}

TEST(MessaggiInTransazione, BoxesOutsideAWriteAreNotReported)
{
    Database db = apriProve();
    {
        Transaction lettura(db, Transaction::Read);
        ASSERT_TRUE(lettura.ok());
        test::attendi(QStringLiteral("Durante la lettura"));
        messaggio(QStringLiteral("Durante la lettura"));
    }
    {
        Transaction annullata(db);
        annullata.rollback();
        test::attendi(QStringLiteral("Dopo l'annullamento"));
        messaggio(QStringLiteral("Dopo l'annullamento"));
    }
    EXPECT_EQ(test::ricevuti().size(), 2);
}

} // namespace
