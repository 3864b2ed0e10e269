#pragma once
// The rows behind the line grid (griglia_righe.h): the keys of every
// stored row in the grid's order, read at once, and the rows themselves
// read a page at a time by their keys as the grid scrolls; the new-row
// line follows once every row is read.

#include "core/griglia_righe.h"
#include "core/kit.h"
#include "data/database.h"

#include <QAbstractTableModel>
#include <QHash>
#include <memory>

namespace vesk {

// What the grid knows of each column it shows.
struct ColonnaRighe {
    data::Column colonna;
    QString sql;                // a read column's fragment; empty for a field of the table
    bool modificabile = true;
    RegolaColonna regola;
};

// A row as read (kept as the page read it, shared, never copied cell by
// cell) and the cells typed over it since.
struct RigaLetta {
    qint64 rowid = 0;           // 0: the new-row line, not yet written
    data::Row memorizzata;      // as stored: the rowid, then the columns shown
    QHash<int, QVariant> digitate;

    const QVariant &valore(int colonna) const
    {
        if (!digitate.isEmpty())
            if (auto it = digitate.constFind(colonna); it != digitate.cend())
                return *it;
        return memorizzata.at(colonna + 1);
    }
    bool cambiata() const { return !digitate.isEmpty(); }
};

class ModelloRighe : public QAbstractTableModel, public kit::TestiCelle {
public:
    static constexpr int RighePerPagina = 200;

    ModelloRighe(GrigliaRighe *griglia, QList<ColonnaRighe> colonne);

    const QList<ColonnaRighe> &colonne() const { return colonne_; }
    // The stored rows, read or not yet read, and those read so far.
    int memorizzate() const { return int(ordine_.size()); }
    int lette() const { return int(righe_.size()) - (nuova_ ? 1 : 0); }
    const RigaLetta &riga(int i) const { return righe_.at(i); }

    // Reads the keys with `sqlOrdine` (one column, the rowid) and the
    // first page with `sqlPagina` (the rowid then the columns, for
    // RighePerPagina keys bound).
    Status apri(const data::Database &db, const QString &sqlOrdine, const QVariantList &parametri,
                const QString &sqlPagina, bool aggiunta);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &i, int role) const override;
    QString testoMostrato(int riga, int colonna) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &i) const override;
    // A typed cell goes through the grid's checks.
    bool setData(const QModelIndex &i, const QVariant &value, int role) override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    // Reads again only the stored row `rowid`, written since the rows were
    // read, when every row is read, none holds typed cells and the keys
    // `sqlOrdine` reads are the ones shown but for that row: the row is
    // put in its place (added, moved, changed or gone).  The grid row it
    // now is (or was), or -1 when the grid must be read again whole.
    Result<int> aggiornaRiga(const QString &sqlOrdine, const QVariantList &parametri, qint64 rowid);

    // A typed cell, not yet written.
    void cambia(int r, int colonna, const QVariant &v);
    // The row as it was written: its values are now the stored ones; a
    // new row joins the stored ones and a new empty line follows it.
    void scritta(int r, qint64 rowid, QVariantList valori);
    // The row as stored again.
    void ripristina(int r);
    // The row leaves the grid.
    void togli(int r);

private:
    Result<QList<qint64>> chiavi(const QString &sql, const QVariantList &parametri) const;
    Status leggiOrdine(const QString &sql, const QVariantList &parametri);
    Status leggiPagina(bool avvisa);

    GrigliaRighe *griglia_;
    QList<ColonnaRighe> colonne_;
    std::shared_ptr<const QStringList> nomi_;
    data::Database db_;
    QString sqlPagina_;
    bool aggiunta_ = true;
    QList<qint64> ordine_;
    QList<RigaLetta> righe_;
    bool nuova_ = false;
};

} // namespace vesk

Q_DECLARE_TYPEINFO(vesk::RigaLetta, Q_RELOCATABLE_TYPE);
