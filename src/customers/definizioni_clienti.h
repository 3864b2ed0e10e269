#pragma once
// The refusal texts of the customer tables, shared by their declarations
// and the tables that refer to them, and the rows of the customer listing.

#include <QString>

namespace vesk::customers {

inline const QString RifiutoCliente =
    QStringLiteral("Questo Cliente non può essere eliminato perchè ha dei movimenti in scadenze ...");

// The rows of the customer listing: each customer with the text of its
// payment terms, blank when it has no payment code or no term has it.
// With `dellAgente` only the customers of one agent (its code the bound
// value); by code with `perCodice`, else by name.
inline QString righeStampaClienti(bool dellAgente, bool perCodice)
{
    QString sql = QStringLiteral("SELECT c.*, t.tdsc AS tdsc_pagamento FROM clienti c "
                                 "LEFT JOIN tabsca t ON t.tcod = c.codpagamento ");
    if (dellAgente)
        sql += QStringLiteral("WHERE c.agente = ? ");
    sql += perCodice ? QStringLiteral("ORDER BY c.codcliente") : QStringLiteral("ORDER BY c.dsccliente, c.codcliente");
    return sql;
}

} // namespace vesk::customers
