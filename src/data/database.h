#pragma once
// Access to the SQLite databases of the program (the master database and
// the company databases).  Every value goes in as a bound parameter; every
// text is right-trimmed before it is written or compared, so blank-padded
// codes find their rows.  Connections are opened once per file and reused.
//
// Text compares without regard to case for accented letters as for plain
// ones ("PERÙ" = "perù"): each connection replaces the collation NOCASE
// and the function LIKE with versions that fold case by Unicode.  The
// indexes of a database are rebuilt once with the new collation; the
// database's user_version records the collation they were built with.

#include "data/decimal.h"
#include "data/result.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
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

// An amount from a value read back from a column (see Row::decimal).
Decimal decimalValue(const QVariant &v);

// One result row: column names and values.  Text columns read back as
// QString, integers as qlonglong, reals as double, NULL as an invalid QVariant.
// decimal() reads an amount exactly: a real rounded to four decimals by the
// one rounding rule, an integer or a text as written (NULL is 0; a value
// that is no amount is fuori intervallo).
class Row {
public:
    Row() = default;
    Row(std::shared_ptr<const QStringList> names, QVariantList values)
        : names_(std::move(names)), values_(std::move(values)) {}

    int size() const { return int(values_.size()); }
    bool has(const QString &name) const;
    QVariant value(int i) const { return values_.value(i); }
    // The value at `i`, by reference, for the reads that walk many cells;
    // an empty value past the row's end.
    const QVariant &at(int i) const
    {
        static const QVariant nessuno;
        return i >= 0 && i < values_.size() ? values_.at(i) : nessuno;
    }
    QVariant value(const QString &name) const;
    bool isNull(const QString &name) const { return value(name).isNull(); }
    QString text(const QString &name) const { return value(name).toString(); }
    qint64 integer(const QString &name) const { return value(name).toLongLong(); }
    double real(const QString &name) const { return value(name).toDouble(); }
    Decimal decimal(const QString &name) const { return decimalValue(value(name)); }
    const QStringList &names() const;

private:
    std::shared_ptr<const QStringList> names_;
    QVariantList values_;
};

using Rows = QList<Row>;

// A piece of SQL and its bound values: a WHERE condition (without the
// keyword), or a table expression in parentheses to read FROM.
struct CondizioneSql {
    QString sql;
    QVariantList valori;
};

// A prepared statement stepped by hand, for long reads.  Bound values stay
// as given until reset.  A value that cannot be bound (a type the layer
// does not know, an amount fuori intervallo) makes the next step fail.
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
    // Ready to step again with the values bound so far: a statement run
    // many times binds what stays the same once.
    void riavvia();
    int columnCount() const;
    QString columnName(int i) const;
    int columnIndex(const QString &name) const;     // -1 when missing
    QVariant column(int i) const;
    Row row() const;

private:
    std::shared_ptr<Connection> conn_;
    sqlite3_stmt *stmt_ = nullptr;
    QString sql_;
    QString bindError_;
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

    // The schema as the file holds it.  A failure to read it is an error,
    // never an empty list.
    Result<QStringList> tables() const;
    Result<QStringList> columns(const QString &table) const;
    Result<bool> hasTable(const QString &table) const;
    bool inTransaction() const;
    // How long a statement waits for another connection's lock before it
    // fails as Causa::Bloccata (5 seconds unless changed).  The wait polls
    // every millisecond and leaves a mark of its own that this connection
    // is queued, taken away once the statement got past the lock.
    void setBusyTimeout(int milliseconds) const;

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
//
// `Intera` is a write kept whole: the transactions opened inside it join
// it instead of opening savepoints of their own (a savepoint per step of a
// long batch costs more than the step), and one of them that ends without
// its commit after changing rows dooms it, so its commit undoes everything
// and fails.  For runs that keep a whole document or nothing of it.
class Transaction {
public:
    enum Kind { Write, Read, Intera };
    explicit Transaction(const Database &db, Kind kind = Write);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    bool ok() const { return started_; }
    const QString &error() const { return error_; }
    // Why the transaction did not start, to pass up: `return tx.failure();`.
    Failure failure() const { return fail(error_, causa_); }
    Status commit();
    void rollback();

private:
    void chiudi();

    std::shared_ptr<Connection> conn_;
    int depth_ = 0;
    bool unita_ = false;        // joined a whole transaction: no savepoint
    qint64 modificheAllInizio_ = 0;     // the connection's rows changed when it joined
    bool started_ = false;
    bool done_ = false;
    bool counted_ = false;      // counted in transazioniAperte()
    QString error_;
    Causa causa_ = Causa::Altro;
};

// After a write: when other connections (of this or another desktop) are
// queued for the lock, waits until every one of them got in, so a long
// run never starves an interactive save, and two batches take turns.
// Every write transaction does it when it commits; a batch that writes
// outside transactions calls it between documents.  A
// waiter that does not get in within 2 seconds (it stopped, or a third
// connection holds the lock) no longer holds the batch back.  With no one
// queued it costs one look at the file system.
void cediIlPasso(const Database &db);

// Change notices: once a write transaction commits (or a write outside
// any transaction ends), the observers hear the file and the tables its
// rows were written in, so the lists and editors showing them read them
// again.  A transaction rolled back announces nothing.
using OsservatoreModifiche = std::function<void(const QString &percorso, const QStringList &tabelle)>;
int osservaModifiche(OsservatoreModifiche osservatore);
void smettiDiOsservare(int id);
void annunciaModifiche(const QString &percorso, const QStringList &tabelle);

// The write transactions (and write savepoints) open in this process right
// now.  Message boxes check it: a box shown while one is open would hold
// the database's write lock for as long as the user takes to answer.
int transazioniAperte();

// The journal of a file follows the file system of its folder.  On a
// local disk a writable file keeps its commits in a write-ahead log
// ("<file>-wal", with its index "<file>-shm"): a commit costs about half
// the disk syncs of the rollback journal and readers never hold up a
// writer.  The log's index is shared memory, which only works among the
// programs of one computer, so on a network folder a file keeps the
// rollback journal ("<file>-journal").  A file opened read-only keeps the
// journal it has.  The choice is written once per file in the technical
// log.

// Whether a file system, by the type statfs(2) gives it, is reached over
// a network or shared among computers: NFS, SMB/CIFS, AFS, Coda, NCP, 9P,
// Ceph and the cluster file systems, and FUSE, which sshfs and other
// network mounts use and which cannot be told from a local one.
bool fileSystemDiRete(quint32 tipo);
// Whether the folder is on such a file system.  The environment variable
// VESK_FS_RETE gives the answer instead when it is "1" (network) or "0"
// (local): a desktop that shares its own data folder with other
// computers sets 1, so that it keeps the rollback journal the others use.
bool cartellaDiRete(const QString &cartella);

// The files SQLite keeps beside a database: the write-ahead log, its
// shared index and the rollback journal.  Whoever copies, moves or
// removes a database file goes through the functions below, which take
// these along: a log holds commits the file itself does not have yet.
QStringList fileAccanto(const QString &percorso);
// Closes the program's shared connection to the file and writes every
// commit held in its write-ahead log into the file, so that the file
// alone is the whole database.  Fails when another connection keeps the
// log from being emptied.
Status consolida(const QString &percorso);
// Copies the database `da` into the new file `a` through the engine, with
// every commit, also those still in the log of a file in use.  The copy
// has the rollback journal until a writer opens it.  A file already at
// `a` is never replaced.
Status copiaDatabase(const QString &da, const QString &a);
// Moves the database `da` to `a`, whole: the commits of its log are
// written into the file first.  A file already at `a` is never replaced;
// leftovers of an older file of that name beside `a` are removed so they
// are never read as the moved file's.
Status spostaDatabase(const QString &da, const QString &a);
// Removes the database and the files beside it.  The shared connection
// to it is closed first.
Status eliminaDatabase(const QString &percorso);

// Turns a typed Jet pattern ("ROS*") into an SQL LIKE pattern with '\' as
// escape ("ROS%"); typed '%' and '_' match themselves.  Use with
// "LIKE ? ESCAPE '\'".
QString likePattern(const QString &jetPattern);
// Right-trims blanks, as every written and compared text is.
QString rtrim(const QString &s);
// Whether two field names are the same in any case, as the engine takes
// them: ASCII letters are folded by hand, any other character as Qt folds
// it.
bool stessoNome(QStringView a, QStringView b);
// A table, column or index name made ready for SQL text: in double
// quotes.  Only a plain name passes: letters (accented ones too, as in
// "società"), digits and '_', not starting with a digit.  Any other text
// is refused, so SQL text never takes more than a name from it.
Result<QString> quotaNome(const QString &name);
// Every name of `names` quoted, in order; the first that is not a plain
// name refuses the whole list.
Result<QStringList> quotaNomi(const QStringList &names);

} // namespace vesk::data

// A row is moved in memory as its bytes (a shared pointer and a list): the
// long reads then grow their lists without copying each row.
Q_DECLARE_TYPEINFO(vesk::data::Row, Q_RELOCATABLE_TYPE);
