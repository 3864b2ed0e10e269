#pragma once
// The supplier delivery notes: the received supplier order, kept in the
// same `testao` and `ordini` rows as the order it was.

namespace vesk {
class Registro;
}

namespace vesk::purchases::delivery {

// Registers every window of this folder.
void registerWindows(Registro &registro);

} // namespace vesk::purchases::delivery
