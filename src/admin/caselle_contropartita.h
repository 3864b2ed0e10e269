#pragma once
// The counter-account boxes of the customer and supplier cards: group,
// account and sub-account with the sub-account's name beside them, on one
// line of the card's field table.  F3 in the three boxes (or a double
// click in an empty one) opens the chart-of-accounts picker, whose choice
// comes back into these boxes only; Enter in the sub-account names it.

#include "core/campi.h"
#include "data/database.h"

class QLineEdit;

namespace vesk {

class CaselleContropartita {
public:
    QLineEdit *grdw = nullptr;      // group
    QLineEdit *codw = nullptr;      // account
    QLineEdit *sodw = nullptr;      // sub-account
    QLineEdit *desdw = nullptr;     // the sub-account's name, shown only

    // The rows of the card's field table, on `pagina`; the names are read
    // from `db`, the card's company archive, which outlives the boxes.
    QList<Campo> campi(const data::Database &db, QStringView pagina = {});

    // The counter-account of a stored customer or supplier (`cogru`,
    // `cocon`, `cosot`), when it has one, with its name.
    void mostra(const data::Row &riga) const;
    // The name of the counter-account the boxes give, when the company's
    // chart has it; otherwise the name stays as it is.
    void nomina() const;
    // Appends `cogru`, `cocon` and `cosot` to `valori` (digits only, blank
    // is 0); false after refusing the first box that is not a number or,
    // with `nelPiano`, a counter-account the chart does not hold.
    bool leggi(QWidget *finestra, data::Values &valori, bool nelPiano = false) const;
    // Opens the chart-of-accounts picker for `finestra`.
    void scegli(QWidget *finestra) const;

private:
    const data::Database *db_ = nullptr;
};

} // namespace vesk
