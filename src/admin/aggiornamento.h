#pragma once
// Brings a company database up to the structure the program expects:
// first every declared table, column, index and starting row, then the
// fixed list of fields older databases may lack.  Nothing is ever removed
// or changed; a database that has everything gets no statement.

#include "data/database.h"
#include "data/schema.h"

namespace vesk {

struct CampoAggiunto {
    QString tabella;
    QString campo;
    QString tipo;       // "text", "int", "long" or "date"
    QString misura;     // "(20)" for text, empty otherwise
};

// The fixed list, in order.
const QList<CampoAggiunto> &listaNuoviCampi();

// Runs the fixed list on `db`; returns the statements it executed.
Result<QStringList> inserisco_nuovi_campi(const data::Database &db);

// Both steps on the company database at `percorso` (relative to the data
// folder or absolute).
Result<QStringList> aggiornaArchivioSocieta(const QString &percorso, const data::Schema &schema);

} // namespace vesk
