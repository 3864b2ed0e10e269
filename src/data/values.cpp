// Texts, names and amounts as the data layer writes and reads them.

#include "data/database.h"

namespace vesk::data {

QString rtrim(const QString &s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return n == s.size() ? s : s.left(n);
}

bool stessoNome(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t p = a[i].unicode(), q = b[i].unicode();
        if (p == q)
            continue;
        if (p >= 0x80 || q >= 0x80)
            return a.compare(b, Qt::CaseInsensitive) == 0;
        const char16_t pp = p >= u'A' && p <= u'Z' ? char16_t(p + 32) : p;
        const char16_t qq = q >= u'A' && q <= u'Z' ? char16_t(q + 32) : q;
        if (pp != qq)
            return false;
    }
    return true;
}

QString likePattern(const QString &jet)
{
    QString out;
    out.reserve(jet.size() + 4);
    for (QChar c : rtrim(jet)) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\') + QString(c);
        else if (c == QLatin1Char('*'))
            out += QLatin1Char('%');
        else if (c == QLatin1Char('?'))
            out += QLatin1Char('_');
        else
            out += c;
    }
    return out;
}

Result<QString> quotaNome(const QString &name)
{
    // Letters, digits and underscores only; the name is always quoted, so
    // one that starts with a digit (a price list's item table, "01listi")
    // is as safe as any other.
    bool plain = !name.isEmpty();
    for (qsizetype i = 0; plain && i < name.size(); ++i) {
        const QChar c = name.at(i);
        plain = c.isLetter() || c == QLatin1Char('_') || (c.unicode() >= '0' && c.unicode() <= '9');
    }
    if (!plain)
        return fail(QStringLiteral("Errore del database: \"%1\" non è un nome di tabella o di campo valido").arg(name));
    return QString(QLatin1Char('"') + name + QLatin1Char('"'));
}

Result<QStringList> quotaNomi(const QStringList &names)
{
    QStringList out;
    for (const QString &n : names) {
        auto q = quotaNome(n);
        if (!q)
            return q.failure();
        out << *q;
    }
    return out;
}

Decimal decimalValue(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return Decimal();
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        return Decimal::fromInt(v.toLongLong());
    case QMetaType::Double:
        return Decimal::fromDouble(v.toDouble());
    case QMetaType::QString:
        return Decimal::parse(v.toString()).value_or(Decimal::outOfRange());
    default:
        if (v.metaType() == QMetaType::fromType<Decimal>())
            return v.value<Decimal>();
        return Decimal::outOfRange();
    }
}

} // namespace vesk::data
