#pragma once
// The reference tables of the company database: VAT codes, and the other
// tables the document windows look codes up in.

namespace vesk::data { class Schema; }
namespace vesk { class Registro; }

namespace vesk::tables {

// Declares every table of this folder, with its indexes and starting rows.
void registerTables(data::Schema &schema);
// Registers the windows of this folder by name.
void registerWindows(Registro &registro);

} // namespace vesk::tables
