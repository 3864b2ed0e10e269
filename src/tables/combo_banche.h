#pragma once
// The bank combo of the payment-method windows.

#include "data/result.h"

class QComboBox;

namespace vesk::tables {

// Fills `combo` with the banks and the cash desk by name, each with its
// code; nothing chosen.
Status riempiBanche(QComboBox *combo);
// The index of the bank `codice` in a combo filled above; -1 when absent.
int indiceBanca(const QComboBox *combo, qint64 codice);

} // namespace vesk::tables
