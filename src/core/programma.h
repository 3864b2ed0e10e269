#pragma once
// The program past its login.  The executable holds what the login and
// the first start need; the other folders' windows, tables, states and
// repairs are in a module loaded the first time anything asks for them
// (a window not yet registered, the company tables), so a start maps,
// relocates and initialises only what shows the login window.  Tests and
// benchmarks link every folder and name no completion: for them it does
// nothing.

namespace vesk::programma {

// Loads and registers the rest of the program; false when it could not.
using Completamento = bool (*)();

// Names the function that completes the program (the executable's start).
void impostaCompletamento(Completamento completamento);

// Completes the program the first time it is called; later calls, and
// calls made while it runs, do nothing.  False when the completion failed
// (its caller then finds what it asked for missing, as without it).
bool completa();

} // namespace vesk::programma
