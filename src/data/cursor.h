#pragma once
// A cursor over one table in the order of one of its indexes: seek on the
// index's key, then move forward.  Index "codope" of table "operatori" is
// the SQLite index "operatori_codope".

#include "data/database.h"

namespace vesk::data {

class Cursor {
public:
    enum class Seek { Equal, GreaterOrEqual };

    static Result<Cursor> open(const Database &db, const QString &table, const QString &index);

    // Positions on the first row whose key equals (or is at least) `key`;
    // `key` may give only the first columns of the index.  Returns whether
    // a matching row was found; after a failed Equal seek the cursor is at
    // the end.
    Result<bool> seek(const QVariantList &key, Seek how = Seek::Equal);
    Result<bool> moveFirst();
    Result<bool> moveNext();
    bool atEnd() const { return atEnd_; }

    // Fields of the current row (only while not at the end).
    QVariant value(const QString &field) const;
    QString text(const QString &field) const { return value(field).toString(); }
    qint64 integer(const QString &field) const { return value(field).toLongLong(); }
    double real(const QString &field) const { return value(field).toDouble(); }
    Decimal decimal(const QString &field) const { return decimalValue(value(field)); }
    Row row() const;

    // Changes or deletes the current row.
    Result<qint64> edit(const Values &values);
    Result<qint64> remove();

    const QStringList &keyColumns() const { return keys_; }

private:
    enum class Source { None, All, Seek };
    Result<bool> position(Source source);
    Statement &statement(Source source) { return source == Source::All ? all_ : seekGe_; }
    const Statement &current() const { return source_ == Source::All ? all_ : seekGe_; }
    Database db_;
    QString table_;             // quoted for SQL text
    QStringList keys_;
    QStringList quotedKeys_;
    Statement all_;
    Statement seekGe_;
    Source source_ = Source::None;
    bool atEnd_ = true;
    int keyCount_ = 0;
    qint64 rowid_ = 0;
};

} // namespace vesk::data
