#pragma once
// The price lists of the company database: the sales list headers
// `listini`, their rows `listi01`, and the supplier list rows `listi02`
// (whose headers `fistini` belong to the reference tables).

#include "data/schema.h"

namespace vesk::pricelists {

data::TableDecl tabellaListini();
data::TableDecl tabellaListi01();
data::TableDecl tabellaListi02();

// The list "000" is the one sent to the web; as a customer's list it means
// the customer has no restricted list.
inline const QString ListinoGenerale = QStringLiteral("000");

// A list named by a customer is not deleted.
inline const QString RifiutoListino =
    QStringLiteral("ATTENZIONE !!! Questo Listino non può essere eliminato perchè è assegnato a dei clienti ...");

// Declares every table of this folder.
void registerTables(data::Schema &schema);

} // namespace vesk::pricelists
