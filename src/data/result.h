#pragma once
// A value or an error text.  Rules and data code return these; only
// windows turn the error text into a message box.

#include <QString>
#include <optional>
#include <utility>

namespace vesk {

struct Failure {
    QString text;
};

inline Failure fail(QString text) { return Failure{std::move(text)}; }

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure f) : error_(std::move(f.text)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const QString &error() const { return error_; }

    T &value() & { return *value_; }
    const T &value() const & { return *value_; }
    T &&value() && { return std::move(*value_); }
    T &operator*() & { return *value_; }
    T &&operator*() && { return std::move(*value_); }
    const T &operator*() const & { return *value_; }
    T *operator->() { return &*value_; }
    const T *operator->() const { return &*value_; }
    T valueOr(T other) const { return value_ ? *value_ : other; }

private:
    std::optional<T> value_;
    QString error_;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure f) : failed_(true), error_(std::move(f.text)) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const QString &error() const { return error_; }

private:
    bool failed_ = false;
    QString error_;
};

using Status = Result<void>;

} // namespace vesk
