#pragma once
// What the due-date agenda hands over and keeps between its openings:
// the period of the day clicked, the first marked day of the month it
// showed, and the mark that makes the next opening start on that month.
// Both agendas share it: `contesto<ContestoScadenze>()`.

#include "cashbook/scadenze_agenda.h"
#include "core/contesto.h"

#include <QDate>
#include <QString>

namespace vesk::cashbook {

struct ContestoScadenze {
    // The period handed over (an invalid date: no bound).
    QDate data_dal;
    QDate data_al;
    // The first marked day of the month shown when a day was clicked.
    QDate giorno_agenda;
    // "1" once a day click handed a day over: the agendas then open on the
    // month of giorno_agenda.  Other windows put "0" back.
    QString ritorno_agenda;
    int mese_agenda = 0;
    int anno_agenda = 0;
    // The due date marking each cell of the month shown.
    DateAgenda date_agenda{};
    int cella_agenda = 0;
};

// The agendas open on today's month again: the mark every run of another
// subsystem puts back when it ends normally.
inline void agendeSulMeseCorrente() { contesto<ContestoScadenze>().ritorno_agenda = QStringLiteral("0"); }

} // namespace vesk::cashbook
