#pragma once
// A value or an error text.  Rules and data code return these; only
// windows turn the error text into a message box.

#include <QString>
#include <QtGlobal>
#include <optional>
#include <utility>

namespace vesk {

// Why an operation failed, for callers that answer each cause in its own
// words (a delete refused because rows refer to the row, or because the
// archive is locked by another user).
enum class Causa {
    Altro,          // any other fault: its text says what
    Riferita,       // rows of other tables refer to the row
    Bloccata,       // another connection holds the lock (busy, locked)
    IO,             // the file cannot be read or written (I/O, read-only, full, damaged)
    Scomparsa,      // the row is no longer there
};

struct Failure {
    QString text;
    Causa causa = Causa::Altro;
};

inline Failure fail(QString text, Causa causa = Causa::Altro) { return Failure{std::move(text), causa}; }

namespace detail {
// Reading the value of a failed result (or the failure of a good one) is a
// programming error: it stops the program with the error text, in every
// build, instead of reading memory that holds no value.
[[noreturn]] inline void accessoNonValido(const char *cosa, const QString &errore)
{
    Q_ASSERT_X(false, cosa, qUtf8Printable(errore));
    qFatal("%s: %s", cosa, qUtf8Printable(errore));
}
} // namespace detail

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure f) : failure_(std::move(f)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const QString &error() const { return failure_.text; }
    Causa causa() const { return failure_.causa; }
    // The failure, to pass up as it is: `return r.failure();` fits a
    // function returning any Result.
    Failure failure() const
    {
        if (ok())
            detail::accessoNonValido("Result::failure", QStringLiteral("il risultato non è un errore"));
        return failure_;
    }

    T &value() & { return checked(); }
    const T &value() const & { return checked(); }
    T &&value() && { return std::move(checked()); }
    T &operator*() & { return checked(); }
    T &&operator*() && { return std::move(checked()); }
    const T &operator*() const & { return checked(); }
    T *operator->() { return &checked(); }
    const T *operator->() const { return &checked(); }
    T valueOr(T other) const { return value_ ? *value_ : other; }

private:
    T &checked()
    {
        if (!value_)
            detail::accessoNonValido("Result::value", failure_.text);
        return *value_;
    }
    const T &checked() const
    {
        if (!value_)
            detail::accessoNonValido("Result::value", failure_.text);
        return *value_;
    }

    std::optional<T> value_;
    Failure failure_;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure f) : failed_(true), failure_(std::move(f)) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const QString &error() const { return failure_.text; }
    Causa causa() const { return failure_.causa; }
    Failure failure() const
    {
        if (ok())
            detail::accessoNonValido("Result::failure", QStringLiteral("il risultato non è un errore"));
        return failure_;
    }

private:
    bool failed_ = false;
    Failure failure_;
};

using Status = Result<void>;

} // namespace vesk
