#pragma once
// What every test starts from, with or without windows: a fresh data
// folder ($VESK_HOME) for each test, an empty working context, no open
// database and no table declarations.  A Qt warning fails the test.

#include <QString>

namespace vesk::test {

// The data folder of the running test.
QString home();
// Installs the per-test fresh state and the warning handler; `servizi`
// resets the window services too (window tests).
void preparaEsecuzione(void (*azzeraServizi)());

} // namespace vesk::test
