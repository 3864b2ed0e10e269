#pragma once
// Every folder's tables and windows, registered the way the program
// registers them at start.  The tests use the same function, so their
// databases are made as the program makes them.

namespace vesk {

void registraTabelle();
void registraFinestre();
// The repairs of stored data, each from the folder that owns its tables.
void registraRiparazioni();
// All of the above.
void registraTutto();

} // namespace vesk
