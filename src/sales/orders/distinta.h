#pragma once
// What the picking list of an order prints, read from the stored order:
// the header with the customer, the delivery site and the department, the
// lines in their order, the exact totals of quantities and packages, and
// the mark that the order has been printed.

#include "data/database.h"
#include "data/decimal.h"
#include "sales/orders/ordini.h"

#include <QDate>
#include <optional>

namespace vesk::sales::orders {

// `fl1ts` of an order printed as a picking list.
inline const QString OrdineStampato = QStringLiteral("S");

// One line of the order as the picking list shows it.
struct RigaDistinta {
    QString codice;             // `articoli`
    QString barcode;            // `eanrig`
    QString descrizione;
    QString unita;              // `unitam`
    Decimal quantita;           // not printed: it only goes into the total
    std::optional<Decimal> colli;   // none when the line has no packages
};

struct DistintaOrdine {
    ChiaveOrdine chiave;
    QDate data;                 // none when the stored date is not a date
    qint64 cliente = 0;
    QString nomeCliente;        // the customer's name, or the one saved with the order
    QString sede;               // the site's name, or the one saved with the order
    QString telefono;
    QString indirizzo;
    QString localita;
    QString reparto;            // the department's name; empty when none
    QList<RigaDistinta> righe;  // in line-number order
};

// Reads the order `chiave` with its lines; no value when its header is
// not stored (a new order that was never saved).  The lines are those the
// order's editor shows: company in `codute`, by line number.
Result<std::optional<DistintaOrdine>> leggiDistinta(const data::Database &db, const ChiaveOrdine &chiave);

// Totals of the lines, summed exactly: a print rounds them once, where it
// shows them.  A line without packages counts as none.
struct TotaliDistinta {
    Decimal quantita;
    Decimal colli;
};
TotaliDistinta totaliDistinta(const QList<RigaDistinta> &righe);

// Marks the order as printed (`fl1ts` "S"), whatever its state; an order
// whose header is not stored changes nothing.
Status segnaStampata(const data::Database &db, const ChiaveOrdine &chiave);

} // namespace vesk::sales::orders
