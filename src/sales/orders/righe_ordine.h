#pragma once
// Storing and deleting the lines of a customer order.  A line is written
// by the order's one save through the document core: a new line numbered
// after the highest of the order inside the save's transaction, a chosen
// line rewritten under its number, only while the order is open, the
// line's total computed by the orders' rule.  Order lines move no stock.

#include "data/database.h"
#include "data/decimal.h"
#include "sales/orders/ordini.h"

namespace vesk::sales::orders {

// The line kinds a user may type.
inline const QString MsgStatoRiga = QStringLiteral("ATTENZIONE !!!! Immettere solo V=Vendita, O=Omaggio, S=Sconto merci ...");
bool statoRigaValido(const QString &stato);

// A line as the editor or a quick-entry window stores it.
struct RigaDaSalvare {
    ChiaveOrdine ordine;
    int numero = 0;                 // 0: a new line
    bool articolo = true;           // "AR" item line, else "NO" note line
    Decimal quantita;
    Decimal prezzo;
    Decimal sconto;
    // The other fields to write (description, VAT code, unit, barcode,
    // costs, ...); `totrig`, `tipmov` and the key are the rule's.
    data::Values campi;
};

// Stores the line; the answer is its number.  A line of an order that is
// not open is refused by the document states.
Result<int> salvaRiga(const data::Database &db, const RigaDaSalvare &riga);

// Deletes line `numero` of the order (nothing when it is not there); only
// while the order is open.
Status eliminaRiga(const data::Database &db, const ChiaveOrdine &ordine, int numero);

} // namespace vesk::sales::orders
