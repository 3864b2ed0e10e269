#pragma once
// What the customer cards tell the user about the customer's ledger
// sub-account after a save.

#include <QString>

namespace vesk::customers {

// Tells the user what became of the customer's sub-account after a save:
// true when it was written, false after the message of a missing group or
// account row, or of numbers taken by another row (`occupato`).
bool esitoSottocontoCliente(int esito, const QString &occupato);

} // namespace vesk::customers
