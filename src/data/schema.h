#pragma once
// Tables declared in code.  Each subsystem declares the tables it owns
// (columns, indexes, starting rows, and the tables whose rows refer to
// them); the program creates databases from these declarations and brings
// older databases up to them without touching existing rows.

#include "data/database.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <QHash>

namespace vesk::data {

enum class Kind { Text, Integer, Real, Date, DateTime };

struct Column {
    QString name;
    Kind kind = Kind::Text;
    int width = 0;          // characters of a text column: the most a box takes
    int bits = 32;          // an integer column's size: 16 or 32 bits
    bool negativi = true;   // false: a count, rate or number that is never below 0
    QString etichetta;      // the short Italian heading grids and messages show
    bool zero = false;      // a new row holds 0 here unless given a value
    qint64 tetto = 0;       // the largest value a user may give (0: the bits')

    // The same column as a 16-bit integer (the old layouts' "integer").
    Column corto() const
    {
        Column c = *this;
        c.bits = 16;
        return c;
    }
    // The same column refusing negative values.
    Column positivo() const
    {
        Column c = *this;
        c.negativi = false;
        return c;
    }
    // The same column starting at 0 in every new row (a counter).
    Column daZero() const
    {
        Column c = *this;
        c.zero = true;
        return c;
    }
    // The same column taking at most `massimo` from the user.
    Column limitato(qint64 valore) const
    {
        Column c = *this;
        c.tetto = valore;
        return c;
    }
    // The same column with its heading.
    Column detta(const QString &testo) const
    {
        Column c = *this;
        c.etichetta = testo;
        return c;
    }
    // The smallest and largest value an integer column holds.
    qint64 minimo() const { return negativi ? -(qint64(1) << (bits - 1)) : 0; }
    qint64 massimo() const
    {
        const qint64 bitsMassimo = (qint64(1) << (bits - 1)) - 1;
        return tetto > 0 ? std::min(tetto, bitsMassimo) : bitsMassimo;
    }
    // The heading: the given one, else the field's name.
    QString intestazione() const { return etichetta.isEmpty() ? name : etichetta; }
};

inline Column column(const QString &name, Kind kind, int width = 0)
{
    Column c;
    c.name = name;
    c.kind = kind;
    c.width = width;
    return c;
}
inline Column text(const QString &name, int width) { return column(name, Kind::Text, width); }
inline Column integer(const QString &name) { return column(name, Kind::Integer); }
inline Column real(const QString &name) { return column(name, Kind::Real); }
inline Column date(const QString &name) { return column(name, Kind::Date); }
inline Column dateTime(const QString &name) { return column(name, Kind::DateTime); }

struct Index {
    QString name;           // the name the program seeks by ("primary", "codope")
    QStringList columns;
    bool unique = false;
};

// Rows of `table` whose `columns` hold the key of a row of the declaring
// table (its unique key's values, in order) refer to it, so that row is
// not deleted while they exist.
struct Referrer {
    QString table;
    QStringList columns;
    QString message;        // shown when a delete is refused
    // Only the rows that also hold these values refer: a column that names
    // a row of one table or another by a kind beside it (a due date's
    // `codclifor` is a customer or a supplier by its `tipmov`).
    Values condition = {};
    // The columns of the declaring row that `columns` hold, when not its
    // key: a name copied into the referring rows (an item keeps its
    // supplier's name), compared as far as the referring column's
    // declared width keeps it.
    QStringList sourceColumns = {};
};

enum class Store { Master, Company };

struct TableDecl {
    QString name;
    Store store = Store::Company;
    QList<Column> columns;
    QList<Index> indexes;
    // Rows a new database starts with; inserted when their key is missing.
    std::function<QList<Values>()> startingRows;
    QList<Referrer> referrers;

    const Index *uniqueKey() const;
    const Column *column(const QString &name) const;

    // Where each column is, by its name as declared: built at the first
    // lookup and checked at each, so a copy whose columns changed since
    // only looks them up one by one.
    mutable std::shared_ptr<const QHash<QString, qsizetype>> indiceColonne_ = {};
};

class Schema {
public:
    // A name is unique within its database: the master and the company
    // databases may each have a table of the same name (`anni`).
    void add(TableDecl table);
    // Declared by a later subsystem next to the table that refers.
    void addReferrer(const QString &table, Referrer referrer, Store store = Store::Company);

    const TableDecl *table(const QString &name, Store store = Store::Company) const;
    QList<const TableDecl *> tables(Store store) const;

private:
    QList<TableDecl> tables_;
};

// What bringing a database up to the declarations changed.
struct UpgradeReport {
    QStringList createdTables;
    QStringList addedColumns;     // "table.column"
    QStringList createdIndexes;
    int insertedRows = 0;
    bool changed() const
    {
        return !createdTables.isEmpty() || !addedColumns.isEmpty() || !createdIndexes.isEmpty() || insertedRows > 0;
    }
};

QString sqlType(Kind kind);

// Creates every declared table, column and index of `store` that `db`
// lacks, and inserts each starting row whose key is missing, all in one
// transaction.  A second run changes nothing.
Result<UpgradeReport> bringUpToDate(const Database &db, const Schema &schema, Store store);

// Inserts `row` into `t` unless a row with the same values in the table's
// unique key (in every given column, for a table without one) is there;
// true when it was inserted.
Result<bool> insertIfMissing(const Database &db, const TableDecl &t, const Values &row);

// Checks the declared referrers of `table` for the row with `key` (values
// of the table's unique key columns, in order).  Returns the referrer's
// message, as Causa::Riferita, when some row still refers to it.  A
// referring table the database lacks refers to nothing; one that cannot be
// looked up or counted fails the check with its error, never lets the
// delete through.
Status checkNotReferenced(const Database &db, const Schema &schema, const QString &table, const QVariantList &key);

// A table name read from outside (a file the user chose, an archive) is
// used in SQL only when it names a table declared for `store`: the answer
// is the declared name, or a refusal.
Result<QString> declaredTableName(const Schema &schema, const QString &name, Store store = Store::Company);

} // namespace vesk::data
