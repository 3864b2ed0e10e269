#pragma once
// The generation of a sales price list: the header is written from the
// editor's boxes, then every item marked for the price lists (`tipart`
// "1") gets a `listi01` row priced at its finished cost plus the list's
// markup (`pricelists::prezzoDaRicarico`).

#include "data/database.h"
#include "pricelists/testata_listini.h"

#include <QDate>
#include <functional>
#include <optional>

namespace vesk::pricelists {

// Scale of the progress bar of a generation: the step per item is 1000 / n
// rounded to 4 decimals, so the end may pass 1000 a little.
constexpr int FondoScalaGenerazione = 1005;

// The step the bar advances per item, for `articoli` items in all.
double passoGenerazione(qint64 articoli);

// Told, now and then, where the bar stands (the sum of the steps of the
// items gone through, every item counting) and the description of the
// last item that got a row.
using AvanzamentoGenerazione = std::function<void(double valore, const QString &descrizione)>; // double: a progress position

// Writes the header (`sel` "Si"; new when `attuale` is empty, else over
// `*attuale`) and the rows, all in one transaction: a failure leaves
// nothing written.  Rows already in the list for the same item and date
// are kept as they are and not written again.  Answers how many rows were
// added.
Result<qint64> generaListino(const data::Database &db, const pricelists::TestataListinoVendita &testata,
                             const std::optional<QString> &attuale, QDate oggi,
                             const AvanzamentoGenerazione &avanzamento = {});

} // namespace vesk::pricelists
