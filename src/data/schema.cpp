#include "data/schema.h"

namespace vesk::data {
namespace {

QString quoted(const QString &name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

QString columnDef(const Column &c) { return quoted(c.name) + QLatin1Char(' ') + sqlType(c.kind); }

QString createIndexSql(const TableDecl &t, const Index &ix)
{
    QStringList cols;
    for (const QString &c : ix.columns)
        cols << quoted(c);
    return QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 (%4)")
        .arg(ix.unique ? QStringLiteral("UNIQUE ") : QString(), quoted(t.name + QLatin1Char('_') + ix.name),
             quoted(t.name), cols.join(QLatin1Char(',')));
}

// Names compare without regard to case, as the engine does.
bool containsName(const QStringList &names, const QString &name) { return names.contains(name, Qt::CaseInsensitive); }

Result<int> insertMissingRows(const Database &db, const TableDecl &t)
{
    if (!t.startingRows)
        return 0;
    int inserted = 0;
    const Index *key = t.uniqueKey();
    for (const Values &row : t.startingRows()) {
        Values where;
        for (const auto &[name, value] : row)
            if (!key || key->columns.contains(name, Qt::CaseInsensitive))
                where.append({name, value});
        auto n = db.count(t.name, where);
        if (!n)
            return fail(n.error());
        if (*n > 0)
            continue;
        auto r = db.insert(t.name, row);
        if (!r)
            return fail(r.error());
        ++inserted;
    }
    return inserted;
}

} // namespace

QString sqlType(Kind kind)
{
    switch (kind) {
    case Kind::Text:
        return QStringLiteral("TEXT COLLATE NOCASE");
    case Kind::Integer:
        return QStringLiteral("INTEGER");
    case Kind::Real:
        return QStringLiteral("REAL");
    case Kind::Date:
    case Kind::DateTime:
        return QStringLiteral("TEXT");
    }
    return QStringLiteral("TEXT");
}

const Index *TableDecl::uniqueKey() const
{
    for (const Index &ix : indexes)
        if (ix.unique)
            return &ix;
    return nullptr;
}

const Column *TableDecl::column(const QString &name) const
{
    for (const Column &c : columns)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

void Schema::add(TableDecl table)
{
    Q_ASSERT_X(!this->table(table.name, table.store), "Schema::add", qPrintable(table.name));
    tables_.append(std::move(table));
}

void Schema::addReferrer(const QString &table, Referrer referrer, Store store)
{
    for (TableDecl &t : tables_)
        if (t.store == store && t.name.compare(table, Qt::CaseInsensitive) == 0) {
            t.referrers.append(std::move(referrer));
            return;
        }
    Q_ASSERT_X(false, "Schema::addReferrer", qPrintable(table));
}

const TableDecl *Schema::table(const QString &name, Store store) const
{
    for (const TableDecl &t : tables_)
        if (t.store == store && t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

QList<const TableDecl *> Schema::tables(Store store) const
{
    QList<const TableDecl *> out;
    for (const TableDecl &t : tables_)
        if (t.store == store)
            out.append(&t);
    return out;
}

Result<UpgradeReport> bringUpToDate(const Database &db, const Schema &schema, Store store)
{
    UpgradeReport report;
    Transaction tx(db);
    if (!tx.ok())
        return fail(tx.error());
    const QStringList existing = db.tables();
    for (const TableDecl *t : schema.tables(store)) {
        if (!containsName(existing, t->name)) {
            QStringList defs;
            for (const Column &c : t->columns)
                defs << columnDef(c);
            auto r = db.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(quoted(t->name), defs.join(QStringLiteral(", "))));
            if (!r)
                return fail(r.error());
            report.createdTables << t->name;
        } else {
            const QStringList cols = db.columns(t->name);
            for (const Column &c : t->columns) {
                if (containsName(cols, c.name))
                    continue;
                auto r = db.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoted(t->name), columnDef(c)));
                if (!r)
                    return fail(r.error());
                report.addedColumns << t->name + QLatin1Char('.') + c.name;
            }
        }
        for (const Index &ix : t->indexes) {
            const QString sqlName = t->name + QLatin1Char('_') + ix.name;
            auto found = db.first(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ? COLLATE NOCASE"),
                                  {sqlName});
            if (!found)
                return fail(found.error());
            if (found->has_value())
                continue;
            auto r = db.exec(createIndexSql(*t, ix));
            if (!r)
                return fail(r.error());
            report.createdIndexes << sqlName;
        }
        auto rows = insertMissingRows(db, *t);
        if (!rows)
            return fail(rows.error());
        report.insertedRows += *rows;
    }
    auto c = tx.commit();
    if (!c)
        return fail(c.error());
    return report;
}

Status checkNotReferenced(const Database &db, const Schema &schema, const QString &table, const QVariantList &key)
{
    const TableDecl *t = schema.table(table);
    Q_ASSERT(t);
    for (const Referrer &ref : t->referrers) {
        if (!db.hasTable(ref.table))
            continue;
        Values where;
        for (int i = 0; i < ref.columns.size(); ++i)
            where.append({ref.columns[i], key.value(i)});
        auto n = db.count(ref.table, where);
        if (!n)
            return fail(n.error());
        if (*n > 0)
            return fail(ref.message);
    }
    return {};
}

} // namespace vesk::data
