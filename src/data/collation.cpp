#include "data/collation.h"

#include <QChar>
#include <sqlite3.h>

namespace vesk::data {
namespace {

using Byte = unsigned char;

// The next character of UTF-8 text past its first byte `lead`.  A
// malformed byte stands for itself, so every text still reads as one fixed
// sequence of characters.
char32_t nextMultibyte(char32_t lead, const Byte *&p, const Byte *end)
{
    int extra = 0;
    char32_t c = 0;
    if (lead >= 0xF0 && lead < 0xF8) {
        extra = 3;
        c = lead & 0x07;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        extra = 2;
        c = lead & 0x0F;
    } else if (lead >= 0xC0 && lead < 0xE0) {
        extra = 1;
        c = lead & 0x1F;
    } else {
        return lead;
    }
    const Byte *q = p;
    for (int i = 0; i < extra; ++i, ++q) {
        if (q >= end || (*q & 0xC0) != 0x80)
            return lead;
        c = (c << 6) | (*q & 0x3F);
    }
    p = q;
    return c;
}

inline char32_t nextChar(const Byte *&p, const Byte *end)
{
    const char32_t lead = *p++;
    return lead < 0x80 ? lead : nextMultibyte(lead, p, end);
}

inline char32_t foldAscii(char32_t c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

inline char32_t foldChar(char32_t c) { return c < 0x80 ? foldAscii(c) : QChar::toCaseFolded(c); }

int nocaseCallback(void *, int n1, const void *a, int n2, const void *b) { return compareFolded(n1, a, n2, b); }

void likeCallback(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    char32_t escape = 0;
    if (argc == 3) {
        const Byte *e = sqlite3_value_text(argv[2]);
        if (!e)
            return;
        const Byte *end = e + sqlite3_value_bytes(argv[2]);
        if (e < end)
            escape = nextChar(e, end);
        if (escape == 0 || e != end) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
    }
    const Byte *pattern = sqlite3_value_text(argv[0]);
    const int patternLength = sqlite3_value_bytes(argv[0]);
    const Byte *text = sqlite3_value_text(argv[1]);
    const int textLength = sqlite3_value_bytes(argv[1]);
    if (!pattern || !text)
        return;   // NULL, as the built-in LIKE gives
    if (patternLength > sqlite3_limit(sqlite3_context_db_handle(ctx), SQLITE_LIMIT_LIKE_PATTERN_LENGTH, -1)) {
        sqlite3_result_error(ctx, "LIKE or GLOB pattern too complex", -1);
        return;
    }
    sqlite3_result_int(ctx, likeFolded(reinterpret_cast<const char *>(pattern), patternLength,
                                       reinterpret_cast<const char *>(text), textLength, escape));
}

} // namespace

int compareFolded(int length1, const void *text1, int length2, const void *text2)
{
    const Byte *p = static_cast<const Byte *>(text1);
    const Byte *q = static_cast<const Byte *>(text2);
    const Byte *pEnd = p + length1;
    const Byte *qEnd = q + length2;
    while (p < pEnd && q < qEnd) {
        char32_t a, b;
        if ((*p | *q) < 0x80) {
            a = foldAscii(*p++);
            b = foldAscii(*q++);
        } else {
            a = foldChar(nextChar(p, pEnd));
            b = foldChar(nextChar(q, qEnd));
        }
        if (a != b)
            return a < b ? -1 : 1;
    }
    return int(p < pEnd) - int(q < qEnd);
}

bool likeFolded(const char *patternText, int patternLength, const char *textText, int textLength, char32_t escape)
{
    const Byte *p = reinterpret_cast<const Byte *>(patternText);
    const Byte *pEnd = p + patternLength;
    const Byte *t = reinterpret_cast<const Byte *>(textText);
    const Byte *tEnd = t + textLength;
    // The last '%' seen and the text position it was tried from: on a
    // mismatch the '%' takes one more character and matching goes on.
    const Byte *afterPercent = nullptr;
    const Byte *percentText = nullptr;
    while (t < tEnd) {
        if (p < pEnd) {
            const Byte *pNext = p;
            char32_t pc = nextChar(pNext, pEnd);
            bool literal = false;
            if (escape != 0 && pc == escape) {
                if (pNext >= pEnd)
                    return false;   // an escape with nothing after it matches nothing
                pc = nextChar(pNext, pEnd);
                literal = true;
            }
            if (!literal && pc == U'%') {
                afterPercent = pNext;
                percentText = t;
                p = pNext;
                continue;
            }
            const Byte *tNext = t;
            const char32_t tc = nextChar(tNext, tEnd);
            if ((!literal && pc == U'_') || foldChar(pc) == foldChar(tc)) {
                p = pNext;
                t = tNext;
                continue;
            }
        }
        if (!afterPercent)
            return false;
        nextChar(percentText, tEnd);
        t = percentText;
        p = afterPercent;
    }
    // The text is used up: what is left of the pattern must be '%' only.
    while (p < pEnd)
        if (nextChar(p, pEnd) != U'%')
            return false;
    return true;
}

int registerLike(sqlite3 *db)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    int rc = sqlite3_create_function_v2(db, "like", 2, flags, nullptr, likeCallback, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "like", 3, flags, nullptr, likeCallback, nullptr, nullptr, nullptr);
    return rc;
}

int registerNocase(sqlite3 *db)
{
    return sqlite3_create_collation_v2(db, "NOCASE", SQLITE_UTF8, nullptr, nocaseCallback, nullptr);
}

int collationVersion() { return 1000 + int(QChar::currentUnicodeVersion()); }

} // namespace vesk::data
