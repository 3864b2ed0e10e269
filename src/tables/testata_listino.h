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

// Writes `testata` in one transaction: as a new header (selected, no
// percentage) when `attuale` is empty, else over the header `*attuale`.
// A code that changes must be free, and a list with rows keeps its code
// (the rows and the suppliers find it by it).
Status salvaTestataListino(const data::Database &db, const std::optional<QString> &attuale,
                           const TestataListino &testata);

} // namespace vesk::tables
