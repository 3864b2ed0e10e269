#pragma once
// The headers of the supplier price lists (`fistini`) and the rules the
// list window and the header editors share.

#include "data/database.h"

#include <QString>

namespace vesk::tables {

inline const QString MessaggioListinoEsistente =
    QStringLiteral("ATTENZIONE ! ! ! . Il codice Listino esiste già !!!");
inline const QString MessaggioListinoConRighe =
    QStringLiteral("ATTENZIONE ! ! ! . Il Listino ha delle righe: il codice non può essere cambiato !!!");
inline const QString MessaggioListinoScomparso =
    QStringLiteral("ATTENZIONE ! ! ! . Il Listino non è più in archivio !!!");

// The code that follows `codice`: its first character, then the number
// that its second and third characters begin with plus one ("A1" -> "A2",
// "0A" -> "01", "A9" -> "A10").
QString codiceSeguente(const QString &codice);
// The code a new header is offered: the one after the highest code, cut
// to two characters, or the first free code after it when that one is
// taken; "01" for an empty table.
Result<QString> proponiCodiceListino(const data::Database &db);
// Whether `listi02` holds rows of the list.
Result<bool> listinoHaRighe(const data::Database &db, const QString &codice);
// Deletes the header and its rows together.
Status eliminaListino(const data::Database &db, const QString &codice);

} // namespace vesk::tables
