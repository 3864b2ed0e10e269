#pragma once
// What every test starts from, with or without windows: a fresh data
// folder ($VESK_HOME) for each test, an empty working context, no open
// database and no table declarations.  A Qt warning fails the test.

#include <QString>
#include <ostream>

namespace vesk::test {

// The data folder of the running test.
QString home();
// Installs the per-test fresh state and the warning handler; `servizi`
// resets the window services too (window tests).
void preparaEsecuzione(void (*azzeraServizi)());

} // namespace vesk::test

// Failed comparisons of texts and lists of texts show the text.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
