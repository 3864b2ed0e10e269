#pragma once
// The split of one order line over the barcodes of its item (table
// `ordean`): the rows of the line, the total of the ordered quantities,
// and the removal of a split whose quantities are all zero.

#include "data/database.h"
#include "data/decimal.h"

#include <QMap>
#include <optional>

namespace vesk::purchases::orders {

inline const QString QuantitaTutteZero = QStringLiteral("ATTENZIONE !!!! La Quantità sono tutte a zero ...");

// The total of the ordered quantities of the split last confirmed or
// closed: what the window that opened the split reads after.
struct ContestoRigaOrdine {
    qint64 quantita_riga = 0;
};

// The key of one order line.
struct RigaOrdine {
    int codutente = 0;
    int bannoc = 0;
    int bnumer = 0;
    int bns = 0;
};

// What the split window is opened with: the order line, and its item's
// code and description as its editor shows them.
struct AperturaRigaEan {
    RigaOrdine riga;
    QString codice;
    QString descrizione;
};

// The line's rows in barcode order.  Columns: id (rowid), CodiceEan,
// Colore, Taglia, Q_Ord, Q_con, codare.
Result<data::Rows> righeEan(const data::Database &db, const RigaOrdine &riga);

// The rows of every line of the order `bnumer`/`bannoc` of `codutente`,
// in one query, by line number, each line's in barcode order.  Columns as
// righeEan's, with the line number `bns`.
Result<QMap<int, data::Rows>> righeEanDocumento(const data::Database &db, int codutente, int bannoc, qint64 bnumer);

// The ordered quantities added from 0, the running total rounded to a whole
// number (halves to the even one) after each row.  Each quantity is taken
// exactly as stored; an empty one counts as 0.
qint64 totaleOrdinato(const QList<Decimal> &quantita);

// Writes the ordered or the confirmed quantity (`qord`, `qcon`) of the
// row `id` of the line.  A row that moved to another line is not touched.
Status scriviQuantitaEan(const data::Database &db, const RigaOrdine &riga, qint64 id, const QString &campo,
                         Decimal quantita);

// Deletes every row of the line, in one transaction.
Status eliminaRigheEan(const data::Database &db, const RigaOrdine &riga);

} // namespace vesk::purchases::orders
