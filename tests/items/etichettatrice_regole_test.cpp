// The label printer's job: the bytes of one label, and the device it goes
// to.

#include "core/ini.h"
#include "items/etichettatrice.h"
#include "testbase.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace vesk;

namespace {

QByteArray lavoro(const items::Etichetta &e)
{
    auto r = items::lavoroEtichetta(e);
    EXPECT_TRUE(r.ok()) << r.error().toStdString();
    return r.ok() ? *r : QByteArray();
}

} // namespace

TEST(Etichettatrice, OneLabelByteForByte)
{
    const QByteArray atteso = "\x02L\r\nH07\r\nD11\r\nA1\r\n141100001450035KORVANELO\r\nA1\r\n"
                              "121100001200015Cod.Prod.\r\n"
                              "121100001200070A123           \r\n"
                              "1F00050005200278001234567897\r\n"
                              "131100000150015CAFF\xc8 MOKA                         \r\n"
                              "Q0001 \r\nE\r\n";
    EXPECT_EQ(lavoro({QStringLiteral("A123"), QStringLiteral("8001234567897"), QStringLiteral("CAFFÈ MOKA"), 1}),
              atteso);
}

TEST(Etichettatrice, CountAndShortCodesKeepTheirFields)
{
    const QByteArray dodici = lavoro({QStringLiteral("A"), QStringLiteral("12345670"), QStringLiteral("X"), 12});
    EXPECT_TRUE(dodici.contains("\r\nQ00012\r\n"));
    EXPECT_TRUE(dodici.contains("\r\n1F000500052002712345670     \r\n"));

    struct Caso {
        items::Etichetta etichetta;
        const char *parola;
    } rifiutate[] = {
        {{QStringLiteral("A"), QStringLiteral("8001234567897"), QStringLiteral("X"), 0}, "tra 1 e 99"},
        {{QStringLiteral("A"), QStringLiteral("8001234567897"), QStringLiteral("X"), 100}, "tra 1 e 99"},
        {{QStringLiteral("1234567890123456"), QStringLiteral("8001234567897"), QStringLiteral("X"), 1}, "più lungo"},
        {{QStringLiteral("A"), QStringLiteral("8001234567897"), QStringLiteral("CAFFÈ ☕"), 1}, "caratteri"},
        // A code that would end its field and pass a quantity and an end
        // of format to the printer as commands of their own.
        {{QStringLiteral("A\r\nQ0099\r\nE"), QStringLiteral("8001234567897"), QStringLiteral("X"), 1},
         "caratteri di controllo"},
        {{QStringLiteral("A"), QStringLiteral("8001234567897"), QStringLiteral("VITE\tM4"), 1}, "caratteri di controllo"},
    };
    for (const Caso &c : rifiutate) {
        auto r = items::lavoroEtichetta(c.etichetta);
        ASSERT_FALSE(r.ok());
        EXPECT_TRUE(r.error().contains(QString::fromUtf8(c.parola))) << r.error().toStdString();
    }
}

TEST(Etichettatrice, WritesToTheConfiguredDeviceAndReportsAMissingOne)
{
    const QString dispositivo = test::home() + QStringLiteral("/lp0");
    ini::scrivi(items::ChiaveEtichettatrice, dispositivo);
    const items::Etichetta e{QStringLiteral("A"), QStringLiteral("8001234567897"), QStringLiteral("X"), 2};

    // A device that is not there is reported, and no file is made for it.
    auto mancante = items::stampa(e);
    ASSERT_FALSE(mancante.ok());
    EXPECT_TRUE(mancante.error().contains(dispositivo));
    // Said in Italian, like every other error, not in the system's words.
    EXPECT_TRUE(mancante.error().contains(QStringLiteral("il dispositivo non esiste"))) << mancante.error().toStdString();
    EXPECT_FALSE(mancante.error().contains(QStringLiteral("No such file")));
    EXPECT_FALSE(QFile::exists(dispositivo));

    QFile f(dispositivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_TRUE(items::stampa(e).ok());
    ASSERT_TRUE(items::stampa(e).ok());     // each job follows the last, nothing emptied
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), lavoro(e) + lavoro(e));
}
