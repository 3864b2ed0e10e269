#pragma once
// The label sheets' queue: the barcodes (`codean` rows with `flagean`
// "S") waiting for a sheet of labels, gathered into pages of one
// supplier, counted, and taken out of the queue once printed or when the
// user empties it.  The drawing of the pages is the label sheet's.

#include "data/database.h"
#include "items/items.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vesk::items {

// One label: the texts printed under and beside the symbol, each padded
// or cut to its width.
struct EtichettaPagina {
    QString cifra_iniziale;     // 1: character 1 of the code
    QString gruppo_sinistro;    // 6: characters 2 to 7
    QString riga_codice;        // 19: characters 8 to 13, "  /", supplier's item code
    QString riga_descrizione;   // 25: description/colour/size

    bool operator==(const EtichettaPagina &) const = default;
};

// The label of one queued barcode row.
EtichettaPagina etichettaDi(const data::Row &riga);

// What a page prints and which rows leave the queue once it is printed.
struct PaginaEtichette {
    QString fornitore;
    QList<EtichettaPagina> etichette;       // at most 20, in gathering order
    QStringList codiciStampati;             // `eanare` of the rows wholly on the page
    bool togliDallaCoda = true;             // false for a proof sheet
};

// How the labels are gathered.
enum class Raccolta {
    PaginaPiena,    // each row gives `neti` labels, up to 20 on the page
    Prova,          // one label per row, nothing leaves the queue
};

// The queued rows of `fornitore` (by supplier item code, then colour),
// gathered into one page.  With `conGiacenza` a row whose `egia` is 0 gives
// no label and stays queued.  A row whose labels do not all fit stays
// queued; a row asking no labels that comes before the cut leaves it.
Result<PaginaEtichette> raccogliPagina(const data::Database &db, const QString &fornitore, bool conGiacenza,
                                       Raccolta modo = Raccolta::PaginaPiena);
// One page per queued row of `fornitore` with its labels (at most 20; a
// row asking more stays queued).  Rows asking no label are on the
// first page's list of printed rows and give no page of their own.
Result<QList<PaginaEtichette>> raccogliUnaPerPagina(const data::Database &db, const QString &fornitore,
                                                    bool conGiacenza);

// Takes the printed rows of `pagine` out of the queue, in one transaction.
// A row already out of it stays as it is.
Status togliDallaCoda(const data::Database &db, const QList<PaginaEtichette> &pagine);
// Empties the whole queue, every supplier; returns the rows taken out.
Result<qint64> svuotaCoda(const data::Database &db);

// What the queue holds for every supplier: how many barcodes and how many
// labels they ask for.
struct CodaEtichette {
    qint64 barcode = 0;
    qint64 etichette = 0;
};
Result<CodaEtichette> contaCoda(const data::Database &db);
// The question asked before the whole queue is emptied.
QString domandaSvuotaCoda(const CodaEtichette &coda);

} // namespace vesk::items
