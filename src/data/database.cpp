#include "data/database.h"

#include "data/collation.h"
#include "data/guasti.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QStringEncoder>
#include <QVarLengthArray>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QUuid>
#include <cmath>
#include <cstring>
#include <map>
#include <sqlite3.h>
#include <algorithm>
#include <memory>
#include <array>
#include <atomic>
#include <mutex>
#include <vector>
#if defined(__linux__)
#include <sys/vfs.h>
#endif

namespace vesk::data {

// One open SQLite file with its cache of prepared statements and the depth
// of the transaction under way.
class Connection {
public:
    Connection(sqlite3 *db, QString path) : db_(db), path_(std::move(path)) {}
    ~Connection()
    {
        esciDallaCoda();
        for (const Preparata &p : std::as_const(cache_))
            sqlite3_finalize(p.stmt);
        for (sqlite3_stmt *st : std::as_const(controlli_))
            sqlite3_finalize(st);
        sqlite3_close_v2(db_);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    sqlite3 *db() const { return db_; }
    const QString &path() const { return path_; }

    // The failure of the last call that returned `rc`: the user's text and
    // its cause, the engine's own text in the technical log.  `operazione`
    // replaces the one the statement implies.
    Failure failure(int rc, const QString &sql, const QString &operazione = {}) const
    {
        return guasto(rc, path_, sql, QString::fromUtf8(sqlite3_errmsg(db_)), operazione);
    }

    // A cached statement, reset and with its bindings cleared.  The cache
    // keeps the statements used most recently: a run that goes through
    // more statements than it holds (a batch of documents touches many
    // tables) drops only the oldest quarter when it is full, so the
    // statements of the batch's own loop stay prepared.
    Result<sqlite3_stmt *> cached(const QString &sql)
    {
        // A loop runs one statement over and over, usually from the same
        // text (a literal, a string kept by the caller): that one is found
        // without hashing the text.  It is the one used last, so the order
        // of use the cache keeps is already right.
        if (ultima_ && sql.size() == ultimaSql_.size() && sql.constData() == ultimaSql_.constData()) {
            sqlite3_reset(ultima_);
            sqlite3_clear_bindings(ultima_);
            return ultima_;
        }
        auto it = cache_.find(sql);
        if (it != cache_.end()) {
            it->uso = ++usi_;
            sqlite3_reset(it->stmt);
            sqlite3_clear_bindings(it->stmt);
            ricordaUltima(it.key(), it->stmt);
            return it->stmt;
        }
        sqlite3_stmt *stmt = nullptr;
        QByteArray utf8 = sql.toUtf8();
        const int rc = sqlite3_prepare_v2(db_, utf8.constData(), int(utf8.size()), &stmt, nullptr);
        if (rc != SQLITE_OK)
            return failure(rc, sql);
        if (cache_.size() >= MassimoPreparate)
            scartaVecchie();
        cache_.insert(sql, {stmt, ++usi_});
        ricordaUltima(sql, stmt);
        return stmt;
    }

    // The column names of a cached statement, read once and shared by the
    // rows it gives; read again when the engine prepared it anew (a table
    // it reads changed).
    std::shared_ptr<const QStringList> nomi(sqlite3_stmt *stmt)
    {
        const int volte = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_REPREPARE, 0);
        auto it = nomi_.find(stmt);
        if (it != nomi_.end() && it->volte == volte)
            return it->nomi;
        auto nomi = std::make_shared<QStringList>();
        const int n = sqlite3_column_count(stmt);
        nomi->reserve(n);
        for (int i = 0; i < n; ++i)
            nomi->append(QString::fromUtf8(sqlite3_column_name(stmt, i)));
        nomi_.insert(stmt, {volte, nomi});
        return nomi;
    }

    // Runs a statement that opens or closes a transaction or a savepoint
    // ("BEGIN IMMEDIATE", "SAVEPOINT vesk_2", "RELEASE vesk_2", "COMMIT"):
    // a save opens several for every line it writes, so each is prepared
    // once and kept, apart from the statements' cache.  The engine's code
    // comes back, SQLITE_OK when it ran.
    int controllo(const QByteArray &sql)
    {
        auto it = controlli_.find(sql);
        if (it == controlli_.end()) {
            sqlite3_stmt *st = nullptr;
            const int rc = sqlite3_prepare_v2(db_, sql.constData(), int(sql.size()), &st, nullptr);
            if (rc != SQLITE_OK)
                return rc;
            it = controlli_.insert(sql, st);
        }
        const int rc = sqlite3_step(*it);
        sqlite3_reset(*it);
        return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
    }

    int depth = 0;
    // The depth of a transaction opened whole (Transaction::Intera): the
    // ones opened inside it join it instead of opening savepoints, and one
    // of them ending without a commit dooms it (0: none open).
    int intera = 0;
    bool condannata = false;
    // How long a statement waits for another connection's lock, and since
    // when this one is waiting.
    int attesaMassima = 5000;
    QElapsedTimer attesa;

    // The queue of writers waiting for the lock: a folder beside the file
    // ("<file>-coda") with one mark per waiting connection, of any process
    // or desktop.  A batch that commits document after document lets every
    // marked connection in before its next document (cediIlPasso).  Each
    // waiter has a mark of its own, so one that gets in never takes away
    // the mark of another still waiting; a waiter renews its mark while it
    // waits, so a mark left by a program that stopped is known by its age.
    QString cartellaCoda() const { return path_ + QStringLiteral("-coda"); }
    const QString &segnoCoda()
    {
        if (segno_.isEmpty())
            segno_ = cartellaCoda() + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::Id128);
        return segno_;
    }
    bool inCoda = false;
    void mettitiInCoda()
    {
        if (inCoda && rinnovo_.elapsed() < RinnovoSegno && QFile::exists(segnoCoda()))
            return;
        // Another connection leaving may remove the empty folder between
        // the two steps: the mark is made again on the next try.
        QDir().mkdir(cartellaCoda());
        QFile segno(segnoCoda());
        if (segno.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            segno.write("1");
            inCoda = true;
            rinnovo_.start();
        }
    }
    void esciDallaCoda()
    {
        if (!inCoda)
            return;
        QFile::remove(segnoCoda());
        // Fails while other marks are there, which is what is wanted.
        QDir().rmdir(cartellaCoda());
        inCoda = false;
    }
    // How often a waiting connection renews its mark, and the age past
    // which a mark is taken for one left behind.
    static constexpr int RinnovoSegno = 1000;
    static constexpr int SegnoAbbandonato = 30000;

    // The texts of the row `insert` writes, bound from here (each insert
    // binds all its values again before its statement runs).
    std::vector<char> testiInserimento;

    // The tables written since the last announcement.
    QSet<QString> scritte;
    // Notes a row written in `tabella`.  A batch writes row after row of
    // one table: the name the set was given last is not looked up again
    // (the set is only ever emptied whole, so that name is in it while it
    // is not empty).
    void segnaScritta(const char *tabella)
    {
        if (!scritte.isEmpty() && ultimaScritta_ == tabella)
            return;
        ultimaScritta_ = tabella;
        scritte.insert(QString::fromUtf8(tabella));
    }

    // After a write outside any transaction, or the commit of the
    // outermost one: the tables written are announced; a rollback
    // forgets them.
    void annuncia()
    {
        if (depth != 0 || scritte.isEmpty())
            return;
        QStringList tabelle(scritte.begin(), scritte.end());
        scritte.clear();
        annunciaModifiche(path_, tabelle);
    }

    // One shape of INSERT: a table and the fields written, in their order.
    struct Inserimento {
        QString tabella;
        QStringList campi;
        QString sql;
        // Its prepared statement, while the cache keeps it (forgotten when
        // the cache lets statements go).
        sqlite3_stmt *stmt = nullptr;
    };

    // The statement of an INSERT into `tabella` of the fields `valori`
    // names, in their order, ready for its values; its text is built and
    // its names checked the first time that shape is asked for.  A batch
    // inserts row after row of a few shapes (a header, its lines): the
    // shapes used last are found by comparing their names, the others by a
    // hash of the names, and each keeps its statement, so neither the text
    // nor the names are built, quoted or hashed again.
    Result<std::pair<sqlite3_stmt *, const QString *>> inserimento(const QString &tabella, const Values &valori)
    {
        const auto uguali = [](const QString &a, const QString &b) {
            return a.size() == b.size() && (a.constData() == b.constData() || a == b);
        };
        const auto stessi = [&](const Inserimento &x) {
            if (x.campi.size() != valori.size() || !uguali(x.tabella, tabella))
                return false;
            for (qsizetype i = 0; i < valori.size(); ++i)
                if (!uguali(x.campi.at(i), valori.at(i).first))
                    return false;
            return true;
        };
        Inserimento *forma = nullptr;
        for (Inserimento *r : recenti_)
            if (r && stessi(*r)) {
                forma = r;
                break;
            }
        if (!forma) {
            size_t h = qHash(tabella);
            for (const auto &campo : valori)
                h = h * 31 + qHash(campo.first);
            for (auto it = inserimenti_.constFind(h); it != inserimenti_.cend() && it.key() == h; ++it)
                if (stessi(**it)) {
                    forma = *it;
                    break;
                }
            if (!forma) {
                auto nuova = nuovoInserimento(tabella, valori);
                if (!nuova)
                    return nuova.failure();
                // Shapes are few (each table's callers write a handful); a
                // program that made ever new ones would only rebuild them.
                if (forme_.size() >= size_t(MassimoPreparate)) {
                    inserimenti_.clear();
                    forme_.clear();
                    recenti_.fill(nullptr);
                }
                forme_.push_back(std::make_unique<Inserimento>(std::move(*nuova)));
                forma = forme_.back().get();
                inserimenti_.insert(h, forma);
            }
            std::move_backward(recenti_.begin(), recenti_.end() - 1, recenti_.end());
            recenti_[0] = forma;
        }
        if (forma->stmt) {
            sqlite3_reset(forma->stmt);
            return std::pair<sqlite3_stmt *, const QString *>{forma->stmt, &forma->sql};
        }
        auto stmt = cached(forma->sql);
        if (!stmt)
            return stmt.failure();
        forma->stmt = *stmt;
        return std::pair<sqlite3_stmt *, const QString *>{forma->stmt, &forma->sql};
    }

private:
    sqlite3 *db_;
    QString path_;
    Result<Inserimento> nuovoInserimento(const QString &tabella, const Values &valori) const
    {
        auto quotata = quotaNome(tabella);
        if (!quotata)
            return quotata.failure();
        Inserimento nuovo{tabella, {}, {}, nullptr};
        nuovo.campi.reserve(valori.size());
        QString nomi, segni;
        for (const auto &campo : valori) {
            auto q = quotaNome(campo.first);
            if (!q)
                return q.failure();
            if (!nomi.isEmpty()) {
                nomi += QLatin1Char(',');
                segni += QLatin1Char(',');
            }
            nomi += *q;
            segni += QLatin1Char('?');
            nuovo.campi.append(campo.first);
        }
        nuovo.sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(*quotata, nomi, segni);
        return nuovo;
    }
    std::vector<std::unique_ptr<Inserimento>> forme_;
    QMultiHash<size_t, Inserimento *> inserimenti_;
    std::array<Inserimento *, 4> recenti_{};
    struct Preparata {
        sqlite3_stmt *stmt = nullptr;
        quint64 uso = 0;            // when it was last asked for
    };
    static constexpr qsizetype MassimoPreparate = 400;
    QHash<QByteArray, sqlite3_stmt *> controlli_;
    // The statement given last and the text it was asked for with (the
    // caller's own string, so that the same string is known by its data).
    void ricordaUltima(const QString &sql, sqlite3_stmt *stmt)
    {
        ultimaSql_ = sql;
        ultima_ = stmt;
    }
    // Finalizes the quarter of the cache used longest ago.
    void scartaVecchie()
    {
        ultima_ = nullptr;
        ultimaSql_.clear();
        for (const auto &forma : forme_)
            forma->stmt = nullptr;
        std::vector<quint64> usi;
        usi.reserve(size_t(cache_.size()));
        for (const Preparata &p : std::as_const(cache_))
            usi.push_back(p.uso);
        auto soglia = usi.begin() + qsizetype(usi.size()) / 4;
        std::nth_element(usi.begin(), soglia, usi.end());
        const quint64 limite = *soglia;
        for (auto it = cache_.begin(); it != cache_.end();) {
            if (it->uso <= limite) {
                nomi_.remove(it->stmt);
                sqlite3_finalize(it->stmt);
                it = cache_.erase(it);
            } else {
                ++it;
            }
        }
    }
    QHash<QString, Preparata> cache_;
    struct Nomi {
        int volte = 0;              // the engine's re-preparations when read
        std::shared_ptr<const QStringList> nomi;
    };
    QHash<sqlite3_stmt *, Nomi> nomi_;
    quint64 usi_ = 0;
    sqlite3_stmt *ultima_ = nullptr;
    QString ultimaSql_;
    QString segno_;
    QElapsedTimer rinnovo_;
    QByteArray ultimaScritta_;
};

namespace {

// Another connection holds the lock: wait a millisecond at a time (so the
// lock is taken as soon as it is free, not at the end of a longer sleep),
// with the mark that someone is queued, up to the connection's wait.
int aspettaTurno(void *conn, int tentativi)
{
    auto *c = static_cast<Connection *>(conn);
    if (tentativi == 0)
        c->attesa.start();
    if (c->attesa.elapsed() >= c->attesaMassima) {
        c->esciDallaCoda();
        return 0;
    }
    c->mettitiInCoda();
    sqlite3_sleep(1);
    return 1;
}

// Every row inserted, changed or deleted names its table here.
void segnaScrittura(void *conn, int, const char *, const char *tabella, sqlite3_int64)
{
    static_cast<Connection *>(conn)->segnaScritta(tabella);
}

struct Osservatori {
    int prossimo = 1;
    std::map<int, OsservatoreModifiche> tutti;
};

Osservatori &osservatori()
{
    static Osservatori o;
    return o;
}

} // namespace

int osservaModifiche(OsservatoreModifiche o)
{
    Osservatori &t = osservatori();
    const int id = t.prossimo++;
    t.tutti.emplace(id, std::move(o));
    return id;
}

void smettiDiOsservare(int id) { osservatori().tutti.erase(id); }

void annunciaModifiche(const QString &percorso, const QStringList &tabelle)
{
    // A copy: an observer may stop observing while it is told.
    const auto tutti = osservatori().tutti;
    for (const auto &[id, o] : tutti)
        o(percorso, tabelle);
}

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

// The text is encoded on the stack when it is short, as codes and names
// are: the engine copies it anyway.
// UTF-16 to UTF-8 at `out`, which has room for three bytes per unit of
// `testo`; the end of what was written comes back.  A surrogate without
// its pair becomes '?', as in the framework's own conversion.  Written
// out here because every text bound goes through it, and the framework's
// encoder costs more to set up and take down than a short text costs to
// convert.
char *codificaUtf8(QStringView testo, char *out)
{
    const char16_t *p = testo.utf16();
    const char16_t *const fine = p + testo.size();
    while (p < fine) {
        char32_t c = *p++;
        if (c < 0x80) {
            *out++ = char(c);
        } else if (c < 0x800) {
            *out++ = char(0xC0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && p < fine && QChar::isLowSurrogate(*p)) {
            c = QChar::surrogateToUcs4(char16_t(c), *p++);
            *out++ = char(0xF0 | (c >> 18));
            *out++ = char(0x80 | ((c >> 12) & 0x3F));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        } else if (QChar::isSurrogate(c)) {
            *out++ = '?';
        } else {
            *out++ = char(0xE0 | (c >> 12));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

void bindText(sqlite3_stmt *stmt, int i, QStringView text)
{
    QVarLengthArray<char, 256> buffer(3 * text.size());
    const char *fine = codificaUtf8(text, buffer.data());
    sqlite3_bind_text(stmt, i, buffer.data(), int(fine - buffer.data()), SQLITE_TRANSIENT);
}

// Binds one value.  A type the layer does not know is refused rather than
// written as an empty text or NULL.
Status bindValue(sqlite3_stmt *stmt, int i, const QVariant &v)
{
    // Texts, most of what is written, are bound from the variant's own
    // string, its trailing blanks left out, without a copy.
    if (v.typeId() == QMetaType::QString) {
        const QString &testo = *static_cast<const QString *>(v.constData());
        qsizetype n = testo.size();
        while (n > 0 && testo.at(n - 1) == QLatin1Char(' '))
            --n;
        bindText(stmt, i, QStringView(testo).left(n));
        return {};
    }
    if (!v.isValid() || v.isNull()) {
        sqlite3_bind_null(stmt, i);
        return {};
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
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        sqlite3_bind_int64(stmt, i, v.toLongLong());
        return {};
    case QMetaType::Double:
    case QMetaType::Float:
        // SQLite would store NaN as NULL: a number that is none is refused.
        if (!std::isfinite(v.toDouble()))
            return fail(QStringLiteral("Errore del database: numero non valido (parametro %1)").arg(i));
        sqlite3_bind_double(stmt, i, v.toDouble());
        return {};
    case QMetaType::QDate:
        bindText(stmt, i, v.toDate().toString(Qt::ISODate));
        return {};
    case QMetaType::QDateTime:
        bindText(stmt, i, v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        return {};
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        sqlite3_bind_blob(stmt, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        return {};
    }
    case QMetaType::QString:
    case QMetaType::QChar:
        bindText(stmt, i, rtrim(v.toString()));
        return {};
    default:
        break;
    }
    if (v.metaType() == QMetaType::fromType<Decimal>()) {
        const Decimal d = v.value<Decimal>();
        if (!d.isValid())
            return fail(QStringLiteral("Errore del database: importo fuori dall'intervallo ammesso (parametro %1)").arg(i));
        sqlite3_bind_double(stmt, i, d.toDouble());
        return {};
    }
    return fail(QStringLiteral("Errore del database: valore di tipo %1 non ammesso (parametro %2)")
                    .arg(QString::fromLatin1(v.typeName()))
                    .arg(i));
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

// A text equal to the one in the same column of the row above shares its
// string: the codes, units and VAT rates repeated down a long read then
// cost neither a conversion nor their own memory.  The bytes of the text
// above are kept in a buffer reused row after row.
class TestoSopra {
public:
    QVariant leggi(sqlite3_stmt *stmt, int i, const Row *rigaSopra, int colonnaSopra)
    {
        if (sqlite3_column_type(stmt, i) != SQLITE_TEXT) {
            valido_ = false;
            return readColumn(stmt, i);
        }
        const char *testo = reinterpret_cast<const char *>(sqlite3_column_text(stmt, i));
        const int n = sqlite3_column_bytes(stmt, i);
        if (valido_ && rigaSopra && byte_.size() == n && std::memcmp(byte_.constData(), testo, size_t(n)) == 0)
            return rigaSopra->value(colonnaSopra);
        byte_.resize(n);
        std::memcpy(byte_.data(), testo, size_t(n));
        valido_ = true;
        return QVariant(QString::fromUtf8(testo, n));
    }

private:
    QByteArray byte_;
    bool valido_ = false;
};

std::shared_ptr<const QStringList> columnNames(sqlite3_stmt *stmt)
{
    auto names = std::make_shared<QStringList>();
    int n = sqlite3_column_count(stmt);
    names->reserve(n);
    for (int i = 0; i < n; ++i)
        names->append(QString::fromUtf8(sqlite3_column_name(stmt, i)));
    return names;
}

Status bindList(sqlite3_stmt *stmt, const QVariantList &params)
{
    for (int i = 0; i < params.size(); ++i)
        if (auto b = bindValue(stmt, i + 1, params[i]); !b)
            return b;
    return {};
}

Result<QString> whereClause(const Values &where, QVariantList &params)
{
    if (where.isEmpty())
        return QString();
    QStringList parts;
    for (const auto &[name, value] : where) {
        auto quoted = quotaNome(name);
        if (!quoted)
            return quoted;
        if (!value.isValid() || value.isNull()) {
            parts << *quoted + QStringLiteral(" IS NULL");
        } else {
            parts << *quoted + QStringLiteral(" = ?");
            params << value;
        }
    }
    return QString(QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND ")));
}

} // namespace

// ---- Row ----------------------------------------------------------------

const QStringList &Row::names() const
{
    static const QStringList empty;
    return names_ ? *names_ : empty;
}

bool Row::has(const QString &name) const
{
    const QStringList &n = names();
    return std::any_of(n.cbegin(), n.cend(), [&](const QString &x) { return stessoNome(x, name); });
}

QVariant Row::value(const QString &name) const
{
    const QStringList &n = names();
    for (int i = 0; i < n.size(); ++i)
        if (stessoNome(n[i], name))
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

void Statement::bind(int index, const QVariant &value)
{
    if (auto b = bindValue(stmt_, index, value); !b && bindError_.isEmpty())
        bindError_ = b.error();
}

void Statement::bindAll(const QVariantList &values)
{
    if (auto b = bindList(stmt_, values); !b && bindError_.isEmpty())
        bindError_ = b.error();
}

Result<bool> Statement::step()
{
    if (!bindError_.isEmpty())
        return fail(bindError_);
    int rc = sqlite3_step(stmt_);
    conn_->esciDallaCoda();
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    Failure err = conn_->failure(rc, sql_);
    sqlite3_reset(stmt_);
    return err;
}

void Statement::reset()
{
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    bindError_.clear();
}

void Statement::riavvia() { sqlite3_reset(stmt_); }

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

namespace {

// Every fault while a file is opened is told as a failure to open it.
const QString Aprire = QStringLiteral("aprire");

// The collation the indexes of the file were built with.
Result<int> builtCollation(const Connection &conn)
{
    sqlite3_stmt *stmt = nullptr;
    int rc = sqlite3_prepare_v2(conn.db(), "PRAGMA user_version", -1, &stmt, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(stmt);
    const int version = rc == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : 0;
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW)
        return conn.failure(rc, QStringLiteral("PRAGMA user_version"), Aprire);
    return version;
}

// Gives the connection LIKE and NOCASE that fold accented letters too.
// Indexes built with another collation are rebuilt once, in one write
// transaction that also records the new version.  A read-only connection
// to a file not yet rebuilt keeps SQLite's own NOCASE, the order its
// indexes have.
Status prepareComparisons(const Connection &conn, bool writable)
{
    sqlite3 *db = conn.db();
    if (const int rc = registerLike(db); rc != SQLITE_OK)
        return conn.failure(rc, {}, Aprire);
    auto built = builtCollation(conn);
    if (!built)
        return built.failure();
    const bool current = *built == collationVersion();
    if (!current && !writable)
        return {};
    if (const int rc = registerNocase(db); rc != SQLITE_OK)
        return conn.failure(rc, {}, Aprire);
    if (current)
        return {};
    const QByteArray rebuild = "BEGIN IMMEDIATE; REINDEX NOCASE; PRAGMA user_version = "
                               + QByteArray::number(collationVersion()) + "; COMMIT;";
    if (const int rc = sqlite3_exec(db, rebuild.constData(), nullptr, nullptr, nullptr); rc != SQLITE_OK) {
        Failure f = conn.failure(rc, QString::fromLatin1(rebuild), Aprire);
        if (!sqlite3_get_autocommit(db))
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return f;
    }
    return {};
}

// The first column of the first row of one statement, as text (empty
// when it gives no row).
// A wait for another connection's lock leaves no mark of this one queued.
Result<QString> primoTesto(Connection &conn, const char *sql)
{
    sqlite3_stmt *stmt = nullptr;
    int rc = sqlite3_prepare_v2(conn.db(), sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(stmt);
    conn.esciDallaCoda();
    QString testo;
    if (rc == SQLITE_ROW)
        testo = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        return conn.failure(rc, QString::fromLatin1(sql), Aprire);
    return testo;
}

// The journal in the words of the log.
QString nomeGiornale(const QString &modo)
{
    if (modo.compare(QStringLiteral("wal"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("registro WAL");
    if (modo.compare(QStringLiteral("delete"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("giornale di rollback");
    return QStringLiteral("giornale di rollback (%1)").arg(modo.toLower());
}

// Writes the journal chosen for a file in the technical log, once per
// file and choice: a file opened again the same way adds nothing.
void annotaGiornale(const QString &percorso, const QString &testo)
{
    static std::mutex guardia;
    static QHash<QString, QString> detti;
    {
        const std::lock_guard<std::mutex> blocco(guardia);
        QString &detto = detti[cacheKey(percorso)];
        if (detto == testo)
            return;
        detto = testo;
    }
    annota(QStringLiteral("archivi"), testo);
}

// Sets the journal of a file just opened by the file system of its
// folder (see cartellaDiRete).  A read-only connection keeps the journal
// the file has.
Status scegliGiornale(Connection &conn, bool scrivibile)
{
    const bool rete = cartellaDiRete(QFileInfo(conn.path()).absolutePath());
    const QString dove = rete ? QStringLiteral("cartella di rete") : QStringLiteral("cartella locale");
    const QString archivio = QStringLiteral("Archivio %1: ").arg(QDir::toNativeSeparators(conn.path()));
    if (!scrivibile) {
        auto modo = primoTesto(conn, "PRAGMA journal_mode");
        if (!modo)
            return modo.failure();
        annotaGiornale(conn.path(), archivio + QStringLiteral("%1 come registrato nel file (sola lettura, %2)")
                                                   .arg(nomeGiornale(*modo), dove));
        return {};
    }
    // Changing the journal needs the file to itself for a moment: a file
    // others are using keeps its journal rather than holding up the opening.
    const int attesa = conn.attesaMassima;
    conn.attesaMassima = std::min(attesa, 200);
    auto cambia = [&conn, attesa](const char *sql) {
        auto modo = primoTesto(conn, sql);
        conn.attesaMassima = attesa;
        return modo;
    };
    if (!rete) {
        auto modo = cambia("PRAGMA journal_mode = WAL");
        if (!modo && modo.causa() == Causa::Bloccata)
            modo = primoTesto(conn, "PRAGMA journal_mode");
        if (!modo)
            return modo.failure();
        if (modo->compare(QStringLiteral("wal"), Qt::CaseInsensitive) != 0) {
            // The log could not be made (a folder that takes no new file,
            // a file in use by programs on the rollback journal): the
            // rollback journal is as safe, only slower.
            annotaGiornale(conn.path(), archivio + QStringLiteral("%1 (%2, registro WAL non disponibile)")
                                                       .arg(nomeGiornale(*modo), dove));
            return {};
        }
        // With the log, NORMAL would lose the last commits on a power cut.
        if (auto sincrono = primoTesto(conn, "PRAGMA synchronous = FULL"); !sincrono)
            return sincrono.failure();
        annotaGiornale(conn.path(), archivio + QStringLiteral("registro WAL (%1)").arg(dove));
        return {};
    }
    // A file left with the log by a desktop that had it on its own disk
    // goes back to the rollback journal.  While that desktop still uses
    // the log, the file cannot be shared with it from here: the log's
    // index lives in its memory, and writing beside it would damage the
    // file.
    auto modo = cambia("PRAGMA journal_mode = DELETE");
    if ((!modo && modo.causa() == Causa::Bloccata)
        || (modo && modo->compare(QStringLiteral("wal"), Qt::CaseInsensitive) == 0))
        return fail(QStringLiteral("Impossibile aprire l'archivio %1: è in uso con il registro WAL da un programma che "
                                   "lo apre da una cartella locale, e da una cartella di rete non si può usare insieme "
                                   "a quel programma. Chiudere il programma sull'altro computer e riprovare.")
                        .arg(QDir::toNativeSeparators(conn.path())),
                    Causa::Bloccata);
    if (!modo)
        return modo.failure();
    annotaGiornale(conn.path(), archivio + QStringLiteral("%1 (%2)").arg(nomeGiornale(*modo), dove));
    return {};
}

} // namespace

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
        return fail(QStringLiteral("Il file %1 è in sola lettura.").arg(shown), Causa::IO);

    int flags = mode == OpenMode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (mode == OpenMode::Create)
        flags |= SQLITE_OPEN_CREATE;
    // A connection is only ever used by the thread that opened it, so the
    // library's per-call locking is left out (it cost a lock and an unlock
    // on every column read).
    flags |= SQLITE_OPEN_NOMUTEX;
    sqlite3 *db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString motore = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
        sqlite3_close_v2(db);
        return guasto(rc, fi.absoluteFilePath(), {}, motore, Aprire);
    }
    auto conn = std::make_shared<Connection>(db, fi.absoluteFilePath());
    sqlite3_update_hook(db, segnaScrittura, conn.get());
    sqlite3_busy_handler(db, aspettaTurno, conn.get());
    sqlite3_extended_result_codes(db, 1);
    // Reading the schema tells a database from any other file.
    const char *const schema = "SELECT count(*) FROM sqlite_master";
    rc = sqlite3_exec(db, schema, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Failure f = conn->failure(rc, QString::fromLatin1(schema), Aprire);
        if ((rc & 0xff) == SQLITE_NOTADB)
            f.text = QStringLiteral("Il file %1 non è un database valido.").arg(shown);
        return f;
    }
    // A page cache of 32 MB: a batch that writes a document's lines, their
    // stock journal and conversion links touches pages all over the indexes
    // of those tables, and with the engine's default of 2 MB it would write
    // pages out to the log in the middle of its transaction, again and again.
    // The savepoints a save opens inside its transaction keep the pages
    // they change in memory as well, rather than in a scratch file on disk.
    sqlite3_exec(db, "PRAGMA cache_size = -32768; PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr);
    if (mode == OpenMode::Existing && sqlite3_db_readonly(db, "main") == 1)
        return fail(QStringLiteral("Il file %1 è in sola lettura.").arg(shown), Causa::IO);
    if (auto g = scegliGiornale(*conn, mode != OpenMode::ReadOnly && sqlite3_db_readonly(db, "main") == 0); !g)
        return g.failure();
    if (auto c = prepareComparisons(*conn, mode != OpenMode::ReadOnly); !c)
        return c.failure();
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
void Database::setBusyTimeout(int milliseconds) const { conn_->attesaMassima = milliseconds; }

void cediIlPasso(const Database &db)
{
    Connection &c = *db.connection();
    const QString cartella = c.cartellaCoda();
    // The common case, no one queued, costs one look at the file system.
    if (!QFileInfo::exists(cartella))
        return;
    const QString proprio = c.inCoda ? QFileInfo(c.segnoCoda()).fileName() : QString();
    // The waiters queued now, not those that come while they get in: a
    // batch that waited for every newcomer could wait for ever while
    // others take turns.
    QStringList attesi;
    const QDateTime adesso = QDateTime::currentDateTime();
    for (const QFileInfo &segno : QDir(cartella).entryInfoList(QDir::Files | QDir::NoDotAndDotDot)) {
        if (segno.fileName() == proprio)
            continue;
        if (segno.lastModified().msecsTo(adesso) > Connection::SegnoAbbandonato)
            QFile::remove(segno.filePath());
        else
            attesi << segno.filePath();
    }
    if (attesi.isEmpty()) {
        QDir().rmdir(cartella);
        return;
    }
    // Each waiter polls every millisecond, so it gets in at once; the
    // limit only bounds the wait for one that stopped answering or waits
    // for a third connection.
    QElapsedTimer atteso;
    atteso.start();
    while (atteso.elapsed() < 2000) {
        attesi.removeIf([](const QString &segno) { return !QFile::exists(segno); });
        if (attesi.isEmpty())
            return;
        sqlite3_sleep(1);
    }
}

Result<Rows> Database::query(const QString &sql, const QVariantList &params) const
{
    auto stmt = conn_->cached(sql);
    if (!stmt)
        return stmt.failure();
    sqlite3_stmt *s = *stmt;
    if (auto b = bindList(s, params); !b)
        return b.failure();
    Rows rows;
    std::shared_ptr<const QStringList> names;
    std::vector<TestoSopra> sopra;
    for (;;) {
        int rc = sqlite3_step(s);
        conn_->esciDallaCoda();
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW) {
            Failure err = conn_->failure(rc, sql);
            sqlite3_reset(s);
            return err;
        }
        if (!names) {
            names = conn_->nomi(s);
            sopra.resize(names->size());
        }
        // The cells are moved into a list made at its size: appending
        // them one by one checks the list's room at every cell.
        QVariantList values(names->size());
        QVariant *cella = values.data();
        const Row *sopraRiga = rows.isEmpty() ? nullptr : &rows.constLast();
        for (int i = 0; i < names->size(); ++i)
            cella[i] = sopra[i].leggi(s, i, sopraRiga, i);
        rows.emplaceBack(names, std::move(values));
    }
    sqlite3_reset(s);
    return rows;
}

Result<std::optional<Row>> Database::first(const QString &sql, const QVariantList &params) const
{
    auto stmt = conn_->cached(sql);
    if (!stmt)
        return stmt.failure();
    sqlite3_stmt *s = *stmt;
    if (auto b = bindList(s, params); !b)
        return b.failure();
    int rc = sqlite3_step(s);
    conn_->esciDallaCoda();
    std::optional<Row> row;
    if (rc == SQLITE_ROW) {
        auto names = conn_->nomi(s);
        QVariantList values;
        values.reserve(names->size());
        for (int i = 0; i < names->size(); ++i)
            values.append(readColumn(s, i));
        row = Row(names, std::move(values));
    } else if (rc != SQLITE_DONE) {
        Failure err = conn_->failure(rc, sql);
        sqlite3_reset(s);
        return err;
    }
    sqlite3_reset(s);
    return row;
}

Result<qint64> Database::exec(const QString &sql, const QVariantList &params) const
{
    auto stmt = conn_->cached(sql);
    if (!stmt)
        return stmt.failure();
    sqlite3_stmt *s = *stmt;
    if (auto b = bindList(s, params); !b)
        return b.failure();
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    }
    conn_->esciDallaCoda();
    if (rc != SQLITE_DONE) {
        Failure err = conn_->failure(rc, sql);
        sqlite3_reset(s);
        return err;
    }
    sqlite3_reset(s);
    const qint64 cambiate = sqlite3_changes64(conn_->db());
    conn_->annuncia();
    return cambiate;
}

Status Database::script(const QString &sql) const
{
    char *err = nullptr;
    const int rc = sqlite3_exec(conn_->db(), sql.toUtf8().constData(), nullptr, nullptr, &err);
    conn_->esciDallaCoda();
    if (rc != SQLITE_OK) {
        Failure f = conn_->failure(rc, sql);
        sqlite3_free(err);
        return f;
    }
    conn_->annuncia();
    return {};
}

Result<Statement> Database::prepare(const QString &sql) const
{
    sqlite3_stmt *stmt = nullptr;
    QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(conn_->db(), utf8.constData(), int(utf8.size()), &stmt, nullptr);
    if (rc != SQLITE_OK)
        return conn_->failure(rc, sql);
    return Statement(conn_, stmt, sql);
}

Result<qint64> Database::insert(const QString &table, const Values &values) const
{
    auto preparata = conn_->inserimento(table, values);
    if (!preparata)
        return preparata.failure();
    auto [s, sql] = *preparata;
    // The texts are encoded into one buffer of the connection, kept until
    // the next insert, and bound from it without the engine copying each.
    qsizetype spazio = 0;
    for (const auto &[nome, valore] : values)
        if (valore.typeId() == QMetaType::QString)
            spazio += 3 * static_cast<const QString *>(valore.constData())->size() + 1;
    std::vector<char> &testi = conn_->testiInserimento;
    if (testi.size() < size_t(spazio))
        testi.resize(size_t(spazio));
    char *libero = testi.data();
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QVariant &v = values.at(i).second;
        if (v.typeId() == QMetaType::QString) {
            const QString &testo = *static_cast<const QString *>(v.constData());
            qsizetype n = testo.size();
            while (n > 0 && testo.at(n - 1) == QLatin1Char(' '))
                --n;
            char *fine = codificaUtf8(QStringView(testo).left(n), libero);
            sqlite3_bind_text(s, int(i + 1), libero, int(fine - libero), SQLITE_STATIC);
            libero = fine + 1;
            continue;
        }
        if (auto b = bindValue(s, int(i + 1), v); !b)
            return b.failure();
    }
    const int rc = sqlite3_step(s);
    conn_->esciDallaCoda();
    if (rc != SQLITE_DONE) {
        Failure err = conn_->failure(rc, *sql);
        sqlite3_reset(s);
        return err;
    }
    sqlite3_reset(s);
    const qint64 rowid = sqlite3_last_insert_rowid(conn_->db());
    conn_->annuncia();
    return rowid;
}

Result<qint64> Database::update(const QString &table, const Values &set, const Values &where) const
{
    auto quotedTable = quotaNome(table);
    if (!quotedTable)
        return quotedTable.failure();
    QStringList parts;
    QVariantList params;
    for (const auto &[name, value] : set) {
        auto quoted = quotaNome(name);
        if (!quoted)
            return quoted.failure();
        parts << *quoted + QStringLiteral(" = ?");
        params << value;
    }
    auto condition = whereClause(where, params);
    if (!condition)
        return condition.failure();
    return exec(QStringLiteral("UPDATE %1 SET %2").arg(*quotedTable, parts.join(QLatin1Char(','))) + *condition, params);
}

Result<qint64> Database::remove(const QString &table, const Values &where) const
{
    auto quotedTable = quotaNome(table);
    if (!quotedTable)
        return quotedTable.failure();
    QVariantList params;
    auto condition = whereClause(where, params);
    if (!condition)
        return condition.failure();
    return exec(QStringLiteral("DELETE FROM ") + *quotedTable + *condition, params);
}

Result<qint64> Database::count(const QString &table, const Values &where) const
{
    auto quotedTable = quotaNome(table);
    if (!quotedTable)
        return quotedTable.failure();
    QVariantList params;
    auto condition = whereClause(where, params);
    if (!condition)
        return condition.failure();
    auto r = first(QStringLiteral("SELECT count(*) FROM ") + *quotedTable + *condition, params);
    if (!r)
        return r.failure();
    return (*r)->value(0).toLongLong();
}

namespace {

Result<QStringList> firstColumn(const Result<Rows> &rows)
{
    if (!rows)
        return rows.failure();
    QStringList out;
    out.reserve(rows->size());
    for (const Row &r : *rows)
        out << r.value(0).toString();
    return out;
}

} // namespace

Result<QStringList> Database::tables() const
{
    return firstColumn(query(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name")));
}

Result<QStringList> Database::columns(const QString &table) const
{
    return firstColumn(query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table}));
}

Result<bool> Database::hasTable(const QString &table) const
{
    auto r = first(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                   {table});
    if (!r)
        return r.failure();
    return r->has_value();
}

// ---- Transaction --------------------------------------------------------

namespace {
std::atomic<int> scrittureAperte{0};
} // namespace

int transazioniAperte() { return scrittureAperte.load(); }

Transaction::Transaction(const Database &db, Kind kind) : conn_(db.conn_)
{
    depth_ = conn_->depth + 1;
    const bool scrive = kind != Read;
    if (conn_->intera != 0) {
        // Inside a whole transaction: no savepoint of its own.
        unita_ = true;
        modificheAllInizio_ = sqlite3_total_changes64(conn_->db());
    } else {
        QByteArray sql = depth_ == 1 ? (scrive ? QByteArrayLiteral("BEGIN IMMEDIATE") : QByteArrayLiteral("BEGIN"))
                                     : QByteArrayLiteral("SAVEPOINT vesk_") + QByteArray::number(depth_);
        const int rc = conn_->controllo(sql);
        conn_->esciDallaCoda();
        if (rc != SQLITE_OK) {
            const QString operazione = scrive ? QString() : QStringLiteral("leggere");
            const Failure f = conn_->failure(rc, QString::fromLatin1(sql), operazione);
            error_ = f.text;
            causa_ = f.causa;
            return;
        }
        if (kind == Intera) {
            conn_->intera = depth_;
            conn_->condannata = false;
        }
    }
    conn_->depth = depth_;
    started_ = true;
    if (scrive) {
        counted_ = true;
        ++scrittureAperte;
    }
}

Transaction::~Transaction()
{
    if (started_ && !done_)
        rollback();
}

Status Transaction::commit()
{
    if (!started_)
        return failure();
    if (done_)
        return {};
    Q_ASSERT(conn_->depth == depth_);
    if (unita_) {
        // Its writes stay for the whole transaction to keep or drop.
        chiudi();
        return {};
    }
    if (conn_->intera == depth_ && conn_->condannata) {
        // A step inside it failed and was not undone on its own: the
        // whole is undone instead of keeping half of it.
        rollback();
        return fail(QStringLiteral("ATTENZIONE !!! Un passo del salvataggio non è riuscito: non è stato salvato nulla"));
    }
    QByteArray sql = depth_ == 1 ? QByteArrayLiteral("COMMIT") : QByteArrayLiteral("RELEASE vesk_") + QByteArray::number(depth_);
    const int rc = conn_->controllo(sql);
    conn_->esciDallaCoda();
    if (rc != SQLITE_OK) {
        Failure err = conn_->failure(rc, QString::fromLatin1(sql));
        rollback();
        return err;
    }
    chiudi();
    conn_->annuncia();
    // A write that ends lets in whoever queued for the lock meanwhile, so
    // a connection that writes again at once (a batch, a fast typist)
    // never keeps another desktop out.
    if (counted_ && depth_ == 1)
        cediIlPasso(Database(conn_));
    return {};
}

void Transaction::rollback()
{
    if (!started_ || done_)
        return;
    Q_ASSERT(conn_->depth == depth_);
    if (unita_) {
        // Its writes cannot be undone alone: the whole transaction is.
        // One that wrote nothing (a read, a step that found nothing to do)
        // leaves it sound.
        if (sqlite3_total_changes64(conn_->db()) != modificheAllInizio_)
            conn_->condannata = true;
    } else if (depth_ == 1) {
        conn_->controllo(QByteArrayLiteral("ROLLBACK"));
        conn_->scritte.clear();
    } else {
        // A step that read and found nothing to do ends here as often as
        // one that failed: both statements are kept prepared.
        const QByteArray n = QByteArray::number(depth_);
        conn_->controllo("ROLLBACK TO vesk_" + n);
        conn_->controllo("RELEASE vesk_" + n);
    }
    chiudi();
}

void Transaction::chiudi()
{
    done_ = true;
    if (conn_->intera == depth_) {
        conn_->intera = 0;
        conn_->condannata = false;
    }
    conn_->depth = depth_ - 1;
    if (counted_)
        --scrittureAperte;
}

// ---- The journal and the files beside a database ------------------------

namespace {

// The file systems, by the type statfs(2) gives, whose files are shared
// over a network or among computers.
struct FileSystemDiRete {
    quint32 tipo;
    const char *nome;
};
constexpr FileSystemDiRete FileSystemsDiRete[] = {
    {0x00006969, "nfs"},
    {0x0000517B, "smb"},
    {0xFF534D42, "cifs"},
    {0xFE534D42, "smb2"},
    {0x5346414F, "afs"},
    {0x6B414653, "kafs"},
    {0x73757245, "coda"},
    {0x0000564C, "ncp"},
    {0x01021997, "9p"},
    {0x00C36400, "ceph"},
    {0x01161970, "gfs2"},
    {0x7461636F, "ocfs2"},
    {0x0BD00BD0, "lustre"},
    // sshfs and other network mounts go through FUSE, and so do some
    // local ones; none can be told apart, so all count as network.
    {0x65735546, "fuse"},
};

// Opens `percorso` with a plain engine connection of its own (no journal
// chosen, no comparisons): for copying and emptying the log.
Result<sqlite3 *> connessioneSemplice(const QString &percorso, int flags, const QString &operazione)
{
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(percorso).constData(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString motore = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        return guasto(rc, QFileInfo(percorso).absoluteFilePath(), {}, motore, operazione);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 5000);
    return db;
}

Failure guastoDi(sqlite3 *db, const QString &percorso, const char *sql, const QString &operazione)
{
    return guasto(sqlite3_extended_errcode(db), QFileInfo(percorso).absoluteFilePath(), QString::fromLatin1(sql),
                  QString::fromUtf8(sqlite3_errmsg(db)), operazione);
}

// Writes the commits of the log into the file, through `db`, and empties
// the log.  The engine gives 1 in the first column when a reader or a
// writer kept it from finishing.
Status svuotaRegistro(sqlite3 *db, const QString &percorso, const QString &operazione)
{
    const char *const sql = "PRAGMA wal_checkpoint(TRUNCATE)";
    sqlite3_stmt *stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(stmt);
    const bool occupato = rc == SQLITE_ROW && sqlite3_column_int(stmt, 0) != 0;
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        Failure f = guastoDi(db, percorso, sql, operazione);
        sqlite3_finalize(stmt);
        return f;
    }
    sqlite3_finalize(stmt);
    if (occupato)
        return fail(QStringLiteral("Impossibile %1 %2: l'archivio è in uso da un altro programma.")
                        .arg(operazione, QDir::toNativeSeparators(percorso)),
                    Causa::Bloccata);
    return {};
}

// Removes the files beside `percorso`; false when one stays.
bool togliAccanto(const QString &percorso)
{
    bool tolti = true;
    for (const QString &f : fileAccanto(percorso))
        if (QFileInfo::exists(f) && !QFile::remove(f))
            tolti = false;
    return tolti;
}

} // namespace

bool fileSystemDiRete(quint32 tipo)
{
    for (const FileSystemDiRete &f : FileSystemsDiRete)
        if (f.tipo == tipo)
            return true;
    return false;
}

bool cartellaDiRete(const QString &cartella)
{
    const QByteArray forzata = qgetenv("VESK_FS_RETE").trimmed();
    if (forzata == "1")
        return true;
    if (forzata == "0")
        return false;
#if defined(__linux__)
    struct statfs info {};
    // A folder that cannot be looked at gets the journal safe everywhere.
    if (::statfs(QFile::encodeName(cartella).constData(), &info) != 0)
        return true;
    return fileSystemDiRete(quint32(info.f_type));
#else
    return true;
#endif
}

QStringList fileAccanto(const QString &percorso)
{
    return {percorso + QStringLiteral("-wal"), percorso + QStringLiteral("-shm"), percorso + QStringLiteral("-journal")};
}

Status consolida(const QString &percorso)
{
    Database::close(percorso);
    // Without a log every commit is in the file already.
    if (!QFileInfo(percorso).isFile() || !QFileInfo::exists(percorso + QStringLiteral("-wal")))
        return {};
    const QString operazione = QStringLiteral("completare l'archivio");
    auto db = connessioneSemplice(percorso, SQLITE_OPEN_READWRITE, operazione);
    if (!db)
        return db.failure();
    Status fatto = svuotaRegistro(*db, percorso, operazione);
    // The last connection to close takes the log and its index away.
    sqlite3_close_v2(*db);
    return fatto;
}

Status copiaDatabase(const QString &da, const QString &a)
{
    const QString operazione = QStringLiteral("copiare l'archivio");
    if (!QFileInfo(da).isFile())
        return fail(QStringLiteral("Il file %1 non esiste.").arg(QDir::toNativeSeparators(da)));
    if (QFileInfo::exists(a))
        return fail(QStringLiteral("Il file %1 esiste già.").arg(QDir::toNativeSeparators(a)), Causa::IO);
    // A log or journal left beside the new name by an older file would be
    // read as the copy's own.
    if (!togliAccanto(a))
        return fail(QStringLiteral("Impossibile togliere i file rimasti accanto a %1.").arg(QDir::toNativeSeparators(a)),
                    Causa::IO);
    auto sorgente = connessioneSemplice(da, SQLITE_OPEN_READONLY, operazione);
    if (!sorgente)
        return sorgente.failure();
    auto bersaglio = connessioneSemplice(a, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, operazione);
    if (!bersaglio) {
        sqlite3_close_v2(*sorgente);
        return bersaglio.failure();
    }
    // The engine's backup reads one consistent state of the source, with
    // the commits of its log.
    Status fatto;
    sqlite3_backup *b = sqlite3_backup_init(*bersaglio, "main", *sorgente, "main");
    if (!b) {
        fatto = guastoDi(*bersaglio, a, nullptr, operazione);
    } else {
        const int passo = sqlite3_backup_step(b, -1);
        const int fine = sqlite3_backup_finish(b);
        for (const int rc : {passo == SQLITE_DONE ? SQLITE_OK : passo, fine})
            if (rc != SQLITE_OK && fatto)
                fatto = guasto(rc, QFileInfo(a).absoluteFilePath(), {}, QString::fromUtf8(sqlite3_errstr(rc)), operazione);
    }
    sqlite3_close_v2(*bersaglio);
    sqlite3_close_v2(*sorgente);
    // The copy carries the source's mark of the log in its header: a
    // plain rollback file goes anywhere, a writer gives it the journal of
    // its folder.
    if (fatto) {
        auto copia = connessioneSemplice(a, SQLITE_OPEN_READWRITE, operazione);
        if (!copia)
            fatto = copia.failure();
        else {
            const char *const sql = "SELECT count(*) FROM sqlite_master; PRAGMA journal_mode = DELETE";
            if (sqlite3_exec(*copia, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
                fatto = guastoDi(*copia, a, sql, operazione);
            sqlite3_close_v2(*copia);
        }
    }
    if (!fatto) {
        QFile::remove(a);
        togliAccanto(a);
    }
    return fatto;
}

Status spostaDatabase(const QString &da, const QString &a)
{
    const QString mostrato = QDir::toNativeSeparators(a);
    if (QFileInfo::exists(a))
        return fail(QStringLiteral("Il file %1 esiste già.").arg(mostrato), Causa::IO);
    if (auto fatto = consolida(da); !fatto)
        return fatto;
    // A log still there after emptying it: another connection has the
    // file open, and a file is not moved from under it.
    if (QFileInfo::exists(da + QStringLiteral("-wal")))
        return fail(QStringLiteral("Impossibile spostare l'archivio %1: è in uso da un altro programma.")
                        .arg(QDir::toNativeSeparators(da)),
                    Causa::Bloccata);
    if (!togliAccanto(a))
        return fail(QStringLiteral("Impossibile togliere i file rimasti accanto a %1.").arg(mostrato), Causa::IO);
    // Renaming never replaces a file that appeared in the meantime.
    if (!QFile::rename(da, a))
        return fail(QStringLiteral("Impossibile spostare l'archivio %1 in %2.").arg(QDir::toNativeSeparators(da), mostrato),
                    Causa::IO);
    // A journal left by a program that stopped goes with the file, to be
    // rolled back by the next opening; a stale index of a log is dropped.
    const QStringList vicini = fileAccanto(da), nuovi = fileAccanto(a);
    bool portati = true;
    for (int i = 0; i < vicini.size(); ++i) {
        if (!QFileInfo::exists(vicini[i]))
            continue;
        const bool indice = vicini[i].endsWith(QStringLiteral("-shm"));
        if (indice ? !QFile::remove(vicini[i]) : !QFile::rename(vicini[i], nuovi[i]))
            portati = false;
    }
    if (!portati)
        return fail(QStringLiteral("L'archivio %1 è stato spostato in %2, ma non i file che gli stavano accanto.")
                        .arg(QDir::toNativeSeparators(da), mostrato),
                    Causa::IO);
    return {};
}

Status eliminaDatabase(const QString &percorso)
{
    Database::close(percorso);
    const bool tolto = !QFileInfo::exists(percorso) || QFile::remove(percorso);
    const bool accanto = togliAccanto(percorso);
    if (!tolto || !accanto)
        return fail(QStringLiteral("Impossibile eliminare l'archivio %1.").arg(QDir::toNativeSeparators(percorso)),
                    Causa::IO);
    return {};
}

} // namespace vesk::data
