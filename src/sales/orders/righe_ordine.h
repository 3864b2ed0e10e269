#pragma once
// Storing and deleting the lines of a customer order.  A line is written
// by the order's one save through the document core: a new line numbered
// after the highest of the order inside the save's transaction, a chosen
// line rewritten under its number, only while the order is open, the
// line's total computed by the orders' rule.  Order lines move no stock.
// Each store and deletion answers with the order's totals as they stand
// once it is done, computed inside the same transaction; nothing of them
// is stored, since an order's header holds no totals.

#include "data/database.h"
#include "data/decimal.h"
#include "documents/salvataggio_riga.h"
#include "documents/totali.h"
#include "sales/orders/ordini.h"

namespace vesk::sales::orders {

// How the one line save takes an order's lines: the total to the cent by
// the orders' rule; the header holds no totals.
documents::TipoRiga tipoRigaOrdine();

// The line kinds a user may type.
inline const QString MsgStatoRiga = QStringLiteral("ATTENZIONE !!!! Immettere solo V=Vendita, O=Omaggio, S=Sconto merci ...");
bool statoRigaValido(const QString &stato);

// What the order editor stores with a line besides its boxes: the
// packages `colli` and the kind `stato`; an item line no promotional
// price, and one whose item was not found (`trovato` false) no costs,
// colour or size either.
data::Values campiRigaEditore(bool articolo, bool trovato, const Decimal &colli, const QString &stato);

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
    // False: the item fields come complete from the row the line was
    // chosen from (a quick-entry window's list or barcode row) and are
    // written as given, the item not looked up again.
    bool completa = true;
};

struct RigaSalvata {
    int numero = 0;                     // the number of the line stored
    documents::TotaliDocumento totali;  // the order's totals with the line in it
};

// Stores the line through the documents' one line save with
// tipoRigaOrdine; the answer is its number and the order's totals.  A line
// of an order that is not open is refused by the document states; an item
// line naming its item (`articoli`, `eanrig` in `campi`) is completed from
// its barcode and refused when the item is not on file or is another than
// the chosen line's; a priced line whose VAT code is not on file, or
// would be one too many for the order's VAT summary, is refused with the
// message of its check, and nothing is written.
Result<RigaSalvata> salvaRiga(const data::Database &db, const RigaDaSalvare &riga);

// Adds or rewrites `righe` on `ordine` in one save of the order (the
// quick-entry windows put every chosen row on the order at once): either
// every line is written or none.  Each line's own `ordine` is not read.
// The answer is the numbers of the lines written, in the order given.
Result<QList<int>> salvaRighe(const data::Database &db, const ChiaveOrdine &ordine, const QList<RigaDaSalvare> &righe);

// A new order, its header `testata` (number 0: the highest plus one; or
// the number given, refused when in use) with `righe`, in one save: the
// header and every line are written, or nothing is.  The lines are checked
// and completed as salvaRighe does.  The answer is the order's key.  For
// the runs that write many orders (the imports), which ask no totals.
// `aliquote`: the VAT table, when the run read it inside the transaction
// it writes in; `listini`: the price lists the run already found on file.
Result<ChiaveOrdine> salvaOrdine(const data::Database &db, const TestataOrdine &testata,
                                 const QList<RigaDaSalvare> &righe,
                                 const std::optional<documents::TabellaAliquote> &aliquote = std::nullopt,
                                 documents::ListiniTrovati *listini = nullptr);

// Deletes line `numero` of the order (nothing when it is not there); only
// while the order is open.  The answer is the order's totals without it.
Result<documents::TotaliDocumento> eliminaRiga(const data::Database &db, const ChiaveOrdine &ordine, int numero);

} // namespace vesk::sales::orders
