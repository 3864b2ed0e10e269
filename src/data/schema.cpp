#include "data/schema.h"

namespace vesk::data {
namespace {

Result<QString> columnDef(const Column &c)
{
    auto name = quotaNome(c.name);
    if (!name)
        return name;
    return QString(*name + QLatin1Char(' ') + sqlType(c.kind) + (c.zero ? QStringLiteral(" DEFAULT 0") : QString()));
}

Result<QString> createTableSql(const TableDecl &t)
{
    auto table = quotaNome(t.name);
    if (!table)
        return table;
    QStringList defs;
    for (const Column &c : t.columns) {
        auto def = columnDef(c);
        if (!def)
            return def;
        defs << *def;
    }
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(*table, defs.join(QStringLiteral(", ")));
}

Result<QString> createIndexSql(const TableDecl &t, const Index &ix)
{
    QStringList cols;
    for (const QString &c : ix.columns) {
        auto col = quotaNome(c);
        if (!col)
            return col;
        cols << *col;
    }
    auto index = quotaNome(t.name + QLatin1Char('_') + ix.name);
    auto table = quotaNome(t.name);
    if (!index || !table)
        return index ? table : index;
    return QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 (%4)")
        .arg(ix.unique ? QStringLiteral("UNIQUE ") : QString(), *index, *table, cols.join(QLatin1Char(',')));
}

// Names compare without regard to case, as the engine does.
bool containsName(const QStringList &names, const QString &name) { return names.contains(name, Qt::CaseInsensitive); }

Result<int> insertMissingRows(const Database &db, const TableDecl &t)
{
    if (!t.startingRows)
        return 0;
    int inserted = 0;
    for (const Values &row : t.startingRows()) {
        auto r = insertIfMissing(db, t, row);
        if (!r)
            return r.failure();
        inserted += *r ? 1 : 0;
    }
    return inserted;
}

} // namespace

Result<bool> insertIfMissing(const Database &db, const TableDecl &t, const Values &row)
{
    const Index *key = t.uniqueKey();
    Values where;
    for (const auto &[name, value] : row)
        if (!key || key->columns.contains(name, Qt::CaseInsensitive))
            where.append({name, value});
    auto n = db.count(t.name, where);
    if (!n)
        return n.failure();
    if (*n > 0)
        return false;
    auto r = db.insert(t.name, row);
    if (!r)
        return r.failure();
    return true;
}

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
    // Callers nearly always spell a name as it was declared: it is found
    // by its hash, and only a name spelt otherwise (or a column added to a
    // copy) is looked for one column after the other (saves check every
    // field of every line).
    if (!indiceColonne_ || indiceColonne_->size() > columns.size()) {
        auto indice = std::make_shared<QHash<QString, qsizetype>>();
        indice->reserve(columns.size());
        for (qsizetype i = 0; i < columns.size(); ++i)
            indice->insert(columns.at(i).name, i);
        indiceColonne_ = std::move(indice);
    }
    if (auto i = indiceColonne_->constFind(name); i != indiceColonne_->cend())
        if (*i < columns.size() && columns.at(*i).name == name)
            return &columns.at(*i);
    for (const Column &c : columns)
        if (c.name == name)
            return &c;
    for (const Column &c : columns)
        if (c.name.size() == name.size() && c.name.compare(name, Qt::CaseInsensitive) == 0)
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

namespace {

// Creates the table, or adds the columns it lacks.
Status createOrExtend(const Database &db, const TableDecl &t, const QStringList &existing, UpgradeReport &report)
{
    if (!containsName(existing, t.name)) {
        auto sql = createTableSql(t);
        if (!sql)
            return sql.failure();
        if (auto r = db.exec(*sql); !r)
            return r.failure();
        report.createdTables << t.name;
        return {};
    }
    auto cols = db.columns(t.name);
    if (!cols)
        return cols.failure();
    auto table = quotaNome(t.name);
    if (!table)
        return table.failure();
    for (const Column &c : t.columns) {
        if (containsName(*cols, c.name))
            continue;
        auto def = columnDef(c);
        if (!def)
            return def.failure();
        if (auto r = db.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(*table, *def)); !r)
            return r.failure();
        report.addedColumns << t.name + QLatin1Char('.') + c.name;
    }
    return {};
}

Status createMissingIndexes(const Database &db, const TableDecl &t, UpgradeReport &report)
{
    for (const Index &ix : t.indexes) {
        const QString sqlName = t.name + QLatin1Char('_') + ix.name;
        auto found = db.first(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ? COLLATE NOCASE"),
                              {sqlName});
        if (!found)
            return found.failure();
        if (found->has_value())
            continue;
        auto sql = createIndexSql(t, ix);
        if (!sql)
            return sql.failure();
        if (auto r = db.exec(*sql); !r)
            return r.failure();
        report.createdIndexes << sqlName;
    }
    return {};
}

} // namespace

Result<UpgradeReport> bringUpToDate(const Database &db, const Schema &schema, Store store)
{
    UpgradeReport report;
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto existing = db.tables();
    if (!existing)
        return existing.failure();
    for (const TableDecl *t : schema.tables(store)) {
        if (auto r = createOrExtend(db, *t, *existing, report); !r)
            return r.failure();
        if (auto r = createMissingIndexes(db, *t, report); !r)
            return r.failure();
        auto rows = insertMissingRows(db, *t);
        if (!rows)
            return rows.failure();
        report.insertedRows += *rows;
    }
    if (auto c = tx.commit(); !c)
        return c.failure();
    return report;
}

namespace {

// The values of `ref.sourceColumns` in the row of `t` whose unique key is
// `key`, each cut to the declared width of the referring column it is
// compared with; none when there is no such row.
Result<std::optional<QVariantList>> referredValues(const Database &db, const Schema &schema, const TableDecl &t,
                                                   const Referrer &ref, const QVariantList &key)
{
    const Index *unique = t.uniqueKey();
    Q_ASSERT(unique && unique->columns.size() == key.size());
    QStringList where;
    for (const QString &c : unique->columns)
        where << QStringLiteral("\"%1\" = ?").arg(c);
    QStringList selected;
    for (const QString &c : ref.sourceColumns)
        selected << QStringLiteral("\"%1\"").arg(c);
    const QString sql = QStringLiteral("SELECT %1 FROM \"%2\" WHERE %3")
                            .arg(selected.join(QStringLiteral(", ")), t.name, where.join(QStringLiteral(" AND ")));
    auto row = db.first(sql, key);
    if (!row)
        return row.failure();
    if (!row->has_value())
        return std::optional<QVariantList>();
    const TableDecl *referring = schema.table(ref.table);
    QVariantList values;
    for (int i = 0; i < ref.sourceColumns.size(); ++i) {
        QVariant v = (*row)->value(i);
        const Column *c = referring ? referring->column(ref.columns.value(i)) : nullptr;
        if (c && c->kind == Kind::Text && c->width > 0)
            v = v.toString().left(c->width);
        values << v;
    }
    return std::optional<QVariantList>(values);
}

} // namespace

Status checkNotReferenced(const Database &db, const Schema &schema, const QString &table, const QVariantList &key)
{
    const TableDecl *t = schema.table(table);
    if (!t)
        return fail(QStringLiteral("Errore del programma: la tabella %1 non è dichiarata").arg(table));
    for (const Referrer &ref : t->referrers) {
        auto present = db.hasTable(ref.table);
        if (!present)
            return present.failure();
        if (!*present)
            continue;   // a table the database does not have refers to nothing
        QVariantList held = key;
        if (!ref.sourceColumns.isEmpty()) {
            auto values = referredValues(db, schema, *t, ref, key);
            if (!values)
                return values.failure();
            if (!*values)
                continue;   // no such row: nothing it is named by
            held = **values;
        }
        Values where;
        for (int i = 0; i < ref.columns.size(); ++i)
            where.append({ref.columns[i], held.value(i)});
        where += ref.condition;
        auto n = db.count(ref.table, where);
        if (!n)
            return n.failure();
        if (*n > 0)
            return fail(ref.message, Causa::Riferita);
    }
    return {};
}

Result<QString> declaredTableName(const Schema &schema, const QString &name, Store store)
{
    const TableDecl *t = schema.table(rtrim(name).trimmed(), store);
    if (!t)
        return fail(QStringLiteral("ATTENZIONE !!! La tabella \"%1\" non è una tabella del programma").arg(name));
    return t->name;
}

} // namespace vesk::data
