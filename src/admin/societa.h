#pragma once
// The company record `utenti`: its first row at first start, and copying
// a row into the working context.

#include "data/database.h"

namespace vesk {

// The row of company 1 written at first start: the name, and the ledger
// defaults that customer and supplier cards need.
data::Values rigaInizialeUtenti(const QString &nomeSocieta);

// Copies the `utenti` row of `codice` into the working context as the
// main window's load does; returns whether the row was found.
Result<bool> caricaSocietaPrincipale(const data::Database &db, int codice);
// The same for the accounting main window (ledger defaults and `annok`).
Result<bool> caricaSocietaContabile(const data::Database &db, int codice);

// The `parametri` key of a company: "0", the code, "A", cut to three
// characters ("01A", "03A", "012").
QString chiaveParametri(int codiceSocieta);
// Reads `gesart` of the company's `parametri` row into the context; a
// missing row leaves it as it was.
Status caricaParametri(const data::Database &db, int codiceSocieta);

} // namespace vesk
