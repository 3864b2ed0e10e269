#pragma once
// The sales and the purchase search runs, and what their result grids
// compute over the rows a run wrote.  A run takes the window's filters as
// values, replaces the operator's rows of `stati01` in one transaction and
// says what it wrote: a document search writes one row per document
// header, a line search (an item code given) one row per document line,
// each line search as one statement joining lines to headers with every
// filter bound.

#include "data/database.h"
#include "data/decimal.h"

#include <QDate>
#include <functional>

namespace vesk::searches {

// The filters of the sales search.  Empty texts, invalid dates and 0 are
// no bound.
struct FiltriVendite {
    int societa = 0;
    int operatore = 0;
    QDate dal, al;
    int numeroDal = 0, numeroAl = 0;
    qint64 cliente = 0;
    QString nomeCliente;        // used only with no customer code, when it does not start with a blank
    int agente = 0;
    QString tipo;               // a document type code
    QString articoloDal, articoloAl;
};

// The filters of the purchase search.
struct FiltriAcquisti {
    int societa = 0;
    int operatore = 0;
    QDate dal, al;              // the year of `dal` is the search year (none: every year)
    int numeroDal = 0, numeroAl = 0;
    qint64 fornitore = 0;
    QString tipo;               // a purchase type code; its first letter decides the tables read
    QString articoloDal, articoloAl;
};

enum class TipoRicerca { Documenti, Righe };

struct EsitoRicerca {
    TipoRicerca tipo = TipoRicerca::Documenti;
    qint64 righe = 0;           // rows written
};

// The progress of a line search: the value the bar shows.
using Avanzamento = std::function<void(int valore)>;

inline const QString MsgNessunMovimento =
    QStringLiteral("ATTENZIONE !!!! Per questa selezione non ci sono movimenti ...");
// The range of the bar of the search windows.
constexpr int MassimoAvanzamento = 50004;

// What the bar shows after `righe` rows: it climbs by 100 a row up to
// 45100 and starts again from 100.
int valoreAvanzamento(qint64 righe);

// A line search when the first item code is given, else a document search.
Result<EsitoRicerca> ricercaVendite(const data::Database &db, const FiltriVendite &f, const Avanzamento &avanza = {});
Result<EsitoRicerca> ricercaAcquisti(const data::Database &db, const FiltriAcquisti &f, const Avanzamento &avanza = {});

// "Totali Quantità Vendite": the quantities of the operator's rows whose
// document type moves stock (`maga` "SI"); an empty quantity counts 0.
Result<Decimal> quantitaVendute(const data::Database &db, int operatore);

// The duplicate pass of the purchase line grid: in quantity order, a row
// that repeats the row before it (the same item, the same exact quantity,
// one a supplier delivery note and the other a deferred supplier invoice,
// the same invoice date) is removed from the table; the total is the
// quantity of the rows left, an empty one counting 0.
Result<Decimal> passaDoppioni(const data::Database &db, int operatore);

// "Totali Importo": the sum of the totals of the operator's rows.
Result<Decimal> totaleImporti(const data::Database &db, int operatore);

} // namespace vesk::searches
