#include "items/ean13.h"

#include <algorithm>

namespace vesk::items {

namespace {

// Number set A of each digit; set C is its complement module by module and
// set B is set C read backwards (ISO/IEC 15420).
const char *const InsiemeA[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                  "0110001", "0101111", "0111011", "0110111", "0001011"};
const char *const Parita[10] = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};

int valoreCifra(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - u'0' : -1;
}

QString complemento(const QString &moduli)
{
    QString out = moduli;
    for (QChar &m : out)
        m = m == QLatin1Char('1') ? QLatin1Char('0') : QLatin1Char('1');
    return out;
}

} // namespace

QString codiceA(QChar cifra)
{
    const int v = valoreCifra(cifra);
    return v < 0 ? QString() : QString::fromLatin1(InsiemeA[v]);
}

QString codiceC(QChar cifra)
{
    const QString a = codiceA(cifra);
    return a.isEmpty() ? QString() : complemento(a);
}

QString codiceB(QChar cifra)
{
    QString c = codiceC(cifra);
    std::reverse(c.begin(), c.end());
    return c;
}

QString parita(QChar cifra)
{
    const int v = valoreCifra(cifra);
    return v < 0 ? QString() : QString::fromLatin1(Parita[v]);
}

bool codiceEan13Valido(const QString &codice)
{
    if (codice.size() != 13)
        return false;
    for (QChar c : codice)
        if (valoreCifra(c) < 0)
            return false;
    return true;
}

QString moduliEan13(const QString &codice)
{
    if (!codiceEan13Valido(codice))
        return {};
    const QString guardia = QStringLiteral("101");
    const QString sensi = parita(codice.at(0));
    QString out = guardia;
    for (int p = 0; p < 6; ++p) {
        const QChar c = codice.at(1 + p);
        out += sensi.at(p) == QLatin1Char('A') ? codiceA(c) : codiceB(c);
    }
    out += QStringLiteral("01010");
    for (int p = 0; p < 6; ++p)
        out += codiceC(codice.at(7 + p));
    out += guardia;
    return out;
}

} // namespace vesk::items
