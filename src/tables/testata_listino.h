#pragma once
// Writing the header of a supplier price list (`fistini`), new or changed,
// as the header editors confirm it.

#include "data/database.h"

#include <QDate>
#include <optional>

namespace vesk::tables {

struct TestataListino {
    QString codice;
    QString descrizione;
    QDate validita;
    QString note;
};

// What the header editor is opened with: the code of the header it
// changes.
struct ListinoDaCambiare {
    QString codice;
};

// The header `codice` of `fistini`; none when it is not there.
Result<std::optional<data::Row>> leggiTestataListino(const data::Database &db, const QString &codice);

// Writes `testata` in one transaction: as a new header (selected, no
// percentage) when `attuale` is empty, else over the header `*attuale`.
// A code that changes must be free, and a list with rows keeps its code
// (the rows and the suppliers find it by it).
Status salvaTestataListino(const data::Database &db, const std::optional<QString> &attuale,
                           const TestataListino &testata);

} // namespace vesk::tables
