#pragma once
// The inventory its editor has open, without the editor: the number typed
// for a new one, the item an item code or barcode names, the totals shown
// (those the last save stored, else computed from the stored lines), the
// user's commands that store them again, and the confirmed state.

#include "data/database.h"
#include "documents/prezzo_riga.h"
#include "stock/inventari.h"

#include <QDate>
#include <optional>

namespace vesk::stock {

// The number typed for a new inventory: blank is 0; otherwise a whole
// number from 0 to the series' highest; none for anything else.
std::optional<qint64> numeroInventarioDigitato(const QString &testo);

// Enter in the item code of an inventory line dated `data`: the row of the
// blank-coded price list of the item `codice` names, with its first
// barcode, when the list has one; none when it has not, when the code is
// empty, or when it is blanks only (nothing is looked up then).  A barcode
// `ean` typed must be on file first: refused with
// `documents::MsgArticoloInesistente` when it is not.
Result<std::optional<pricelists::PrezzoArticolo>> articoloDigitato(const data::Database &db, const QString &codice,
                                                                   const QString &ean, const QDate &data);

// The stored header as the editor opens it: a key with no header on file
// is a new inventory, dated `oggi`; a stored one keeps its date (`oggi`
// when it holds none) and its `regis` trimmed.
struct InventarioLetto {
    bool nuovo = true;
    QDate data;
    QString regis;
};
Result<InventarioLetto> inventarioAperto(const data::Database &db, const documents::ChiaveDocumento &chiave,
                                         const QDate &oggi);

// The totals as the editor's boxes show them: the quantity, the first two
// VAT slots (code, taxable, tax of the first), and the header's taxable,
// VAT and total, which are zero while the header is not on file (`nuovo`).
struct TestiTotali {
    QString quantita, iva1, imponibile1, imposta1, iva2, imponibile2, imponibile, iva, totale;
};
TestiTotali testiTotali(const TotaliInventario &t, bool nuovo);

// Whether the header's `regis` marks the inventory confirmed, as the
// inventory kind declares its states.
bool inventarioConfermato(const QString &regis);

// The totals the editor shows.  A save's totals are shown once as it
// stored them, without reading an inventory of thousands of lines again;
// otherwise they are computed from the stored lines, nothing written.
class TotaliMostrati {
public:
    // The totals a save stored, to be shown next.
    void salvati(const TotaliInventario &t) { salvati_ = t; }
    void scorda() { salvati_.reset(); }
    // The totals to show now (a save's only once).
    Result<TotaliInventario> prendi(const data::Database &db, const documents::ChiaveDocumento &chiave);
    // "Ricalcola Totali": a stored inventory's totals recomputed and stored;
    // a new one (`nuovo`) is only computed when shown.
    Status ricalcola(const data::Database &db, const documents::ChiaveDocumento &chiave, bool nuovo);
    // "Aggiorno costi": the item lines take their item's last cost, the
    // totals stored again.
    Status aggiornaCosti(const data::Database &db, const documents::ChiaveDocumento &chiave);

private:
    Status tieni(const Result<TotaliInventario> &r);
    std::optional<TotaliInventario> salvati_;
};

} // namespace vesk::stock
