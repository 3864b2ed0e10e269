#include "core/tracciato.h"

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::tracciato;

namespace {

QString s(const char *t) { return QString::fromUtf8(t); }

} // namespace

// Every kind of field, written: texts left and blank-padded, codes and
// numbers right and zero-filled, amounts plain, fill bytes and the
// separator, and the line end.
TEST(Tracciato, FieldsByTheirRules)
{
    QString out = s("prima\r\n");
    Record r(out, QLatin1Char(';'));
    r.testo(u"nome", s("CAFFÈ"), 8)
        .testo(u"lungo", s("ABCDEFGHIJ"), 4, Eccesso::Taglia)
        .testo(u"libero", s("xy"), Libera)
        .cifre(u"ean", s(" 1234 "), 8)
        .intero(u"n", -42, 5)
        .intero(u"m", -5, 4, Misura::Minima)
        .intero(u"k", 123456, 3, Misura::Minima)
        .importo(u"a", Decimal::fromUnits(-1250000))
        .importo(u"z", Decimal())
        .separatore()
        .riempi(3, QLatin1Char('0'))
        .fisso(u"X")
        .senzaSeparatore()
        .testo(u"ultimo", s("Q"), 1);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.lunghezza(), 59);
    ASSERT_TRUE(r.chiudi(59).ok());
    EXPECT_EQ(out, s("prima\r\nCAFFÈ   ;ABCD;xy;00001234;-0042;-0005;123456;-12,5;0;;000XQ\r\n"));
    EXPECT_EQ(inByte(s("È€")), QByteArray("\xc8\x80"));
}

// Each refusal names its field and leaves nothing of the record behind;
// the first refusal is the one reported.
TEST(Tracciato, RefusalsNameTheFieldAndWriteNothing)
{
    struct Caso {
        const char *nome;
        std::function<void(Record &)> campo;
        Difetto difetto;
        const char *parola;
    } casi[] = {
        {"too long", [](Record &r) { r.testo(u"Nome", s("ABCDE"), 4); }, Difetto::Lungo, "più lungo di 4"},
        {"cut, then the byte", [](Record &r) { r.testo(u"Nome", s("AB☕"), 3, Eccesso::Taglia); },
         Difetto::Carattere, "U+2615"},
        // What is cut away is not written, so it is not checked.
        {"cut away",
         [](Record &r) {
             r.testo(u"Nome", s("ABC☕"), 3, Eccesso::Taglia);
             r.testo(u"Sigla", s("ABCDE"), 4);
         },
         Difetto::Lungo, "Sigla"},
        {"control", [](Record &r) { r.testo(u"Nome", s("A\r\nB"), 10); }, Difetto::Controlli, "controllo"},
        {"separator", [](Record &r) { r.testo(u"Nome", s("A;B"), 10); }, Difetto::Separatore, "separatore"},
        {"code letters", [](Record &r) { r.cifre(u"Ean", s("12A"), 13); }, Difetto::NonCifre, "non è un numero"},
        {"empty code", [](Record &r) { r.cifre(u"Ean", s(" "), 13); }, Difetto::NonCifre, "Ean"},
        {"code too long", [](Record &r) { r.cifre(u"Ean", s("1234"), 3); }, Difetto::Lungo, "più lungo di 3"},
        {"number too long", [](Record &r) { r.intero(u"Qta", 1000, 3); }, Difetto::Lungo, "Qta"},
        {"sign needs room", [](Record &r) { r.intero(u"Qta", -100, 3); }, Difetto::Lungo, "-100"},
        {"amount too long", [](Record &r) { r.importo(u"Imp", Decimal::fromInt(12345), 4); }, Difetto::Lungo, "12345"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        QString out = s("prima;");
        Record r(out, QLatin1Char(';'));
        r.testo(u"primo", s("ok"), 2);
        c.campo(r);
        r.testo(u"dopo", s("☕"), 5);   // never reached: the first refusal stands
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.rifiuto()->difetto, c.difetto);
        auto esito = r.chiudi();
        ASSERT_FALSE(esito.ok());
        EXPECT_TRUE(esito.error().contains(QString::fromUtf8(c.parola))) << esito.error().toStdString();
        EXPECT_FALSE(esito.error().contains(s("dopo")));
        EXPECT_EQ(out, s("prima;"));
    }
}

TEST(Tracciato, ControlsRemovedWhereTheLayoutRemovesThemAndLengthChecked)
{
    QString out;
    Record r(out, QLatin1Char(';'), SeparatoreNeiCampi::Ammetti);
    r.testo(u"Descrizione", s("VITI\t4;5"), 6, Eccesso::Taglia, Controlli::Togli);
    ASSERT_TRUE(r.ok());
    auto corto = r.chiudi(10);
    ASSERT_FALSE(corto.ok());
    EXPECT_TRUE(corto.error().contains(s("lungo 7 caratteri invece di 10"))) << corto.error().toStdString();
    EXPECT_TRUE(out.isEmpty());

    Record giusto(out);
    giusto.testo(u"x", s("VITI4;"), 6, Eccesso::Taglia, Controlli::Togli);
    ASSERT_TRUE(giusto.chiudi(6).ok());
    EXPECT_EQ(out, s("VITI4;\r\n"));
}

TEST(Tracciato, PlainNumbers)
{
    EXPECT_EQ(numeroSemplice(12.5), s("12,5"));
    EXPECT_EQ(numeroSemplice(-0.0), s("0"));
    EXPECT_EQ(numeroSemplice(0.125), s("0,125"));
    EXPECT_EQ(numeroSemplice(1e16), s("10000000000000000"));
}
