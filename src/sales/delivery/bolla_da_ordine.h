#pragma once
// The delivery note made from a customer order: the order must be on file
// and open, its customer passes the orders' checks again, the note takes
// the next number of the delivery notes' series, copies the order's header
// and lines with the transport data typed, unloads stock for every line
// with a barcode, and marks the order delivered ("B"), in one write
// transaction.

#include "documents/trasporto.h"
#include "sales/orders/ordini.h"

namespace vesk::sales::delivery {

inline const QString MsgOrdineNonPresente = QStringLiteral("ATTENZIONE !!!! Ordine non presente in archivio ...");
inline const QString MsgOrdineChiuso =
    QStringLiteral("ATTENZIONE !!!! L'ordine è già stato bollettato, fatturato o annullato ...");

// "ATTENZIONE !!!! Il Cliente è fuori data limite pagamenti ..." for a
// customer held back by an overdue payment that the order did not release.
QString clienteTrattenuto(const QDate &scadenza);

// The orders' checks of the customer of an order header that becomes a
// document: a customer code, on file, not suspended, not held back by an
// overdue payment unless the lock password released it.
Status controllaClienteOrdine(const data::Database &db, int societa, const data::Row &testata, bool clienteSbloccato,
                              const QDate &oggi);

struct CreazioneBolla {
    orders::ChiaveOrdine ordine;
    int anno = 0;                   // the note's year
    QString serie;                  // the series of the delivery notes' type
    documents::DatiTrasporto trasporto;
    // The lock password released the order's customer in the order editor.
    bool clienteSbloccato = false;
    QDate oggi;                     // the day the due dates are compared with
};

struct BollaCreata {
    documents::ChiaveDocumento chiave;
    // Lines whose item or barcode is not on file, which moved no stock.
    QStringList avvisi;
};

Result<BollaCreata> creaBollaDaOrdine(const data::Database &db, const CreazioneBolla &c);

} // namespace vesk::sales::delivery
