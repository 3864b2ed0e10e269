#pragma once
// The rules of the document lists of either party: a column of a list,
// the document a row names, and the count and sums of the rows a list
// shows, read in one query whatever the table.

#include "data/database.h"
#include "documents/salvataggio.h"
#include "documents/selezione.h"

#include <optional>

namespace vesk::documents {

inline const QString MsgScegliDocumento = QStringLiteral("Attenzione!    Devi prima selezionere una Fattura");

// A column of a document list: a field of the header table and the
// heading the grid shows over it.
struct CampoDocumenti {
    QString campo;
    QString intestazione;
};

// How many rows a condition holds, and the sum of each field asked for.
struct SommeDocumenti {
    qint64 documenti = 0;
    QList<Decimal> somme;   // one per field, in the order asked; no value counts 0
};

// The count of the rows of `tabella` under `condizione` and the exact sums
// of `campi` over them (amounts of four decimals), in one query.  With
// `soloCon`, a row adds to the sums only while that field holds a value
// (it is counted all the same).  Table and fields are names of our
// declarations; the condition's values are bound.
Result<SommeDocumenti> sommeDocumenti(const data::Database &db, const QString &tabella,
                                      const data::CondizioneSql &condizione, const QStringList &campi,
                                      const QString &soloCon = {});

// The document a row of a list names in company `societa`: its year and
// number; none when either is missing, not a whole number or 0.
std::optional<ChiaveDocumento> documentoDellaRiga(int societa, const data::Row &riga);

} // namespace vesk::documents
