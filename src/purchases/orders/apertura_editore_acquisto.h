#pragma once
// How a purchase editor (the supplier order, the supplier invoice) works
// out what it opens: its key (the session's company and year when the
// opener gave none, the next number of the type when it gave no number),
// its document type and the type's numerator series.

#include "data/database.h"
#include "documents/salvataggio.h"

#include <QString>
#include <optional>

namespace vesk::purchases::orders {

// What the opener handed: none at all, or a key with a type and series
// (empty: the type's own) and whether it meant a new document.
struct RichiestaEditoreAcquisto {
    bool data = false;
    documents::ChiaveDocumento chiave;
    QString tipo;
    QString numeratore;
    bool nuovo = false;
};

struct EditoreAcquistoAperto {
    documents::ChiaveDocumento chiave;
    QString tipo;
    QString serie;
    // The opener named a stored document: one no longer on file is not
    // opened as a new one.
    bool daAprire = false;
};

// The editor's key, type and series; a new document without a type takes
// `tipoPredefinito`.  Refusals (no company, year 0, an unreadable series
// or number) are shown and give none.
std::optional<EditoreAcquistoAperto> aperturaEditoreAcquisto(const data::Database &db,
                                                             const RichiestaEditoreAcquisto &richiesta,
                                                             const QString &tipoPredefinito);

} // namespace vesk::purchases::orders
