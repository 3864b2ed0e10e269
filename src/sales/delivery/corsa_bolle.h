#pragma once
// The run every delivery-note layout shares: one print job per note of a
// range, in ascending order, on the printer named; numbers without a note
// (and, where the layout needs it, notes whose customer is missing) are
// skipped and named in one message at the end; a print that cannot start
// stops the run with its message.  The run reads the delivery notes, or
// the documents of another kind laid out as them (the returns).

#include "core/stampa.h"
#include "data/database.h"
#include "sales/delivery/bolle.h"
#include "sales/delivery/stampa_bolle.h"

#include <functional>

class QWidget;

namespace vesk::sales::delivery {

struct CorsaBolle {
    int societa = 0;
    int anno = 0;
    int dal = 0;
    int al = 0;
    int copie = 1;                      // made by the printer
    QString stampante = {};             // empty: the default printer
    bool clienteObbligatorio = true;    // a note whose customer is missing is skipped
    // The tables the documents are read from.
    documents::Disposizione disposizione = disposizioneBolle();
};

// A layout's run over a range (`stampaBolleA4`, `stampaBolleContinuo`).
using CorsaStampaBolle = QList<int> (*)(QWidget *finestra, const data::Database &db, CorsaBolle c,
                                       const std::function<void()> &stampata);

// The run `corsa` started by a print window `finestra`: over the current
// company's archive, on the printer of document prints, named when the
// run starts (into `c.stampante`).  Nothing prints when either cannot be
// read: the message says why.  Returns the numbers printed.
QList<int> stampaBolleDallaFinestra(QWidget *finestra, CorsaStampaBolle corsa, CorsaBolle c,
                                    const std::function<void()> &stampata);

// Returns the numbers printed; `stampata` runs after each note.
QList<int> stampaBolle(QWidget *finestra, const data::Database &db, const CorsaBolle &c,
                       const std::function<void(Stampa &, const BollaStampa &)> &disegna,
                       const std::function<void()> &stampata);

} // namespace vesk::sales::delivery
