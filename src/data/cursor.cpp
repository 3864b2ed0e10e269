#include "data/cursor.h"

namespace vesk::data {
Result<Cursor> Cursor::open(const Database &db, const QString &table, const QString &index)
{
    Cursor c;
    c.db_ = db;
    auto quotedTable = quotaNome(table);
    const QString sqlIndex = table + QLatin1Char('_') + index;
    auto quotedIndex = quotaNome(sqlIndex);
    if (!quotedTable || !quotedIndex)
        return quotedTable ? quotedIndex.failure() : quotedTable.failure();
    c.table_ = *quotedTable;
    auto cols = db.query(QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"), {sqlIndex});
    if (!cols)
        return cols.failure();
    for (const Row &r : *cols)
        c.keys_ << r.value(0).toString();
    if (c.keys_.isEmpty())
        return fail(QStringLiteral("Errore del database: la tabella %1 non ha l'indice %2.").arg(table, index));
    auto quoted = quotaNomi(c.keys_);
    if (!quoted)
        return quoted.failure();
    c.quotedKeys_ = *quoted;
    const QString order = QStringLiteral(" ORDER BY ") + c.quotedKeys_.join(QLatin1Char(',')) + QStringLiteral(", rowid");
    auto all = db.prepare(QStringLiteral("SELECT rowid AS vesk_rowid, 1 AS vesk_eq, * FROM %1 INDEXED BY %2")
                              .arg(c.table_, *quotedIndex) + order);
    if (!all)
        return all.failure();
    c.all_ = std::move(*all);
    return c;
}

Result<bool> Cursor::position(Source source)
{
    source_ = source;
    Statement &stmt = statement(source);
    auto r = stmt.step();
    if (!r) {
        atEnd_ = true;
        return r.failure();
    }
    atEnd_ = !*r;
    if (atEnd_)
        return false;
    rowid_ = stmt.column(0).toLongLong();
    return true;
}

Result<bool> Cursor::seek(const QVariantList &key, Seek how)
{
    Q_ASSERT(!key.isEmpty() && key.size() <= keys_.size());
    // Statements are prepared for the number of key columns given.
    if (keyCount_ != int(key.size())) {
        keyCount_ = int(key.size());
        QStringList rhs;
        for (int i = 0; i < keyCount_; ++i)
            rhs << QStringLiteral("?%1").arg(i + 1);
        const QString l = QLatin1Char('(') + quotedKeys_.mid(0, keyCount_).join(QLatin1Char(',')) + QLatin1Char(')');
        const QString r = QLatin1Char('(') + rhs.join(QLatin1Char(',')) + QLatin1Char(')');
        const QString order = QStringLiteral(" ORDER BY ") + quotedKeys_.join(QLatin1Char(',')) + QStringLiteral(", rowid");
        auto ge = db_.prepare(QStringLiteral("SELECT rowid AS vesk_rowid, %2 = %3 AS vesk_eq, * FROM %1 WHERE %2 >= %3")
                                  .arg(table_, l, r) + order);
        if (!ge)
            return ge.failure();
        seekGe_ = std::move(*ge);
    }
    // An Equal seek runs the >= statement too, so that moving on after the
    // matching rows carries on along the index as a table cursor does.
    seekGe_.reset();
    seekGe_.bindAll(key);
    auto found = position(Source::Seek);
    if (!found || !*found)
        return found;
    if (how == Seek::Equal && seekGe_.column(1).toLongLong() != 1) {
        atEnd_ = true;
        return false;
    }
    return true;
}

Result<bool> Cursor::moveFirst()
{
    all_.reset();
    return position(Source::All);
}

Result<bool> Cursor::moveNext()
{
    if (atEnd_ || source_ == Source::None)
        return false;
    return position(source_);
}

QVariant Cursor::value(const QString &field) const
{
    Q_ASSERT(!atEnd_);
    int i = current().columnIndex(field);
    Q_ASSERT_X(i >= 0, "Cursor::value", qPrintable(field));
    return current().column(i);
}

Row Cursor::row() const
{
    Q_ASSERT(!atEnd_);
    return current().row();
}

Result<qint64> Cursor::edit(const Values &values)
{
    Q_ASSERT(!atEnd_);
    QStringList parts;
    QVariantList params;
    for (const auto &[name, value] : values) {
        auto quoted = quotaNome(name);
        if (!quoted)
            return quoted.failure();
        parts << *quoted + QStringLiteral(" = ?");
        params << value;
    }
    params << rowid_;
    return db_.exec(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(table_, parts.join(QLatin1Char(','))), params);
}

Result<qint64> Cursor::remove()
{
    Q_ASSERT(!atEnd_);
    return db_.exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(table_), {rowid_});
}

} // namespace vesk::data
