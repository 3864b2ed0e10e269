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
    // Appends the counter-account the boxes give to `valori` (digits only,
    // blank is 0); false after refusing the first box that is not a number.
    bool leggi(QWidget *finestra, data::Values &valori) const;
    // Opens the ledger-account picker for `finestra`; its choice comes
    // back into these boxes only.
    void scegli(QWidget *finestra) const;
};

// Tells the user what became of the customer's sub-account after a save:
// true when it was written, false after the message of a missing group or
// account row, or of numbers taken by another row (`occupato`).
bool esitoSottocontoCliente(int esito, const QString &occupato);

} // namespace vesk::customers
