// The clearing of a year's finished customer orders chooses them by their
// state: an order whose state field is empty (as the handheld terminal's
// imports leave it) is open and stays, like one never given a state.

#include "archivio_ordini.h"

#include "sales/orders/cancellazione.h"

#include <gtest/gtest.h>

using namespace vesk;

namespace {

QString co(const char *t) { return QString::fromUtf8(t); }

TEST(CancellazioneOrdini, SceglieIChiusiDalloStato)
{
    data::Database db = test::archivioOrdini(co("cancellazione_ordini.db"));
    ASSERT_TRUE(db.isOpen());
    struct Ordine {
        int anno;
        qint64 numero;
        const char *stato;      // nullptr: no state at all
        bool resta;
    };
    const Ordine ordini[] = {
        {2026, 1, "L", true},   {2026, 2, "", true},    {2026, 3, nullptr, true}, {2026, 4, "B", false},
        {2026, 5, "F", false},  {2026, 6, "A", false},  {2025, 7, "B", true},
    };
    for (const Ordine &o : ordini) {
        ASSERT_TRUE(db.insert(co("testa"), {{co("codutente"), 1}, {co("anno"), o.anno}, {co("numero"), o.numero},
                                            {co("cliente"), 7}})
                        .ok());
        ASSERT_TRUE(db.insert(co("movimenti"), {{co("codute"), 1}, {co("bannoc"), o.anno}, {co("bnumer"), o.numero},
                                                {co("bns"), 1}, {co("tipmov"), co("NO")}})
                        .ok());
        // The state as stored: an empty text is not the missing value.
        if (o.stato) {
            ASSERT_TRUE(db.exec(co("UPDATE testa SET flagfa = ? WHERE anno = ? AND numero = ?"),
                                {co(o.stato), o.anno, o.numero})
                            .ok());
        }
    }
    auto vuoto = db.first(co("SELECT flagfa IS NOT NULL AND flagfa = '' AS v FROM testa WHERE numero = 2"));
    ASSERT_TRUE(vuoto.ok() && vuoto->has_value());
    ASSERT_EQ((**vuoto).integer(co("v")), 1);

    auto tolti = sales::orders::cancellaOrdiniChiusi(db, 1, 2026);
    ASSERT_TRUE(tolti.ok()) << tolti.error().toStdString();
    EXPECT_EQ(*tolti, 3);
    for (const Ordine &o : ordini) {
        const data::Values chiave{{co("codutente"), 1}, {co("anno"), o.anno}, {co("numero"), o.numero}};
        EXPECT_EQ(*db.count(co("testa"), chiave), o.resta ? 1 : 0) << o.anno << "/" << o.numero;
        EXPECT_EQ(*db.count(co("movimenti"), {{co("codute"), 1}, {co("bannoc"), o.anno}, {co("bnumer"), o.numero}}),
                  o.resta ? 1 : 0)
            << o.anno << "/" << o.numero;
    }
}

} // namespace
