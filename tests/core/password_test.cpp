// The password hash is PBKDF2-HMAC-SHA256: the published test vectors of
// RFC 7914 (first 32 bytes) are accepted, a near miss is not.

#include "core/password.h"

#include <QByteArray>
#include <gtest/gtest.h>

using namespace vesk;

TEST(Password, TheStandardTestVectorsAreAcceptedAndANearMissIsNot)
{
    struct Caso {
        const char *password;
        const char *sale;
        int iterazioni;
        const char *chiave;     // hex
    };
    const Caso casi[] = {
        {"passwd", "salt", 1, "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"},
        {"Password", "NaCl", 80000, "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.password);
        const QString salvato = QStringLiteral("pbkdf2-sha256$%1$%2$%3")
                                    .arg(c.iterazioni)
                                    .arg(QString::fromLatin1(QByteArray(c.sale).toBase64()),
                                         QString::fromLatin1(QByteArray::fromHex(c.chiave).toBase64()));
        EXPECT_TRUE(verificaPassword(QString::fromLatin1(c.password), salvato));
        EXPECT_FALSE(verificaPassword(QString::fromLatin1(c.password) + QLatin1Char('x'), salvato));
    }
    // A hash made here is read back.
    const QString nuovo = hashPassword(QStringLiteral("segreta"), 3);
    EXPECT_TRUE(verificaPassword(QStringLiteral("segreta"), nuovo));
    EXPECT_FALSE(verificaPassword(QStringLiteral("Segreta"), nuovo));
}
