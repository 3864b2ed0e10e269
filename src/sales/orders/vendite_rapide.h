#pragma once
// The rules of the quick order-entry windows: the sale by barcode, model
// and size (art08) over `codean`, the sale from a price list's own item
// table (art07), and the item and quantity entry (Ven01).  Each
// confirmation puts every chosen row on the order open in the order
// editor in one transaction: the chosen rows are checked first, then the
// lines are written by the order's one save and the typed quantities are
// emptied; a refusal or a failure writes nothing.  Order lines move no
// stock.

#include "documents/voce_riga.h"
#include "data/database.h"
#include "data/decimal.h"
#include "data/schema.h"
#include "sales/orders/ordini.h"

#include <optional>

namespace vesk::sales::orders {

inline const QString MsgNessunProdotto =
    QString::fromUtf8("Attenzione !!!   Non è stato selezionato alcun prodotto.");
using documents::MsgNessunOrdineInGestione;
inline const QString MsgOrdineNonSalvato = QString::fromUtf8(
    "ATTENZIONE !!!! L'ordine non è ancora stato salvato: confermare prima il cliente dell'ordine ...");

// An order that is not on file, or not open, takes no quick lines.
QString ordineNonInArchivio(qint64 numero);
QString ordineNonInCorso(qint64 numero);
// A chosen barcode row without barcode, item, model or size.
QString barcodeIncompleto(const QString &ean, const QString &descrizione);
// A chosen barcode whose item is not on file.
QString articoloDelBarcodeInesistente(const QString &ean, const QString &codart);

// Whether the quick windows may add lines to `ordine`: it is stored
// (number not 0, header on file) and open.  The refusal is the message.
Status controllaOrdineRapido(const data::Database &db, const ChiaveOrdine &ordine);

// What a grid of these windows lists: its condition with the values, and
// its order.
struct RicercaGriglia {
    QString filtro;
    QVariantList parametri;
    QString ordine;
};

// The description of the sales price list `codlis`; empty when it has no
// header.
Result<QString> descrizioneListino(const data::Database &db, const QString &codlis);

// ---- art08: sale by barcode, model and size ----------------------------

// Every barcode, by description, item, model and size.
RicercaGriglia barcodeTutti();
// The barcodes of the list `listino` whose description is `testo` or after.
RicercaGriglia barcodePerDescrizione(const QString &testo, const QString &listino);
// Every barcode whose item code is `testo` or after, by item code.
RicercaGriglia barcodePerCodice(const QString &testo);

// Writes the quantity to sell `qtaord` of the barcode row `rowid`.
Status scriviQuantitaBarcode(const data::Database &db, qint64 rowid, const QVariant &quantita);

// What the confirmation reads of the working context: the discount of
// the order's customer and the operator.
struct VenditaBarcode {
    ChiaveOrdine ordine;
    int scontoCliente = 0;
};

// Every barcode with a quantity to sell (not 0) becomes a sale line of
// the order, in description order: the item's data, the barcode's model
// and size, the quantity rounded to a whole number, unit "PZ", no price.
// Every chosen row is checked first: one without barcode, item, model or
// size, or whose item is not on file, refuses the whole confirmation.
// The quantities are set to 0 with the lines.  The answer is the numbers
// of the lines written; none when no barcode was chosen.
Result<QList<int>> confermaVenditaBarcode(const data::Database &db, const VenditaBarcode &vendita);

// ---- art07: sale from a price list's item table -------------------------

// Which window works on a list's item table: the quick sale (art07), or
// the inventory entry (art07i), which lists only the stock-managed items
// (`tipges` "M") and writes the list's own price `przart` into the lines,
// without a cost.
enum class UsoArticoliListino { Vendita, Inventario };

// The item table of the list `codlis`, as the window opens on it.
struct TabellaArticoliListino {
    QString codlis;
    QString descrizione;        // of the list's header
    data::TableDecl tabella;    // named after the list, with the fields the window uses
};
// The item table is named by the list code followed by "listi".  Only a
// list of `listini` whose code is letters and digits gives a name, and
// only a table that exists with every field the window of `uso` uses is
// opened.
Result<TabellaArticoliListino> tabellaArticoliListino(const data::Database &db, const QString &codlis,
                                                      UsoArticoliListino uso = UsoArticoliListino::Vendita);
// The declaration of the fields of the item table `nome` the window of
// `uso` shows, in the order of its grid.
data::TableDecl dichiarazioneArticoliListino(const QString &nome,
                                             UsoArticoliListino uso = UsoArticoliListino::Vendita);

// Every row by description.
RicercaGriglia articoliListinoTutti(UsoArticoliListino uso = UsoArticoliListino::Vendita);
// The rows whose description is `testo` or after, by description.
RicercaGriglia articoliListinoPerDescrizione(const QString &testo,
                                             UsoArticoliListino uso = UsoArticoliListino::Vendita);
// The rows whose code, read as a whole number, is the number `testo`
// starts with or after, by code.
RicercaGriglia articoliListinoPerCodice(const QString &testo, UsoArticoliListino uso = UsoArticoliListino::Vendita);

// Writes the quantity `Colli` of the row `rowid` of the item table.
Status scriviQuantitaListino(const data::Database &db, const data::TableDecl &tabella, qint64 rowid,
                             const QVariant &quantita);

// Every row of the item table with a quantity (not 0) becomes a sale line
// of `ordine`, in the table's order: the row's item, unit, package,
// description, VAT code and barcode, the cost `cofart` for a sale, the
// price `przpub` for a sale or `przart` for an inventory entry, the
// quantity, and as packages the quantity times the units per package.
// The quantities are emptied with the lines.  The answer is the numbers
// of the lines written; none when no row was chosen.
Result<QList<int>> confermaVenditaListino(const data::Database &db, const data::TableDecl &tabella,
                                          const ChiaveOrdine &ordine,
                                          UsoArticoliListino uso = UsoArticoliListino::Vendita);

// ---- Ven01: item and quantity entry ------------------------------------

struct ArticoloListino {
    QString codart;
    QString desart;
};
// The item `codice` in the rows of the list table the current list
// chooses (`listi01` for "01", `listi02` for "02"; none for any other
// list), the row of the latest validity.
Result<std::optional<ArticoloListino>> articoloPerCodice(const data::Database &db, const QString &listino,
                                                         const QString &codice);
// The item of the barcode `ean` (13 characters of text), found through
// `codean`, in the same rows.
Result<std::optional<ArticoloListino>> articoloPerBarcode(const data::Database &db, const QString &listino,
                                                          const QString &ean);
// The quantity typed: the number the text starts with (a point before the
// decimals), with four decimals; 0 when there is none.
Decimal quantitaDigitata(const QString &testo);

} // namespace vesk::sales::orders
