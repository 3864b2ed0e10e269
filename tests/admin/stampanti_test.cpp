// The printers of the master list as the print windows read them: by name
// for their combos, and a stored index resolved to the printer's name
// when a print starts, none when the index is no longer in the list.

#include "admin/accesso.h"
#include "app/registrazione.h"
#include "core/percorsi.h"
#include "core/schema_programma.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace vesk;

namespace {

TEST(StampantiMaster, ElencoPerNomeENomeDaIndice)
{
    registraTutto();
    auto creato = data::Database::open(percorsi::master(), data::OpenMode::Create);
    ASSERT_TRUE(creato.ok()) << creato.error().toStdString();
    auto master = apriMaster();
    ASSERT_TRUE(master.ok()) << master.error().toStdString();
    const QStringList nomi{QStringLiteral("Ufficio"), QStringLiteral("Magazzino"), QStringLiteral("Amministrazione")};
    ASSERT_TRUE(ricostruisciStampanti(*master, nomi, QString()).ok());

    auto elenco = stampantiPerNome(*master);
    ASSERT_TRUE(elenco.ok()) << elenco.error().toStdString();
    QStringList perNome;
    QList<qint64> codici;
    for (const data::Row &r : *elenco) {
        perNome << r.text(QStringLiteral("descrizione"));
        codici << r.integer(QStringLiteral("codice"));
    }
    EXPECT_EQ(perNome, (QStringList{QStringLiteral("Amministrazione"), QStringLiteral("Magazzino"), QStringLiteral("Ufficio")}));
    EXPECT_EQ(codici, (QList<qint64>{2, 1, 0}));

    for (int i = 0; i < nomi.size(); ++i) {
        auto nome = nomeStampante(*master, i);
        ASSERT_TRUE(nome.ok()) << nome.error().toStdString();
        EXPECT_EQ(*nome, std::optional<QString>(nomi[i])) << i;
    }
    auto mancante = nomeStampante(*master, 3);
    ASSERT_TRUE(mancante.ok());
    EXPECT_FALSE(mancante->has_value());
}

} // namespace
