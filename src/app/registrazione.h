#pragma once
// Every folder's tables and windows, registered the way the program
// registers them at start.  The tests use the same function, so their
// databases are made as the program makes them.

namespace vesk {

void registraTabelle();
void registraFinestre();
// Both of the above.
void registraTutto();

} // namespace vesk
