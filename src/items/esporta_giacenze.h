#pragma once
// The stock list's export: the items of the stock selection, in code
// order, into a fresh workbook "vesk/giacenze.xlsx" of the data folder,
// sheet "Foglio1": the title "Giacenze Articoli" in row 1, the nine
// headings in row 2 and one row per item from row 3, every row written.

#include "data/database.h"
#include "items/selezione_giacenze.h"

#include <QString>

namespace vesk::items {

// The workbook's title cell: the stock list's title.
inline const QString TitoloGiacenze = QStringLiteral("Giacenze Articoli");

// Writes the workbook and returns its path.  A failure (the folder cannot
// be written, the database cannot be read) is the Italian text to show in
// place of "Elaborazione terminata".
// `condizione` selects the items (the rows the list shows).
Result<QString> esportaGiacenze(const data::Database &db, const CondizioneGiacenze &condizione);
// The same into the workbook at `percorso` (tests, other folders).
Result<QString> esportaGiacenze(const data::Database &db, const CondizioneGiacenze &condizione,
                                const QString &percorso);

} // namespace vesk::items
