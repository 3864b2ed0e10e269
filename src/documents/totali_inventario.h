#pragma once
// The totals of an inventory: each line's stored total into the slot of
// its VAT code, every line a sale whatever its mark, each line's rate its
// code's own value, a line whose total is 0 taking no slot; the taxable
// and tax totals the sums of the slots, each rounded once to the cent
// (halves to even); no stamp duty.  Showing them only computes; the save
// of the inventory stores them, through its totals step.

#include "data/decimal.h"
#include "data/result.h"
#include "documents/totali.h"

#include <QList>

namespace vesk::data {
class Database;
class Row;
} // namespace vesk::data

namespace vesk::documents {

struct Disposizione;
struct ChiaveDocumento;

// How an inventory's lines enter its VAT summary.
TerminiTotali terminiInventario();

struct TotaliInventario {
    TotaliDocumento righe;
    Decimal totimp;
    Decimal totiva;
    Decimal totale;
};

// The header totals of lines already summed by the inventory's terms.
TotaliInventario totaliInventario(const TotaliDocumento &righe);
// The totals of `righe`, rows of the inventory's line table.
TotaliInventario totaliInventario(const QList<data::Row> &righe, const TabellaAliquote &aliquote);

// The header fields the totals are stored in: the seven slots (no gift
// slots), `totimp`, `totiva`, `totale`.
data::Values campiTotaliInventario(const TotaliInventario &t);

// The totals of the stored inventory, computed only (an eighth VAT code
// leaves its lines out, with the summary's message in `righe.avviso`),
// its lines and the VAT table read in one read transaction or the
// caller's.
Result<TotaliInventario> totaliInventarioSalvato(const data::Database &db, const Disposizione &d,
                                                 const ChiaveDocumento &chiave);

// The one writer of an inventory's totals, the step its save runs: the
// totals computed from the stored lines and stored on the header (a header
// not on file is left alone).  An eighth VAT code refuses the save, so no
// amount is ever left out of the stored totals.
Result<TotaliInventario> scriviTotaliInventario(const data::Database &db, const Disposizione &d,
                                                const ChiaveDocumento &chiave);
// The same with the totals already computed over the stored lines under
// `terminiInventario()` (by the line save, in the same transaction).
Result<TotaliInventario> scriviTotaliInventario(const data::Database &db, const Disposizione &d,
                                                const ChiaveDocumento &chiave, const TotaliDocumento &calcolati);

} // namespace vesk::documents
