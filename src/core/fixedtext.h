#pragma once
// A text of exactly N characters: assigning keeps the first N and pads
// with blanks on the right; reading gives all N.  A comparison with a
// literal is made against the padded value as it stands, so a name holding
// "RODEDE" equals "RODEDE" followed by 24 blanks and not "RODEDE" alone.
// Before its first assignment it equals no text at all.

#include <QString>
#include <optional>

namespace vesk {

template <int N>
class FixedText {
public:
    static constexpr int size = N;

    FixedText() = default;
    FixedText(const QString &v) { assign(v); }
    FixedText(const char16_t *v) { assign(QString::fromUtf16(v)); }
    FixedText &operator=(const QString &v) { assign(v); return *this; }

    void assign(const QString &v) { value_ = v.left(N).leftJustified(N, QLatin1Char(' ')); }
    void clear() { value_.reset(); }
    bool isAssigned() const { return value_.has_value(); }

    // All N characters (empty before the first assignment).
    QString value() const { return value_.value_or(QString()); }
    // Without the trailing blanks.
    QString trimmed() const
    {
        QString v = value();
        qsizetype n = v.size();
        while (n > 0 && v.at(n - 1) == QLatin1Char(' '))
            --n;
        return v.left(n);
    }
    bool isBlank() const { return value_ && value_->trimmed().isEmpty(); }
    QChar at(int i) const { return value_ ? value_->at(i) : QChar(); }

    bool operator==(const QString &literal) const { return value_ && *value_ == literal; }
    template <int M>
    bool operator==(const FixedText<M> &o) const { return value_ && o.isAssigned() && *value_ == o.value(); }
    operator QString() const { return value(); }

private:
    std::optional<QString> value_;
};

} // namespace vesk
