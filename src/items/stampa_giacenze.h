#pragma once
// The stock list's print: on a user scale of 450 x 650 a page header
// ("CONTROLLO GIACENZE ", the company, the selection, the page number and
// the column headings), one boxed line per item, at most 50 a page, and
// the six totals under the last line.  A line or the totals block that
// would not fit goes to a new page; no page carries the header alone.

#include "core/stampa.h"
#include "data/database.h"
#include "items/selezione_giacenze.h"

#include <QDate>
#include <QList>
#include <QString>

namespace vesk::items {

inline constexpr int RigheGiacenzePerPagina = 50;

// One printed line: the fields of the stock list the print shows.
struct RigaStampaGiacenze {
    QString codice;
    QString descrizione;
    QString fornitore;
    QString um;
    Decimal inventario, acquisti, resi, vendite, giacenza, valore;
};

// The print's header texts.
struct TestataGiacenze {
    QString societa;        // the company's description: its first 25 characters print
    QString posizione = QStringLiteral(" ");    // the selection's price-list position
    QDate oggi = QDate::currentDate();
};

// The items `condizione` selects (the rows the list shows), in code
// order, as the print reads them.
Result<QList<RigaStampaGiacenze>> righeStampaGiacenze(const data::Database &db, const CondizioneGiacenze &condizione);

// Draws the whole document on `stampa` (scale, pages, totals) and ends it.
Status disegnaGiacenze(Stampa &stampa, const QList<RigaStampaGiacenze> &righe, const TestataGiacenze &testata);

// Prints the items `condizione` selects on the current printer;
// `posizione` is the selection's price-list position, `intestazione` the
// company's description.  No printer installed gives the standard
// message's text as the failure.
Status stampaGiacenze(const data::Database &db, const CondizioneGiacenze &condizione, const QString &posizione,
                      const QString &intestazione);

} // namespace vesk::items
