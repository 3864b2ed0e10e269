#pragma once
// The grid model of the barcode window: the item's barcodes as read,
// with only the label count and the conversion factor open to typing.
// A typed cell goes to the window's writer, which checks and stores it.

#include "data/database.h"

#include <QAbstractTableModel>
#include <functional>

namespace vesk::items {

class ModelloBarcode : public QAbstractTableModel {
public:
    // Checks and stores a typed cell; false when it is refused.
    using Scrittore = std::function<bool(int riga, int colonna, const QString &testo)>;

    ModelloBarcode(Scrittore scrittore, QObject *parent);

    // The rows of the window's query: the shown columns, then the rowid.
    void imposta(const data::Rows &righe);
    QVariant valore(int riga, int colonna) const;
    qint64 id(int riga) const;
    // A cell's new stored value, once written.
    void cambia(int riga, int colonna, const QVariant &v);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &i, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &i) const override;
    bool setData(const QModelIndex &i, const QVariant &v, int role) override;

private:
    Scrittore scrittore_;
    QList<QVariantList> righe_;
};

} // namespace vesk::items
