#pragma once
// The work table of the searches, `stati01`: one row per document or per
// document line a search found, marked with the operator who ran it
// (`codcom`), so that operators on the same company database keep apart
// results.  The statistics and the recount of moved quantities use it as
// their per-item work table, with rows of no operator.  Every writer goes
// through the small service below: an operator's rows replaced in one
// transaction, a row appended, the rows read back or some removed.

#include "data/database.h"
#include "data/decimal.h"
#include "data/schema.h"

#include <functional>

namespace vesk::searches {

inline const QString TabellaRicerche = QStringLiteral("stati01");

data::TableDecl tabellaStati01();

// What fills an operator's rows, inside the transaction that emptied them:
// the number of rows it wrote, or its failure (which undoes everything).
using Riempimento = std::function<Result<qint64>(const data::Database &db)>;

// The rows of `operatore` deleted and written again by `riempi`, in one
// transaction: on a failure the rows of before stay.  The rows of other
// operators, and those of no operator, are never touched.
Result<qint64> sostituisciRighe(const data::Database &db, int operatore, const Riempimento &riempi);

// Appends one row of `operatore` (0: a row of no operator) with `valori`.
Result<qint64> aggiungiRiga(const data::Database &db, int operatore, data::Values valori);

// The rows of `operatore`, each with its `rowid`, in the order of `ordine`
// (fields of the table, comma separated; empty: as written).
Result<data::Rows> righeOperatore(const data::Database &db, int operatore, const QStringList &ordine = {});

// Removes the rows `rowid` of `operatore` in one transaction (a row of
// another operator is never removed).
Result<qint64> eliminaRighe(const data::Database &db, int operatore, const QList<qint64> &rowid);

// The value of a number field of a row, an empty one counting as 0.
Decimal valoreOZero(const data::Row &riga, const QString &campo);

} // namespace vesk::searches
