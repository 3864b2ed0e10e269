#include "core/modello_righe.h"

#include "core/formato.h"

#include <algorithm>
#include <vector>

namespace vesk {

using namespace vesk::data;

namespace {

QString testoCella(const QVariant &v, const ColonnaRighe &c)
{
    if (v.isNull() || !v.isValid())
        return {};
    switch (c.colonna.kind) {
    case Kind::Real:
        // An exact amount put into the grid shows its own digits.
        if (v.metaType() == QMetaType::fromType<Decimal>()) {
            const Decimal d = v.value<Decimal>();
            return c.regola.maschera.isEmpty() ? numeroComeMemorizzato(d) : formatta(d, c.regola.maschera);
        }
        return c.regola.maschera.isEmpty() ? numeroComeMemorizzato(v.toDouble()) : formatta(v.toDouble(), c.regola.maschera);
    case Kind::Date:
        return dataBreve(v.toString());
    default:
        return v.toString();
    }
}

} // namespace

ModelloRighe::ModelloRighe(GrigliaRighe *griglia, QList<ColonnaRighe> colonne)
    : QAbstractTableModel(griglia), griglia_(griglia), colonne_(std::move(colonne))
{
    QStringList nomi{QStringLiteral("rowid")};
    for (const ColonnaRighe &c : colonne_)
        nomi << c.colonna.name;
    nomi_ = std::make_shared<const QStringList>(std::move(nomi));
}

Status ModelloRighe::apri(const Database &db, const QString &sqlOrdine, const QVariantList &parametri,
                          const QString &sqlPagina, bool aggiunta)
{
    db_ = db;
    sqlPagina_ = sqlPagina;
    aggiunta_ = aggiunta;
    beginResetModel();
    righe_.clear();
    nuova_ = false;
    Status letta = leggiOrdine(sqlOrdine, parametri);
    if (letta) {
        // Room for every stored row and the new-row line, so scrolling
        // down never moves the rows read before.
        righe_.reserve(ordine_.size() + 1);
        letta = leggiPagina(false);
    }
    endResetModel();
    return letta;
}

int ModelloRighe::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(righe_.size()); }

int ModelloRighe::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(colonne_.size()); }

QVariant ModelloRighe::data(const QModelIndex &i, int role) const
{
    if (!i.isValid() || i.row() >= righe_.size())
        return {};
    const ColonnaRighe &c = colonne_.at(i.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return testoCella(righe_.at(i.row()).valore(i.column()), c);
    case Qt::TextAlignmentRole:
        if (c.colonna.kind == Kind::Integer || c.colonna.kind == Kind::Real)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QString ModelloRighe::testoMostrato(int riga, int colonna) const
{
    if (riga < 0 || riga >= righe_.size() || colonna < 0 || colonna >= colonne_.size())
        return {};
    return testoCella(righe_.at(riga).valore(colonna), colonne_.at(colonna));
}

// The rows' headers are blank selectors, as in the lists.
QVariant ModelloRighe::headerData(int section, Qt::Orientation o, int role) const
{
    if (role != Qt::DisplayRole || o != Qt::Horizontal || section < 0 || section >= colonne_.size())
        return {};
    return colonne_.at(section).colonna.intestazione();
}

Qt::ItemFlags ModelloRighe::flags(const QModelIndex &i) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (i.isValid() && colonne_.at(i.column()).modificabile)
        f |= Qt::ItemIsEditable;
    return f;
}

bool ModelloRighe::setData(const QModelIndex &i, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !i.isValid() || !(flags(i) & Qt::ItemIsEditable))
        return false;
    return griglia_->scriviCella(i.row(), colonne_.at(i.column()).colonna.name, value.toString());
}

bool ModelloRighe::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && (lette() < ordine_.size() || (aggiunta_ && !nuova_));
}

void ModelloRighe::fetchMore(const QModelIndex &parent)
{
    if (canFetchMore(parent))
        // A page that cannot be read leaves the grid as it is; the next
        // scroll tries again.
        (void)leggiPagina(true);
}

void ModelloRighe::cambia(int r, int colonna, const QVariant &v)
{
    righe_[r].digitate.insert(colonna, v);
    Q_EMIT dataChanged(index(r, colonna), index(r, colonna));
}

void ModelloRighe::scritta(int r, qint64 rowid, QVariantList valori)
{
    RigaLetta &riga = righe_[r];
    const bool eraNuova = riga.rowid == 0;
    riga.rowid = rowid;
    valori.prepend(rowid);
    riga.memorizzata = Row(nomi_, std::move(valori));
    riga.digitate.clear();
    Q_EMIT dataChanged(index(r, 0), index(r, columnCount() - 1));
    if (eraNuova) {
        ordine_ << rowid;
        beginInsertRows({}, int(righe_.size()), int(righe_.size()));
        righe_.append(RigaLetta());
        endInsertRows();
    }
}

void ModelloRighe::ripristina(int r)
{
    righe_[r].digitate.clear();
    Q_EMIT dataChanged(index(r, 0), index(r, columnCount() - 1));
}

void ModelloRighe::togli(int r)
{
    beginRemoveRows({}, r, r);
    ordine_.removeOne(righe_.at(r).rowid);
    righe_.removeAt(r);
    endRemoveRows();
}

// The keys of every row, in the grid's order.
Result<QList<qint64>> ModelloRighe::chiavi(const QString &sql, const QVariantList &parametri) const
{
    QList<qint64> out;
    auto st = db_.prepare(sql);
    if (!st)
        return st.failure();
    st->bindAll(parametri);
    for (;;) {
        auto passo = st->step();
        if (!passo)
            return passo.failure();
        if (!*passo)
            return out;
        out << st->column(0).toLongLong();
    }
}

Status ModelloRighe::leggiOrdine(const QString &sql, const QVariantList &parametri)
{
    ordine_.clear();
    auto lette = chiavi(sql, parametri);
    if (!lette)
        return lette.failure();
    ordine_ = std::move(*lette);
    return {};
}

Result<int> ModelloRighe::aggiornaRiga(const QString &sqlOrdine, const QVariantList &parametri, qint64 rowid)
{
    if (lette() < memorizzate())
        return -1;
    for (const RigaLetta &r : std::as_const(righe_))
        if (r.cambiata())
            return -1;
    auto nuove = chiavi(sqlOrdine, parametri);
    if (!nuove)
        return nuove.failure();
    // Every other row keeps its key and its place.
    QList<qint64> altreVecchie = ordine_, altreNuove = *nuove;
    altreVecchie.removeAll(rowid);
    altreNuove.removeAll(rowid);
    // (std::equal: Qt's own comparison hands memcmp the null data of two
    // empty lists.)
    if (altreVecchie.size() != altreNuove.size()
        || !std::equal(altreVecchie.cbegin(), altreVecchie.cend(), altreNuove.cbegin()))
        return -1;
    const int prima = int(ordine_.indexOf(rowid));
    const int dopo = int(nuove->indexOf(rowid));
    std::optional<Row> letta;
    if (dopo >= 0) {
        QVariantList chiave{rowid};
        while (chiave.size() < RighePerPagina)
            chiave << QVariant();
        auto trovate = db_.query(sqlPagina_, chiave);
        if (!trovate)
            return trovate.failure();
        if (trovate->size() != 1)
            return -1;
        letta = trovate->constFirst();
    }
    if (prima >= 0 && dopo == prima) {
        righe_[prima] = RigaLetta{rowid, *letta, {}};
        ordine_ = std::move(*nuove);
        Q_EMIT dataChanged(index(prima, 0), index(prima, columnCount() - 1));
        return prima;
    }
    if (prima >= 0) {
        beginRemoveRows({}, prima, prima);
        righe_.removeAt(prima);
        ordine_.removeAt(prima);
        endRemoveRows();
    }
    if (dopo >= 0) {
        beginInsertRows({}, dopo, dopo);
        righe_.insert(dopo, RigaLetta{rowid, *letta, {}});
        ordine_ = std::move(*nuove);
        endInsertRows();
        return dopo;
    }
    ordine_ = std::move(*nuove);
    return prima;
}

// The next page of rows by their keys; rows deleted meanwhile by another
// desktop are left out of the order.  Once every row is read the new-row
// line follows.  `avvisa`: the view is told of the rows added (not while
// the model is being reset).
Status ModelloRighe::leggiPagina(bool avvisa)
{
    const int da = lette();
    int fino = std::min(memorizzate(), da + RighePerPagina);
    QList<RigaLetta> pagina;
    if (fino > da) {
        QVariantList chiavi;
        for (int i = da; i < fino; ++i)
            chiavi << ordine_.at(i);
        // Always as many values as a page holds, so the statement is
        // prepared once.
        while (chiavi.size() < RighePerPagina)
            chiavi << QVariant();
        auto trovate = db_.query(sqlPagina_, chiavi);
        if (!trovate)
            return trovate.failure();
        // The rows found, by key, looked up in the grid's order.
        std::vector<std::pair<qint64, qsizetype>> perChiave;
        perChiave.reserve(size_t(trovate->size()));
        for (qsizetype k = 0; k < trovate->size(); ++k)
            perChiave.emplace_back(trovate->at(k).at(0).toLongLong(), k);
        std::sort(perChiave.begin(), perChiave.end());
        pagina.reserve(fino - da);
        for (int i = da; i < fino;) {
            const qint64 chiave = ordine_.at(i);
            auto it = std::lower_bound(perChiave.cbegin(), perChiave.cend(), std::pair(chiave, qsizetype(0)));
            if (it == perChiave.cend() || it->first != chiave) {
                ordine_.removeAt(i);
                --fino;
                continue;
            }
            pagina.append({chiave, trovate->at(it->second), {}});
            ++i;
        }
    }
    const bool conNuova = aggiunta_ && !nuova_ && da + pagina.size() == memorizzate();
    const int aggiunte = int(pagina.size()) + (conNuova ? 1 : 0);
    if (aggiunte == 0)
        return {};
    if (avvisa)
        beginInsertRows({}, da, da + aggiunte - 1);
    righe_.append(pagina);
    if (conNuova) {
        righe_.append(RigaLetta());
        nuova_ = true;
    }
    if (avvisa)
        endInsertRows();
    return {};
}

} // namespace vesk
