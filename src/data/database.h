#pragma once
// Access to the SQLite databases of the program (the master database and
// the company databases).  Every value goes in as a bound parameter; every
// text is right-trimmed before it is written or compared, so blank-padded
// codes find their rows.  Connections are opened once per file and reused.

#include "data/result.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace vesk::data {

class Connection;

// Field values in order: {"codcli", 12}, {"descli", "ROSSI"}.
using Values = QList<std::pair<QString, QVariant>>;

enum class OpenMode {
    Existing,       // the file must exist and be a writable database
    Create,         // create the file when missing
    ReadOnly,       // the file must exist; nothing is written
};

// One result row: column names and values.  Text columns read back as
// QString, integers as qlonglong, reals as double, NULL as an invalid QVariant.
class Row {
public:
    Row() = default;
    Row(std::shared_ptr<const QStringList> names, QVariantList values)
        : names_(std::move(names)), values_(std::move(values)) {}

    int size() const { return int(values_.size()); }
    bool has(const QString &name) const;
    QVariant value(int i) const { return values_.value(i); }
    QVariant value(const QString &name) const;
    bool isNull(const QString &name) const { return value(name).isNull(); }
    QString text(const QString &name) const { return value(name).toString(); }
    qint64 integer(const QString &name) const { return value(name).toLongLong(); }
    double real(const QString &name) const { return value(name).toDouble(); }
    const QStringList &names() const;

private:
    std::shared_ptr<const QStringList> names_;
    QVariantList values_;
};

using Rows = QList<Row>;

// A prepared statement stepped by hand, for long reads.  Bound values stay
// as given until reset.
class Statement {
public:
    Statement() = default;
    Statement(std::shared_ptr<Connection> conn, sqlite3_stmt *stmt, QString sql);
    Statement(Statement &&) noexcept;
    Statement &operator=(Statement &&) noexcept;
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    ~Statement();

    void bind(int index, const QVariant &value);   // 1-based
    void bindAll(const QVariantList &values);
    Result<bool> step();                            // true: a row is ready
    void reset();
    int columnCount() const;
    QString columnName(int i) const;
    int columnIndex(const QString &name) const;     // -1 when missing
    QVariant column(int i) const;
    Row row() const;

private:
    std::shared_ptr<Connection> conn_;
    sqlite3_stmt *stmt_ = nullptr;
    QString sql_;
    mutable std::shared_ptr<const QStringList> names_;
};

class Database {
public:
    Database() = default;

    // Opens (or reuses) the connection to the file at `path`.
    static Result<Database> open(const QString &path, OpenMode mode = OpenMode::Existing);
    // A connection of its own, not shared with the rest of the program
    // (for a second writer, or a copy).
    static Result<Database> openSeparate(const QString &path, OpenMode mode = OpenMode::Existing);
    // Closes every cached connection (tests, or before a file is replaced).
    static void closeAll();
    static void close(const QString &path);

    bool isOpen() const { return bool(conn_); }
    QString path() const;
    sqlite3 *handle() const;

    Result<Rows> query(const QString &sql, const QVariantList &params = {}) const;
    // The first row, or no row.
    Result<std::optional<Row>> first(const QString &sql, const QVariantList &params = {}) const;
    // Runs a statement; returns the number of rows changed.
    Result<qint64> exec(const QString &sql, const QVariantList &params = {}) const;
    // Runs several statements without parameters (schema scripts).
    Status script(const QString &sql) const;
    Result<Statement> prepare(const QString &sql) const;

    // Row helpers built from our own table and field names.
    Result<qint64> insert(const QString &table, const Values &values) const;       // new rowid
    Result<qint64> update(const QString &table, const Values &set, const Values &where) const;
    Result<qint64> remove(const QString &table, const Values &where) const;
    Result<qint64> count(const QString &table, const Values &where = {}) const;

    QStringList tables() const;
    QStringList columns(const QString &table) const;
    bool hasTable(const QString &table) const;
    bool inTransaction() const;

    std::shared_ptr<Connection> connection() const { return conn_; }

private:
    explicit Database(std::shared_ptr<Connection> c) : conn_(std::move(c)) {}
    static Result<Database> openImpl(const QString &path, OpenMode mode, bool cached);
    std::shared_ptr<Connection> conn_;
    friend class Transaction;
};

// A transaction that rolls back unless committed.  Nested transactions on
// the same connection become savepoints.  Writers start with BEGIN
// IMMEDIATE, so two writers wait for each other instead of failing late.
class Transaction {
public:
    enum Kind { Write, Read };
    explicit Transaction(const Database &db, Kind kind = Write);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    bool ok() const { return started_; }
    const QString &error() const { return error_; }
    Status commit();
    void rollback();

private:
    std::shared_ptr<Connection> conn_;
    int depth_ = 0;
    bool started_ = false;
    bool done_ = false;
    QString error_;
};

// Turns a typed Jet pattern ("ROS*") into an SQL LIKE pattern with '\' as
// escape ("ROS%"); typed '%' and '_' match themselves.  Use with
// "LIKE ? ESCAPE '\'".
QString likePattern(const QString &jetPattern);
// Right-trims blanks, as every written and compared text is.
QString rtrim(const QString &s);

} // namespace vesk::data
