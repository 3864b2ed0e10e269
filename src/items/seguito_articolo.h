#pragma once
// The rows that the folders above the items keep for an item (the price
// lists' rows) follow the item: they go when the item is deleted and take
// the data they repeat of it when it changes.  The folder that owns those
// rows hands its steps in when it declares its tables; the item rules run
// them inside their own transaction, so the item and its rows change
// together or not at all.

#include "data/database.h"
#include "items/modifica_articolo.h"

#include <functional>

namespace vesk::items {

struct SeguitoArticolo {
    // Deletes the folder's rows of item `codart`.
    std::function<Status(const data::Database &db, const QString &codart)> elimina;
    // Gives the folder's rows of item `codart` the data they repeat.
    std::function<Status(const data::Database &db, const QString &codart, const DatiRipetuti &ripetuti)> modifica;
};

// Sets the steps of folder `cartella`; setting them again replaces them.
void impostaSeguitoArticolo(const QString &cartella, SeguitoArticolo seguito);

// Run every folder's step, in the caller's transaction; the first failure
// stops them.
Status eliminaSeguitoArticolo(const data::Database &db, const QString &codart);
Status modificaSeguitoArticolo(const data::Database &db, const QString &codart, const DatiRipetuti &ripetuti);

} // namespace vesk::items
