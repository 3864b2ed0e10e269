#pragma once
// The numbering rule every document applies to its series: a series is
// the `numeri` row of a company, a series code and a year, and its
// `ultnum` is the last number given.  A new document is offered the last
// number plus one; storing a document under a higher number raises the
// last number; deleting the document that holds the last number lowers it
// by one.  The rule never creates a row: without one nothing is proposed
// and nothing is written.
//
// Recording and releasing read and write the row inside a write
// transaction (a savepoint when the caller already holds one, so the
// numerator is written together with the document); `assegna` takes the
// next number and raises the series in one step, so two writers never get
// the same number.

#include "data/database.h"

#include <optional>

namespace vesk::tables {

struct Serie {
    int societa = 0;
    QString tipo;           // the series code; trailing blanks do not matter
    int anno = 0;
    QString tabella = QStringLiteral("numeri");     // or "pregistri"
};

// The highest number a series can give (numbers are 32-bit).
inline constexpr qint64 NumeroMassimo = 2147483647;
inline const QString MessaggioNumeriEsauriti =
    QStringLiteral("ATTENZIONE !!! Il numeratore ha raggiunto il numero massimo");

// The last number of the series; no value without a row.
Result<std::optional<qint64>> ultimoNumero(const data::Database &db, const Serie &serie);
// The number offered to a new document: the last number plus one.
Result<std::optional<qint64>> proponi(const data::Database &db, const Serie &serie);
// After a document was stored under `numero`: the last number becomes
// `numero` only when that is higher, so a number typed below the last
// never lowers the series.  Returns whether a row was found.
Result<bool> registra(const data::Database &db, const Serie &serie, qint64 numero);
// After the document numbered `numero` was deleted.  Returns whether a row
// was found.
Result<bool> rilascia(const data::Database &db, const Serie &serie, qint64 numero);
// Takes the next number and records it, in one write transaction; no
// value without a row.
Result<std::optional<qint64>> assegna(const data::Database &db, const Serie &serie);

} // namespace vesk::tables

namespace vesk::tables {

// Opens every series of `numtipo` that `tabella` ("numeri" or "pregistri")
// lacks for the company and year, with last number 0, in one transaction;
// the rows already there keep their last numbers.  Returns how many rows
// were added.
Result<int> apriSerie(const data::Database &db, const QString &tabella, int societa, int anno);

} // namespace vesk::tables
