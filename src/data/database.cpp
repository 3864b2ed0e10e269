#include "data/database.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <sqlite3.h>

namespace vesk::data {

// One open SQLite file with its cache of prepared statements and the depth
// of the transaction under way.
class Connection {
public:
    Connection(sqlite3 *db, QString path) : db_(db), path_(std::move(path)) {}
    ~Connection()
    {
        for (sqlite3_stmt *s : std::as_const(cache_))
            sqlite3_finalize(s);
        sqlite3_close_v2(db_);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    sqlite3 *db() const { return db_; }
    const QString &path() const { return path_; }

    QString errorText(const QString &what = {}) const
    {
        QString msg = QString::fromUtf8(sqlite3_errmsg(db_));
        QString file = QFileInfo(path_).fileName();
        if (what.isEmpty())
            return QStringLiteral("Errore del database %1: %2").arg(file, msg);
        return QStringLiteral("Errore del database %1 (%2): %3").arg(file, what, msg);
    }

    // A cached statement, reset and with its bindings cleared.
    Result<sqlite3_stmt *> cached(const QString &sql)
    {
        auto it = cache_.constFind(sql);
        if (it != cache_.constEnd()) {
            sqlite3_reset(*it);
            sqlite3_clear_bindings(*it);
            return *it;
        }
        sqlite3_stmt *stmt = nullptr;
        QByteArray utf8 = sql.toUtf8();
        if (sqlite3_prepare_v2(db_, utf8.constData(), int(utf8.size()), &stmt, nullptr) != SQLITE_OK)
            return fail(errorText(sql));
        if (cache_.size() > 200) {
            for (sqlite3_stmt *s : std::as_const(cache_))
                sqlite3_finalize(s);
            cache_.clear();
        }
        cache_.insert(sql, stmt);
        return stmt;
    }

    int depth = 0;

private:
    sqlite3 *db_;
    QString path_;
    QHash<QString, sqlite3_stmt *> cache_;
};

namespace {

QHash<QString, std::shared_ptr<Connection>> &connectionCache()
{
    static QHash<QString, std::shared_ptr<Connection>> cache;
    return cache;
}

QString cacheKey(const QString &path)
{
    QFileInfo fi(path);
    QString canonical = fi.canonicalFilePath();
    return canonical.isEmpty() ? fi.absoluteFilePath() : canonical;
}

void bindValue(sqlite3_stmt *stmt, int i, const QVariant &v)
{
    if (!v.isValid() || v.isNull()) {
        sqlite3_bind_null(stmt, i);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        sqlite3_bind_int64(stmt, i, v.toLongLong());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(stmt, i, v.toDouble());
        return;
    case QMetaType::QDate: {
        QByteArray t = v.toDate().toString(Qt::ISODate).toUtf8();
        sqlite3_bind_text(stmt, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        return;
    }
    case QMetaType::QDateTime: {
        QByteArray t = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
        sqlite3_bind_text(stmt, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        return;
    }
    case QMetaType::QByteArray: {
        QByteArray b = v.toByteArray();
        sqlite3_bind_blob(stmt, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        return;
    }
    default: {
        QByteArray t = rtrim(v.toString()).toUtf8();
        sqlite3_bind_text(stmt, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        return;
    }
    }
}

QVariant readColumn(sqlite3_stmt *stmt, int i)
{
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, i));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, i)),
                                          sqlite3_column_bytes(stmt, i)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, i)),
                                   sqlite3_column_bytes(stmt, i)));
    default:
        return QVariant();
    }
}

std::shared_ptr<const QStringList> columnNames(sqlite3_stmt *stmt)
{
    auto names = std::make_shared<QStringList>();
    int n = sqlite3_column_count(stmt);
    names->reserve(n);
    for (int i = 0; i < n; ++i)
        names->append(QString::fromUtf8(sqlite3_column_name(stmt, i)));
    return names;
}

void bindList(sqlite3_stmt *stmt, const QVariantList &params)
{
    for (int i = 0; i < params.size(); ++i)
        bindValue(stmt, i + 1, params[i]);
}

QString whereClause(const Values &where, QVariantList &params)
{
    if (where.isEmpty())
        return {};
    QStringList parts;
    for (const auto &[name, value] : where) {
        if (!value.isValid() || value.isNull()) {
            parts << QStringLiteral("\"%1\" IS NULL").arg(name);
        } else {
            parts << QStringLiteral("\"%1\" = ?").arg(name);
            params << value;
        }
    }
    return QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
}

} // namespace

QString rtrim(const QString &s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return n == s.size() ? s : s.left(n);
}

QString likePattern(const QString &jet)
{
    QString out;
    out.reserve(jet.size() + 4);
    for (QChar c : rtrim(jet)) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\') + QString(c);
        else if (c == QLatin1Char('*'))
            out += QLatin1Char('%');
        else if (c == QLatin1Char('?'))
            out += QLatin1Char('_');
        else
            out += c;
    }
    return out;
}

// ---- Row ----------------------------------------------------------------

const QStringList &Row::names() const
{
    static const QStringList empty;
    return names_ ? *names_ : empty;
}

bool Row::has(const QString &name) const
{
    return names().contains(name, Qt::CaseInsensitive);
}

QVariant Row::value(const QString &name) const
{
    const QStringList &n = names();
    for (int i = 0; i < n.size(); ++i)
        if (n[i].compare(name, Qt::CaseInsensitive) == 0)
            return values_.value(i);
    Q_ASSERT_X(false, "Row::value", qPrintable(name));
    return {};
}

// ---- Statement ----------------------------------------------------------

Statement::Statement(std::shared_ptr<Connection> conn, sqlite3_stmt *stmt, QString sql)
    : conn_(std::move(conn)), stmt_(stmt), sql_(std::move(sql))
{
}

Statement::Statement(Statement &&o) noexcept
    : conn_(std::move(o.conn_)), stmt_(std::exchange(o.stmt_, nullptr)), sql_(std::move(o.sql_)),
      names_(std::move(o.names_))
{
}

Statement &Statement::operator=(Statement &&o) noexcept
{
    if (this != &o) {
        if (stmt_)
            sqlite3_finalize(stmt_);
        conn_ = std::move(o.conn_);
        stmt_ = std::exchange(o.stmt_, nullptr);
        sql_ = std::move(o.sql_);
        names_ = std::move(o.names_);
    }
    return *this;
}

Statement::~Statement()
{
    if (stmt_)
        sqlite3_finalize(stmt_);
}

void Statement::bind(int index, const QVariant &value) { bindValue(stmt_, index, value); }
void Statement::bindAll(const QVariantList &values) { bindList(stmt_, values); }

Result<bool> Statement::step()
{
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    QString err = conn_->errorText(sql_);
    sqlite3_reset(stmt_);
    return fail(err);
}

void Statement::reset()
{
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

int Statement::columnCount() const { return sqlite3_column_count(stmt_); }
QString Statement::columnName(int i) const { return QString::fromUtf8(sqlite3_column_name(stmt_, i)); }

int Statement::columnIndex(const QString &name) const
{
    if (!names_)
        names_ = columnNames(stmt_);
    for (int i = 0; i < names_->size(); ++i)
        if ((*names_)[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant Statement::column(int i) const { return readColumn(stmt_, i); }

Row Statement::row() const
{
    if (!names_)
        names_ = columnNames(stmt_);
    QVariantList values;
    values.reserve(names_->size());
    for (int i = 0; i < names_->size(); ++i)
        values.append(readColumn(stmt_, i));
    return Row(names_, std::move(values));
}

// ---- Database -----------------------------------------------------------

Result<Database> Database::openImpl(const QString &path, OpenMode mode, bool cached)
{
    const QString key = cacheKey(path);
    if (cached) {
        auto it = connectionCache().constFind(key);
        if (it != connectionCache().constEnd())
            return Database(*it);
    }
    QFileInfo fi(path);
    const QString shown = QDir::toNativeSeparators(path);
    if (mode != OpenMode::Create && !fi.isFile())
        return fail(QStringLiteral("Il file %1 non esiste.").arg(shown));
    if (mode == OpenMode::Existing && fi.exists() && !(fi.permissions() & QFileDevice::WriteOwner))
        return fail(QStringLiteral("Il file %1 è in sola lettura.").arg(shown));

    int flags = mode == OpenMode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (mode == OpenMode::Create)
        flags |= SQLITE_OPEN_CREATE;
    sqlite3 *db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
        sqlite3_close_v2(db);
        return fail(QStringLiteral("Impossibile aprire il file %1: %2").arg(shown, msg));
    }
    auto conn = std::make_shared<Connection>(db, fi.absoluteFilePath());
    sqlite3_busy_timeout(db, 5000);
    sqlite3_extended_result_codes(db, 1);
    // Reading the schema tells a database from any other file.
    rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        return fail(QStringLiteral("Il file %1 non è un database valido.").arg(shown));
    if (mode == OpenMode::Existing && sqlite3_db_readonly(db, "main") == 1)
        return fail(QStringLiteral("Il file %1 è in sola lettura.").arg(shown));
    if (cached)
        connectionCache().insert(key, conn);
    return Database(conn);
}

Result<Database> Database::open(const QString &path, OpenMode mode) { return openImpl(path, mode, true); }
Result<Database> Database::openSeparate(const QString &path, OpenMode mode) { return openImpl(path, mode, false); }

void Database::closeAll() { connectionCache().clear(); }
void Database::close(const QString &path) { connectionCache().remove(cacheKey(path)); }

QString Database::path() const { return conn_ ? conn_->path() : QString(); }
sqlite3 *Database::handle() const { return conn_ ? conn_->db() : nullptr; }
bool Database::inTransaction() const { return conn_ && conn_->depth > 0; }

Result<Rows> Database::query(const QString &sql, const QVariantList &params) const
{
    auto stmt = conn_->cached(sql);
    if (!stmt)
        return fail(stmt.error());
    sqlite3_stmt *s = *stmt;
    bindList(s, params);
    Rows rows;
    std::shared_ptr<const QStringList> names;
    for (;;) {
        int rc = sqlite3_step(s);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW) {
            QString err = conn_->errorText(sql);
            sqlite3_reset(s);
            return fail(err);
        }
        if (!names)
            names = columnNames(s);
        QVariantList values;
        values.reserve(names->size());
        for (int i = 0; i < names->size(); ++i)
            values.append(readColumn(s, i));
        rows.append(Row(names, std::move(values)));
    }
    sqlite3_reset(s);
    return rows;
}

Result<std::optional<Row>> Database::first(const QString &sql, const QVariantList &params) const
{
    auto stmt = conn_->cached(sql);
    if (!stmt)
        return fail(stmt.error());
    sqlite3_stmt *s = *stmt;
    bindList(s, params);
    int rc = sqlite3_step(s);
    std::optional<Row> row;
    if (rc == SQLITE_ROW) {
        auto names = columnNames(s);
        QVariantList values;
        for (int i = 0; i < names->size(); ++i)
            values.append(readColumn(s, i));
        row = Row(names, std::move(values));
    } else if (rc != SQLITE_DONE) {
        QString err = conn_->errorText(sql);
        sqlite3_reset(s);
        return fail(err);
    }
    sqlite3_reset(s);
    return row;
}

Result<qint64> Database::exec(const QString &sql, const QVariantList &params) const
{
    auto stmt = conn_->cached(sql);
    if (!stmt)
        return fail(stmt.error());
    sqlite3_stmt *s = *stmt;
    bindList(s, params);
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        QString err = conn_->errorText(sql);
        sqlite3_reset(s);
        return fail(err);
    }
    sqlite3_reset(s);
    return qint64(sqlite3_changes64(conn_->db()));
}

Status Database::script(const QString &sql) const
{
    char *err = nullptr;
    if (sqlite3_exec(conn_->db(), sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        QString msg = conn_->errorText(sql);
        sqlite3_free(err);
        return fail(msg);
    }
    return {};
}

Result<Statement> Database::prepare(const QString &sql) const
{
    sqlite3_stmt *stmt = nullptr;
    QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(conn_->db(), utf8.constData(), int(utf8.size()), &stmt, nullptr) != SQLITE_OK)
        return fail(conn_->errorText(sql));
    return Statement(conn_, stmt, sql);
}

Result<qint64> Database::insert(const QString &table, const Values &values) const
{
    QStringList names, marks;
    QVariantList params;
    for (const auto &[name, value] : values) {
        names << QLatin1Char('"') + name + QLatin1Char('"');
        marks << QStringLiteral("?");
        params << value;
    }
    QString sql = QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                      .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    auto r = exec(sql, params);
    if (!r)
        return fail(r.error());
    return qint64(sqlite3_last_insert_rowid(conn_->db()));
}

Result<qint64> Database::update(const QString &table, const Values &set, const Values &where) const
{
    QStringList parts;
    QVariantList params;
    for (const auto &[name, value] : set) {
        parts << QStringLiteral("\"%1\" = ?").arg(name);
        params << value;
    }
    QString sql = QStringLiteral("UPDATE \"%1\" SET %2").arg(table, parts.join(QLatin1Char(',')));
    sql += whereClause(where, params);
    return exec(sql, params);
}

Result<qint64> Database::remove(const QString &table, const Values &where) const
{
    QVariantList params;
    QString sql = QStringLiteral("DELETE FROM \"%1\"").arg(table) + whereClause(where, params);
    return exec(sql, params);
}

Result<qint64> Database::count(const QString &table, const Values &where) const
{
    QVariantList params;
    QString sql = QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table) + whereClause(where, params);
    auto r = first(sql, params);
    if (!r)
        return fail(r.error());
    return (*r)->value(0).toLongLong();
}

QStringList Database::tables() const
{
    QStringList out;
    auto rows = query(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name"));
    if (rows)
        for (const Row &r : *rows)
            out << r.value(0).toString();
    return out;
}

QStringList Database::columns(const QString &table) const
{
    QStringList out;
    auto rows = query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
    if (rows)
        for (const Row &r : *rows)
            out << r.value(0).toString();
    return out;
}

bool Database::hasTable(const QString &table) const
{
    auto r = first(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                   {table});
    return r && r->has_value();
}

// ---- Transaction --------------------------------------------------------

Transaction::Transaction(const Database &db, Kind kind) : conn_(db.conn_)
{
    depth_ = conn_->depth + 1;
    QByteArray sql = depth_ == 1 ? (kind == Write ? QByteArrayLiteral("BEGIN IMMEDIATE") : QByteArrayLiteral("BEGIN"))
                                 : QByteArrayLiteral("SAVEPOINT vesk_") + QByteArray::number(depth_);
    if (sqlite3_exec(conn_->db(), sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        error_ = conn_->errorText();
        return;
    }
    conn_->depth = depth_;
    started_ = true;
}

Transaction::~Transaction()
{
    if (started_ && !done_)
        rollback();
}

Status Transaction::commit()
{
    if (!started_)
        return fail(error_);
    if (done_)
        return {};
    Q_ASSERT(conn_->depth == depth_);
    QByteArray sql = depth_ == 1 ? QByteArrayLiteral("COMMIT") : QByteArrayLiteral("RELEASE vesk_") + QByteArray::number(depth_);
    if (sqlite3_exec(conn_->db(), sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        QString err = conn_->errorText();
        rollback();
        return fail(err);
    }
    done_ = true;
    conn_->depth = depth_ - 1;
    return {};
}

void Transaction::rollback()
{
    if (!started_ || done_)
        return;
    Q_ASSERT(conn_->depth == depth_);
    if (depth_ == 1) {
        sqlite3_exec(conn_->db(), "ROLLBACK", nullptr, nullptr, nullptr);
    } else {
        QByteArray n = QByteArray::number(depth_);
        QByteArray sql = "ROLLBACK TO vesk_" + n + "; RELEASE vesk_" + n;
        sqlite3_exec(conn_->db(), sql.constData(), nullptr, nullptr, nullptr);
    }
    done_ = true;
    conn_->depth = depth_ - 1;
}

} // namespace vesk::data
