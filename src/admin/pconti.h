#pragma once
// The chart of accounts `pconti` of the company database: one row per
// group ("G"), account ("C") or sub-account ("S") of each company.

#include "data/schema.h"

#include <optional>

namespace vesk::pconti {

// Declares the table with the starting chart of company 1.
void registra(data::Schema &schema);

// The starting chart of a company: groups, accounts and sub-accounts.
QList<data::Values> righeIniziali(int codiceSocieta);

// The description of a company's sub-account, when it exists.
Result<std::optional<QString>> descrizioneSottoconto(const data::Database &db, int codiceSocieta, int gruppo, int conto,
                                                     double sottoconto);

// A group, account or sub-account number written as plain digits ("1",
// "123456", "2.5").
QString cifre(double numero);

} // namespace vesk::pconti
