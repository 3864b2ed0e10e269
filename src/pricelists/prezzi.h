#pragma once
// The one price lookup of the program: the row of a sales list for an
// item in force on a date.  The stock rule, the item pickers, the
// price-list windows and the document editors all price through it, and
// the readers of a whole list take the same row through righeInVigore().

#include "data/database.h"

#include <QDate>
#include <optional>

namespace vesk::pricelists {

// The rule of the row in force, written once for every statement that
// looks a row of a dated list table (`listi01`, `listi02`) up: the rows
// that may be in force on a date (bound as one value, see dataVigore), and
// the order that puts the one in force first.  The latest date wins; a
// row without a date counts as valid from the start, so it comes after
// every dated one; of two undated rows the later one wins.
inline const QString CondizioneVigore = QStringLiteral("(datval IS NULL OR datval <= ?)");
inline const QString OrdineVigore = QStringLiteral("COALESCE(datval, '') DESC, rowid DESC");
// The date bound to CondizioneVigore: `data`, or today when invalid.
QString dataVigore(QDate data);

// The `listi01` row of list `codlis` and item `codart` in force on `data`
// (today when invalid): among the rows dated not after it, the one with
// the latest validity date; a row without a date counts as valid from the
// start.  No row: the item is not in that list.  Codes compare without
// their trailing blanks, as the lists store them.
Result<std::optional<data::Row>> rigaListino(const data::Database &db, const QString &codlis, const QString &codart,
                                             QDate data = {});

// The same for a supplier list: the `listi02` row of list `codlis` and
// item `codart` in force on `data`.
Result<std::optional<data::Row>> rigaListinoFornitore(const data::Database &db, const QString &codlis,
                                                      const QString &codart, QDate data = {});

// The rows of list `codlis` in force on `data` (today when invalid), each
// item once: for every item, the row rigaListino gives.  A table expression
// in parentheses with its bound values, read as "FROM <sql> l"; its columns
// are those of `listi01`, `idriga` (the row's rowid) and `vigore` (always 1).
data::CondizioneSql righeInVigore(const QString &codlis, QDate data = {});
// The same over every list: each list's rows in force, each item once per
// list.
data::CondizioneSql righeInVigoreOgniListino(QDate data = {});

// The items of list `codlis` for its print, each once with its row in
// force on `data` (`codart`, `desart`, `umart`, `przart`, `ivart`): by
// description with `perDescrizione`, else by code; rows of one key in the
// order they were entered.
data::CondizioneSql righeStampaListino(const QString &codlis, QDate data, bool perDescrizione);

// The price an item gets in a list from its cost and the list's markup
// (per cent): cost + cost × markup / 100, computed exactly and rounded
// once, halves to even, to the five decimals of a price.
Decimal prezzoListino(Decimal costo, Decimal ricarico);

} // namespace vesk::pricelists
