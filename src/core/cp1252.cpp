#include "core/cp1252.h"

namespace vesk {
namespace {

// Unicode of bytes 0x80..0x9F; 0 where the code page defines nothing.
constexpr char16_t high[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

int byteOf(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (high[i] != 0 && high[i] == u)
            return 0x80 + i;
    return -1;
}

} // namespace

QByteArray toCp1252(const QString &text, bool *ok)
{
    bool good = true;
    // One byte per character, written in place: the exchange files run to
    // hundreds of megabytes.
    QByteArray out(text.size(), Qt::Uninitialized);
    char *p = out.data();
    for (QChar c : text) {
        int b = byteOf(c.unicode());
        if (b < 0) {
            good = false;
            b = '?';
        }
        *p++ = char(b);
    }
    if (ok)
        *ok = good;
    return out;
}

QString fromCp1252(const QByteArray &bytes, bool *ok)
{
    bool good = true;
    // One character for each byte, written in place.
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *d = out.data();
    for (char ch : bytes) {
        auto b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b <= 0x9F) {
            char16_t u = high[b - 0x80];
            if (u == 0) {
                good = false;
                u = u'?';
            }
            *d++ = QChar(u);
        } else {
            *d++ = QChar(char16_t(b));
        }
    }
    if (ok)
        *ok = good;
    return out;
}

bool fitsCp1252(const QString &text)
{
    for (QChar c : text)
        if (byteOf(c.unicode()) < 0)
            return false;
    return true;
}

bool haControlli(QStringView text)
{
    for (const QChar c : text) {
        // The controls below 128 are the first 32 and DEL: no table is asked.
        const char16_t u = c.unicode();
        if (u < 0x80) {
            if (u < 0x20 || u == 0x7F)
                return true;
        } else if (c.category() == QChar::Other_Control) {
            return true;
        }
    }
    return false;
}

QString senzaControlli(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (c.category() != QChar::Other_Control)
            out += c;
    return out;
}

} // namespace vesk
