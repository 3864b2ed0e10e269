#include "admin/contesto_admin.h"
#include "core/contesto.h"
#include "admin/ean.h"

#include <gtest/gtest.h>

using namespace vesk;

TEST(Creaean, BuildsInStoreCodesWithCheckDigit)
{
    const std::pair<const char16_t *, const char16_t *> casi[] = {
        {u"200000000001 ", u"2000000000015"},
        {u"12345", u"2000000123455"},
        {u"200000099999", u"2000000999999"},     // weighted sum 101
        {u"", u"2000000000008"},                 // all blanks
        {u"12345678901", u"2123456789010"},      // eleven digits; weighted sum 100, check digit 0
        {u"12A45", u"200000012A454"},            // a letter counts 0
        {u"2000000000019", u"2000000000015"},    // no blank: the first twelve get their digit again
    };
    for (const auto &[numero, atteso] : casi) {
        contesto<ContestoAdmin>().codice_ean = QString::fromUtf16(numero);
        contesto<ContestoAdmin>().errore_ean = QStringLiteral("S");
        creaean();
        EXPECT_EQ(contesto<ContestoAdmin>().codice_ean.value(), QString::fromUtf16(atteso)) << QString::fromUtf16(numero).toStdString();
        EXPECT_EQ(contesto<ContestoAdmin>().errore_ean.value(), QStringLiteral(" "));
    }
}

TEST(Creaean, UnsetCodeGivesTheFirstBody)
{
    creaean();
    EXPECT_EQ(contesto<ContestoAdmin>().codice_ean.value(), QStringLiteral("2000000000008"));
}
