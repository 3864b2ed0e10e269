#include "azienda_prova.h"
#include "tables/cat01.h"
#include "tables/definizioni.h"

#include <QComboBox>
#include <QLineEdit>

using namespace vesk;
using namespace vesk::tables;

TEST(Categorie, NewCategoriesFollowTheHighestCodeAndUsedOnesStay)
{
    auto db = test::apriAzienda();
    for (int codice : {1, 2, 5})
        ASSERT_TRUE(db.insert(QStringLiteral("categorie"), {{QStringLiteral("codcategoria"), codice},
                                                            {QStringLiteral("dsccategoria"),
                                                             QStringLiteral("CATEGORIA %1").arg(codice)}})
                        .ok());
    ASSERT_TRUE(db.insert(QStringLiteral("scadenze"), {{QStringLiteral("codutente"), 1},
                                                       {QStringLiteral("codscadenza"), 1},
                                                       {QStringLiteral("codcategoria"), 2}})
                    .ok());

    auto *nuova = registro().mostra<cat01a>(QStringLiteral("cat01a"));
    ASSERT_TRUE(nuova);
    EXPECT_EQ(nuova->windowTitle(), QStringLiteral("Inserimento  Categorie"));
    EXPECT_EQ(nuova->codiceProposto(), 6);
    nuova->descaw->setText(QStringLiteral("VARIE"));
    nuova->conferma();
    test::smaltisciChiuse();
    EXPECT_EQ(test::contaRighe(db, QStringLiteral("categorie"), {{QStringLiteral("codcategoria"), 6},
                                                                 {QStringLiteral("dsccategoria"), QStringLiteral("VARIE")}}),
              1);

    auto *gestione = qobject_cast<cat01 *>(registro().aperta(QStringLiteral("cat01")));
    ASSERT_TRUE(gestione);
    EXPECT_EQ(gestione->windowTitle(), QStringLiteral("Gestione Categorie"));
    const auto voci = gestione->voci();
    const auto usata = std::find_if(voci.cbegin(), voci.cend(), [](const VoceTabella &v) { return v.codice == 2; });
    ASSERT_NE(usata, voci.cend());
    gestione->scegli(int(usata - voci.cbegin()));
    test::attendi(QStringLiteral("Sei sicuro di voler cancellare questa Categoria"), Risposta::Si);
    test::attendi(RifiutoCategoria);
    gestione->elimina();
    EXPECT_EQ(test::contaRighe(db, QStringLiteral("categorie"), {{QStringLiteral("codcategoria"), 2}}), 1);
}
