#pragma once
// The counter-account boxes of the customer cards: group, account and
// sub-account with the sub-account's name beside them, loaded from a
// customer row, named from the company's chart and filled from the
// ledger-account picker.

#include "data/database.h"

class QLineEdit;
class QWidget;

namespace vesk::customers {

struct CaselleContropartita {
    QLineEdit *gruppo = nullptr;
    QLineEdit *conto = nullptr;
    QLineEdit *sottoconto = nullptr;
    QLineEdit *descrizione = nullptr;

    // The customer's counter-account, when it has one, with its name.
    void mostra(const data::Row &cliente, const data::Database &db) const;
    // The name of the counter-account the boxes give, when the company's
    // chart has it; otherwise the name stays as it is.
    void nomina(const data::Database &db) const;
    // Opens the ledger-account picker for `finestra`; its choice comes
    // back into these boxes only.
    void scegli(QWidget *finestra) const;
};

} // namespace vesk::customers
