#include "testsupport.h"

#include "core/percorsi.h"

namespace vesk::test {

void resetServices() {}

QString home() { return percorsi::cartellaDati(); }

} // namespace vesk::test
