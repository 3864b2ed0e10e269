// The range typed in a print window's two number boxes: whole numbers
// only, halves to the even neighbour, within the range the window keeps
// its numbers in, and, where the window wants it, the first not above the
// last; each refusal names its box.  The run over a range: in order, the
// skipped numbers named in one message, stopped by a failure.

#include "core/intervallo_numeri.h"

#include <gtest/gtest.h>

using namespace vesk;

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

TEST(IntervalloStampa, InOrdineCrescenteConINumeriSaltati)
{
    struct Caso {
        int dal, al;
        QList<int> chiamati;
    };
    const Caso casi[] = {{5, 8, {5, 6, 7, 8}}, {7, 7, {7}}, {9, 7, {}}};
    for (const Caso &c : casi) {
        QList<int> chiamati;
        EsitoIntervallo e = stampaIntervallo(c.dal, c.al, [&chiamati](int n) -> EsitoNumero {
            chiamati << n;
            return std::optional<QString>();
        });
        EXPECT_EQ(chiamati, c.chiamati) << c.dal << ".." << c.al;
        EXPECT_EQ(e.stampati, c.chiamati);
        EXPECT_TRUE(e.saltati.isEmpty());
        EXPECT_FALSE(e.errore.has_value());
    }

    // Numbers without a document and those skipped for another reason are
    // collected, and
    // the run goes on past them.
    EsitoIntervallo e = stampaIntervallo(4, 8, [](int n) -> EsitoNumero {
        if (n == 5)
            return std::optional<QString>(motivoNonInArchivio());
        if (n == 7)
            return std::optional<QString>(si("cliente 123 non in archivio"));
        return std::optional<QString>();
    });
    EXPECT_EQ(e.stampati, (QList<int>{4, 6, 8}));
    EXPECT_EQ(messaggioNonStampati(si("Bolle"), e.saltati),
              si("ATTENZIONE !!! Bolle non stampate: 5 (non in archivio), 7 (cliente 123 non in archivio)"));
    EXPECT_EQ(messaggioNonStampati(si("Bolle"), {}), QString());

    // A failure stops the run there.
    EsitoIntervallo fermato = stampaIntervallo(1, 5, [](int n) -> EsitoNumero {
        if (n == 3)
            return fail(si("stampante spenta"));
        return std::optional<QString>();
    });
    EXPECT_EQ(fermato.stampati, (QList<int>{1, 2}));
    ASSERT_TRUE(fermato.errore.has_value());
    EXPECT_EQ(fermato.errore->text, si("stampante spenta"));

    // The largest number ends the run.
    int volte = 0;
    stampaIntervallo(32767, 32767, [&volte](int) -> EsitoNumero {
        ++volte;
        return std::optional<QString>();
    });
    EXPECT_EQ(volte, 1);
}

} // namespace
