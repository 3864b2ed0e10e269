#pragma once
// Login and administration: the master tables, the company record and the
// windows of login, main window, companies, operators and archives.

namespace vesk {
class Registro;
namespace data { class Schema; }
namespace admin {
// The master tables, and the company tables this folder owns.
void registerTables(data::Schema &schema);
// The same in two parts: the master tables alone (all of them are this
// folder's), and the company tables alone.
void registerMasterTables(data::Schema &schema);
void registerCompanyTables(data::Schema &schema);
// The windows of this folder, by name.
void registerWindows(Registro &registro);
} // namespace admin
} // namespace vesk
