#pragma once
// The list of the delivery-note check table `ctrbolle` as the check grids
// show it (the invoicing's correction window and the retail-group exports'
// pre-check): the company's verdicts by year and number.

#include "core/elenco.h"

namespace vesk::sales::invoicing {

// Widths in twips, the verdict keeping the grid's ordinary width;
// `societa` is read at each load.
DefinizioneElenco elencoControlloBolle(const int *societa);

} // namespace vesk::sales::invoicing
