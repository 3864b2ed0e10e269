// The wait the login imposes after wrong passwords in a row.

#include "admin/accesso.h"

#include <gtest/gtest.h>
#include <iterator>

using namespace vesk;

TEST(AttesaTentativi, GrowsWithEachWrongPasswordUpToACeilingAndStartsAgainAfterARightOne)
{
    AttesaTentativi attesa(1000);
    const qint64 attese[] = {0, 1000, 2000, 4000, 5000, 5000};
    for (int errori = 0; errori < int(std::size(attese)); ++errori)
        EXPECT_EQ(attesa.attesaDopo(errori), attese[errori]) << errori;

    EXPECT_TRUE(attesa.libero(0));
    attesa.sbagliata(100);
    attesa.sbagliata(1100);
    EXPECT_FALSE(attesa.libero(3099));
    EXPECT_TRUE(attesa.libero(3100));
    attesa.riuscita();
    EXPECT_TRUE(attesa.libero(3100));
    attesa.sbagliata(3100);
    EXPECT_FALSE(attesa.libero(4099));
    EXPECT_TRUE(attesa.libero(4100));
}
