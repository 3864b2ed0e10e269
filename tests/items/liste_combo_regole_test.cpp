// The code tables that fill the items' combos (colours, item groups,
// sales price lists) come by description, whatever order the codes were
// entered in, each with the code the combo hands back.

#include "magazzino_prova.h"

#include "tables/definizioni.h"
#include "tables/riferimento.h"

using namespace vesk;
using namespace Qt::StringLiterals;

namespace {

class ListeCombo : public test::MagazzinoProva {};

struct CasoLista {
    const char *nome;
    QString sql, tabella, codice, descrizione;
    QVariantList codici;
};

} // namespace

TEST_F(ListeCombo, EachListComesByDescriptionWithItsCode)
{
    const CasoLista casi[] = {
        {"colours", tables::ColoriPerNome, u"colori"_s, u"codcol"_s, u"dsccolore"_s, {1, 2, 3}},
        {"item groups", items::GruppiPerNome, u"gruppi"_s, u"codgru"_s, u"dscgruppo"_s, {1, 2, 3}},
        {"price lists", tables::ListiniPerNome, u"listini"_s, u"codlis"_s, u"dsclistino"_s, {u"01"_s, u"02"_s, u"03"_s}},
    };
    const QStringList descrizioni = {u"VERDE"_s, u"BIANCO"_s, u"ROSSO"_s};
    for (const CasoLista &c : casi) {
        SCOPED_TRACE(c.nome);
        for (int i = 0; i < 3; ++i) {
            auto r = db.insert(c.tabella, {{c.codice, c.codici[i]}, {c.descrizione, descrizioni[i]}});
            ASSERT_TRUE(r.ok()) << r.error().toStdString();
        }
        auto righe = db.query(c.sql);
        ASSERT_TRUE(righe.ok()) << righe.error().toStdString();
        ASSERT_EQ(righe->size(), 3);
        // BIANCO (second entered), ROSSO (third), VERDE (first).
        const int attesi[] = {1, 2, 0};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ((*righe)[i].text(c.descrizione), descrizioni[attesi[i]]);
            EXPECT_EQ((*righe)[i].value(c.codice).toString(), c.codici[attesi[i]].toString());
        }
    }
}
