// The rules of the order list: the year of its year box and the order a
// row of the list names.

#include "sales/orders/elenco_ordini.h"

#include <gtest/gtest.h>
#include <memory>

using namespace vesk;
using namespace vesk::sales::orders;

namespace {

TEST(ElencoOrdiniRegole, TheYearBoxHoldsAYearOrNothing)
{
    const std::pair<const char *, int> casi[] = {
        {"2025", 2025}, {" 2024 ", 2024}, {"1", 1},    {"9999", 9999}, {"", 0},   {"   ", 0},
        {"0", 0},       {"-2025", 0},     {"20x5", 0}, {"2025,5", 0},  {"abc", 0}, {"10000", 0},
    };
    for (const auto &[testo, anno] : casi)
        EXPECT_EQ(annoDigitato(QString::fromLatin1(testo)), anno) << testo;
}

data::Row riga(const QVariantList &valori)
{
    static const auto nomi = std::make_shared<const QStringList>(
        QStringList{QStringLiteral("dataor"), QStringLiteral("numero"), QStringLiteral("codlis"), QStringLiteral("anno")});
    return data::Row(nomi, valori);
}

TEST(ElencoOrdiniRegole, ARowNamesItsOrderByItsOwnFields)
{
    // Numbers beyond five digits and a date with a time are read whole.
    const auto a = ordineDellaRiga(3, riga({QStringLiteral("2025-03-15 00:00:00"), qlonglong(123456), QStringLiteral("02 "), 2025}));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->chiave, (ChiaveOrdine{3, 2025, 123456}));
    EXPECT_EQ(a->data, QDate(2025, 3, 15));
    EXPECT_EQ(a->listino, QStringLiteral("02"));

    // A row with no year or no number names no order.
    EXPECT_FALSE(ordineDellaRiga(3, riga({QStringLiteral("2025-03-15"), qlonglong(0), QStringLiteral("02"), 2025})));
    EXPECT_FALSE(ordineDellaRiga(3, riga({QStringLiteral("2025-03-15"), qlonglong(5), QStringLiteral("02"), QVariant()})));
    EXPECT_FALSE(ordineDellaRiga(3, data::Row()));
    // A missing date still names the order.
    const auto senzaData = ordineDellaRiga(3, riga({QVariant(), qlonglong(5), QVariant(), 2025}));
    ASSERT_TRUE(senzaData);
    EXPECT_FALSE(senzaData->data.isValid());
    EXPECT_TRUE(senzaData->listino.isEmpty());
}

} // namespace
