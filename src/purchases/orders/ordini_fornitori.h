#pragma once
// How the rules and windows of the supplier orders reach their tables:
// the header `testao`, whose status `fl2ts` the lists select by ("O"
// order, "B" delivery note received, "F" invoiced), and the lines
// `ordini`.

#include "documents/disposizione.h"

namespace vesk::purchases::orders {

documents::Disposizione disposizioneOrdiniFornitore();

} // namespace vesk::purchases::orders
