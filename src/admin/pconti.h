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

inline const QString ContropartitaNonNumerica =
    QStringLiteral("ATTENZIONE !!! La Contropartita deve contenere solo numeri (gruppo, conto e sottoconto) !!!");

// The counter-account of a customer or supplier: 0, 0, 0 for none.
struct Contropartita {
    int gruppo = 0;
    int conto = 0;
    double sottoconto = 0;
    bool nessuna() const { return gruppo == 0 && conto == 0 && sottoconto == 0; }
};

// The number typed in a counter-account box: blank is 0; digits only for
// the group and the account, digits with a decimal point or comma for
// the sub-account; anything else is no number.
std::optional<double> numeroContropartita(const QString &testo, bool decimali);

// "ATTENZIONE !!! La Contropartita 60.1.9 non è un sottoconto del Piano dei conti !!!"
QString contropartitaInesistente(const Contropartita &c);

} // namespace vesk::pconti
