#pragma once
// The rules of the inventory documents: their tables `invte` and `invmo`,
// the header save with its number, a line stored with its header, the
// totals and VAT summary the header stores, and a line removed.
//
// Every confirmation is one save of the document core in one write
// transaction: the header checks come first, so a refused header leaves
// no line; the totals are stored by the save's totals step.  Storing a
// line moves no stock, except a line already posted by the confirmation
// ("E") that is stored again changed: its posting is taken back and the
// new values posted, so only the difference moves.

#include "data/database.h"
#include "data/decimal.h"
#include "documents/dichiarazione.h"
#include "documents/disposizione.h"
#include "documents/salvataggio.h"
#include "documents/salvataggio_riga.h"
#include "documents/totali_inventario.h"

#include <optional>

namespace vesk::stock {

inline const QString TabellaInventari = QStringLiteral("invte");
inline const QString TabellaRigheInventari = QStringLiteral("invmo");
inline const QString TipoInventario = QStringLiteral("INVENTARIO");
// The header's mark of a confirmed inventory, and a line's once posted.
inline const QString CampoRegistrato = QStringLiteral("regis");
inline const QString InventarioRegistrato = QStringLiteral("R");
inline const QString RigaRegistrata = QStringLiteral("E");
inline const QString RigaInserita = QStringLiteral("V");

inline const QString MsgNumeroZero = QStringLiteral("ATTENZIONE !!!! Numero documento è zero ...");
inline const QString MsgNumeroInventarioCreato =
    QStringLiteral("ATTENZIONE !!!! Il numero inventario inserito è già stato creato ...");
inline const QString MsgRigaInventarioSparita = QStringLiteral(
    "ATTENZIONE !!! La riga scelta non è più in archivio: è stata cancellata da un'altra postazione.");
inline const QString MsgTipoInventarioMancante =
    QStringLiteral("Attenzione!   manca il tipo documento -INVENTARIO- Vedi tabella TIPODOC");

// Table `invte`: one row per inventory, keyed by company, year and number;
// `regis` "R" once confirmed.  The header keeps the seven sales slots of
// the VAT summary and the totals, no gift slots.
data::TableDecl tabellaInvte();
// Table `invmo`: one row per counted item ("AR") or note ("NO"), keyed by
// the inventory's company, year and number and the line number `bns`;
// `bflag1` "V" entered, "E" posted.
data::TableDecl tabellaInvmo();
const data::TableDecl &dichiarazioneInvte();
const data::TableDecl &dichiarazioneInvmo();

// The layout of the inventory tables: the sales form, status `regis`, no
// gift slots.
documents::Disposizione disposizioneInventari();

// The kind "inventari" as the document core knows it: its layout and
// tables, the inventory line-total rule, its totals family (the header's
// slots and totals stored by the save, never by showing them), its
// numbering (the number typed, else the next of the type's series; the
// year must have the series' row) and its states: the header's `regis`
// ("" open, "R" confirmed) and each line's `bflag1` ("V" entered, "E"
// posted).  Its lines move stock only when the confirmation posts them,
// so the kind names no stock rule of its own.
const documents::DichiarazioneDocumento &regoleInventari();

// How an inventory's lines go through the one line save: the inventory
// line-total rule, `colli` the quantity, the VAT summary by the
// inventory's terms, an item code not on file kept as typed when the line
// names no barcode, the item's costs only from a barcode on file; the
// totals stored by the kind's writer.
documents::TipoRiga tipoRigaInventario();

using documents::TotaliInventario;
using documents::campiTotaliInventario;
using documents::terminiInventario;
using documents::totaliInventario;

// The totals of the stored inventory, computed only: nothing is written.
Result<TotaliInventario> calcolaTotaliInventario(const data::Database &db, const documents::ChiaveDocumento &chiave);

// The header as the editor saves it.
struct TestataInventario {
    documents::ChiaveDocumento chiave;  // the number typed for a new one
    bool nuova = false;                 // no header had this key when the editor opened it
    QString data;                       // the date box's text
    int commesso = 0;                   // the operator saving
};

// A line as the editor stores it: what its boxes show.
struct RigaInventario {
    int numero = 0;                     // 0: a new line; else the picked line
    bool articolo = true;               // "AR" item line, else "NO" note line
    QString codart;
    QString ean;
    QString descrizione;
    Decimal quantita;
    Decimal costo;                      // the unit cost, stored in `prezzo`
    QString iva;                        // the VAT code as typed (two characters)
    QString um;
};

struct InventarioSalvato {
    documents::ChiaveDocumento chiave;
    int riga = 0;                       // the line written (0: none)
    TotaliInventario totali;            // as stored on the header
    QStringList avvisi;                 // stock that did not move
};

// Saves the header, refusing in this order: no company; a date empty or
// not a date; number 0; year 0; then, for a new inventory, a type
// "INVENTARIO" without a series (`MsgTipoInventarioMancante`), a year
// without the series' row, and a number another inventory of the company
// and year already has, nothing being written.  A new header takes the
// number typed: a higher one raises the series, a lower one leaves it.  A
// stored header is rewritten with the same fields; its `regis` stays "R"
// unless it holds a line not yet posted.  The totals are stored with it.
Result<InventarioSalvato> salvaTestataInventario(const data::Database &db, const TestataInventario &t);

// Stores the line with its header in one save of the core's line save:
// the checks of the line (a date that is not a date; a priced line whose
// VAT code is not on file; a barcode not on file; another item on a
// picked line), then the header's, then the header, the line and the
// totals.  A new line (or a picked one no longer on file) takes the
// highest line number + 1; a picked line keeps its number and its
// `bflag1`.  An item line with a barcode on file takes the barcode's
// item, colour and size, and the item's last and average cost when its
// item is on file.  A line that would bring an eighth VAT code is refused
// with the summary's message.
Result<InventarioSalvato> salvaRigaInventario(const data::Database &db, const TestataInventario &t,
                                              const RigaInventario &riga);

// Recomputes the stored inventory's totals from its lines and stores them
// by a save ("Ricalcola Totali", the user's own command); an inventory not
// on file is computed only.  Opening or showing an inventory never runs it.
Result<TotaliInventario> ricalcolaInventario(const data::Database &db, const documents::ChiaveDocumento &chiave);

// Removes line `numero`, taking back what a posted line posted; the totals
// stored again.  A line no longer on file is refused
// (`MsgRigaInventarioSparita`) and nothing moves.
Result<TotaliInventario> eliminaRigaInventario(const data::Database &db, const documents::ChiaveDocumento &chiave,
                                               int numero);

// The stored header, or none.
Result<std::optional<data::Row>> leggiInventario(const data::Database &db, const documents::ChiaveDocumento &chiave);

} // namespace vesk::stock
