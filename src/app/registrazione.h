#pragma once
// Every folder's tables and windows, registered the way the program
// registers them.  The program registers at start only what the login and
// the first start need (registraAvvio), and the rest (registraProgramma)
// from its module when something first asks for it (core/programma.h).
// The tests and benchmarks register everything at once, so their
// databases are made as the program makes them.

namespace vesk {

// The master tables and the login folder's windows.
void registraAvvio();
// The company tables, the documents' states, the repairs of stored data
// and the other folders' windows.
void registraProgramma();
// Both.
void registraTutto();
// Loads the module holding the rest of the program and registers it;
// false, with the reason shown, when it does not load.
bool caricaProgramma();

} // namespace vesk
