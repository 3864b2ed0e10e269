#pragma once
// The items: the item master table of the company database.

#include "data/schema.h"

namespace vesk::items {

// Labels on one sheet of the barcode-label print, and so the most a
// barcode may ask for at a time.
inline constexpr int EtichettePerPagina = 20;

// Table `articoli`: one row per item, keyed by its code.
data::TableDecl tabellaArticoli();
// Tables `gruppi` and `unitam`: the item groups and the units of measure.
data::TableDecl tabellaGruppi();
data::TableDecl tabellaUnita();
// The item groups for a combo: code handed back, name shown, by name.
inline const QString GruppiPerNome = QStringLiteral("SELECT codgru, dscgruppo FROM gruppi ORDER BY dscgruppo");
// Table `codean`: the barcodes of the items, keyed by the code.
data::TableDecl tabellaCodean();
// Table `movimag`: what the posting of each document line moved in stock,
// so that it can be taken back exactly.
data::TableDecl tabellaMovimenti();
// Table `pv`: the shops, which receive the item-change files; its rows come
// with the firm's database, no window writes it.
data::TableDecl tabellaPv();

// Declares every table of this folder.
void registerTables(data::Schema &schema);

} // namespace vesk::items

namespace vesk {
class Registro;
}

namespace vesk::items {

// Registers every window of this folder.
void registerWindows(Registro &registro);

} // namespace vesk::items
