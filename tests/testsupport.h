#pragma once
// Helpers shared by the tests.

#include <QString>

namespace vesk::test {

// Puts every process-wide service back as at program start.
void resetServices();
// The data folder of the running test.
QString home();

} // namespace vesk::test
