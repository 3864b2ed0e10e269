#pragma once
// What the customer and delivery-site windows read: the records the
// pickers read at the moment of a choice, the customers of the address
// labels, the working-context values a choice
// sets, and the messages for a row that left the archive after it was
// listed.

#include "data/database.h"

#include <QString>
#include <optional>

namespace vesk::customers {

inline const QString ClienteNonPiuInArchivio =
    QStringLiteral("ATTENZIONE !!! Il Cliente scelto non è più in archivio: nessun dato è stato riportato.");
inline const QString SedeNonPiuInArchivio =
    QStringLiteral("ATTENZIONE !!! La Sede scelta non è più in archivio: nessun dato è stato riportato.");

// Where the customer picker starts when its opener names it: the code
// typed (0 for none) and, with no code, the start of the name.  A picker
// opened so hands its choice to its opener only: the working context is
// left as it is.
struct InizioSceltaCliente {
    qint64 codice = 0;
    QString nome;
};

// The customer whose delivery sites the site picker lists, named by its
// opener; the choice goes to that opener only.
struct ClienteDelleSedi {
    qint64 cliente = 0;
    QString nome;
};

// The customer's whole record with `dsclistino`, the name of its price
// list (Null when it has none or the list is gone), and `unica` blank when
// the record holds none.  No value when the customer is not there.
Result<std::optional<data::Row>> clienteScelto(const data::Database &db, qint64 codice);

// The name, address, postal code, town and province of the customers
// whose names run from `da` to `a`, both included, as the database
// compares names; an empty `a` leaves the range open.  In order of name,
// then of code.
Result<data::Rows> clientiDaEtichettare(const data::Database &db, const QString &da, const QString &a);

// The site's whole record; no value when it is not there.
Result<std::optional<data::Row>> sedeScelta(const data::Database &db, qint64 cliente, qint64 sede);

// `riga` with the columns of `aggiunte` added, or replaced where it has
// them already.
data::Row conColonne(const data::Row &riga, const QList<std::pair<QString, QVariant>> &aggiunte);

// The customer a choice names: code, name, whole discount, and the one
// invoice flag (blank when the customer has none).
void impostaCliente(const data::Row &cliente);

} // namespace vesk::customers
