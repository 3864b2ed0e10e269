// The range typed in a print window's two number boxes: whole numbers
// only, halves to the even neighbour, within the range the window keeps
// its numbers in, and, where the window wants it, the first not above the
// last; each refusal names its box.

#include "sales/delivery/intervallo_numeri.h"

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::sales::delivery;

namespace {

QString si(const char *t) { return QString::fromUtf8(t); }

TEST(IntervalloNumeri, CaselleLetteORifiutate)
{
    struct Caso {
        const char *dal;
        const char *al;
        Intervallo ammesso;
        bool ordinato;
        int attesoDal;      // when read
        int attesoAl;
        const char *rifiuto;    // part of the refusal, or nullptr
        bool alNumero;
    };
    const Caso casi[] = {
        {"5", "7", IntervalloIntero16, false, 5, 7, nullptr, false},
        {" 2,5", "3,5", IntervalloIntero16, false, 2, 4, nullptr, false},
        {"9", "7", IntervalloIntero16, false, 9, 7, nullptr, false},
        {"9", "7", IntervalloIntero32, true, 0, 0, "\"Dal Numero\" non può superare il campo \"Al Numero\"", false},
        {"7", "7", IntervalloIntero32, true, 7, 7, nullptr, false},
        {"12abc", "7", IntervalloIntero32, true, 0, 0, "\"Dal Numero\" deve contenere un numero intero", false},
        {"5", "abc", IntervalloIntero32, true, 0, 0, "\"Al Numero\" deve contenere un numero intero", true},
        {"", "5", IntervalloIntero32, true, 0, 0, "\"Dal Numero\" deve contenere un numero intero", false},
        {"1", "40000", IntervalloIntero16, false, 0, 0, "\"Al Numero\" deve contenere un numero intero tra -32768 e 32767",
         true},
        {"1", "2147483647", IntervalloIntero32, true, 1, 2147483647, nullptr, false},
        // A half that rounds past the range is refused, not wrapped.
        {"1", "2147483647,5", IntervalloIntero32, true, 0, 0, "tra -2147483648 e 2147483647", true},
        {"1", "3000000000", IntervalloIntero32, true, 0, 0, "\"Al Numero\" deve contenere un numero intero tra", true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.dal) + " / " + c.al);
        const auto esito = intervalloDigitato(si(c.dal), si(c.al), c.ammesso, c.ordinato);
        if (!c.rifiuto) {
            const auto *letto = std::get_if<IntervalloDigitato>(&esito);
            ASSERT_TRUE(letto);
            EXPECT_EQ(letto->dal, c.attesoDal);
            EXPECT_EQ(letto->al, c.attesoAl);
            continue;
        }
        const auto *rifiuto = std::get_if<RifiutoIntervallo>(&esito);
        ASSERT_TRUE(rifiuto);
        EXPECT_TRUE(rifiuto->testo.startsWith(si("ATTENZIONE !!! "))) << rifiuto->testo.toStdString();
        EXPECT_TRUE(rifiuto->testo.contains(si(c.rifiuto))) << rifiuto->testo.toStdString();
        EXPECT_EQ(rifiuto->alNumero, c.alNumero);
    }
}

} // namespace
