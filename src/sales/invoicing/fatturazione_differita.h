#pragma once
// Deferred invoicing: the delivery notes still to invoice of a period
// become "FATTDIFF" invoices, one per customer in customer order.  Each
// invoice is one write transaction: its number from the type's series,
// its header, a reference line before each note's copied lines, the VAT
// summary and totals, each copied line taking over its note line's stock
// posting (the goods left with the note: nothing moves again), and its
// notes marked invoiced.  An invoice that cannot be written leaves its
// notes to invoice and the run goes on; an interruption leaves whole
// invoices and the series at the last one written, so a new run goes on
// with no gap.

#include "data/database.h"
#include "data/decimal.h"

#include <QDate>
#include <functional>
#include <optional>

namespace vesk::sales::invoicing {

inline const QString TipoFatturaDifferita = QStringLiteral("FATTDIFF");
inline const QString MsgBolleDaFatturareAssenti =
    QStringLiteral("Non vi sono Bolle da fatturare con questa selezione !!!");
inline const QString MsgDataFatturaErrata = QStringLiteral("La data Fattura inserita non è corretta !!!");
inline const QString MsgNumeroFatturaCreato =
    QStringLiteral("ATTENZIONE !!!! Il numero Fattura inserito è già stato creato. Riprovare  ...");
inline const QString MsgElaborazioneTerminata = QStringLiteral("Elaborazione terminata con successo ....");

struct SelezioneFatturazione {
    int societa = 0;
    QDate dal, al;              // the notes' dates, both included
    qint64 cliente = 0;         // 0: every customer
    int sede = 0;               // 0: every delivery site
    QDate dataFattura;          // the invoices' date
    int anno = 0;               // the invoices' year
    // The first invoice's number; 0, or one above the series' proposal,
    // takes the proposal.  A lower number is taken only when every number
    // the run needs is free.
    qint64 primoNumero = 0;
};

// An invoice the run did not write, or a note it left out.
struct FatturaEsclusa {
    qint64 cliente = 0;
    QString nome;
    QString motivo;
};

struct EsitoFatturazione {
    qint64 primo = 0;           // the first and last invoice written (0: none)
    qint64 ultimo = 0;
    int fatture = 0;
    int bolle = 0;              // notes invoiced
    QList<FatturaEsclusa> escluse;
    // Set when a failure stopped the run: what was written before stays.
    QString interrotta;
};

// Called after each note the run has dealt with: notes done, notes in all.
using AvanzamentoFatturazione = std::function<void(int fatte, int totale)>;

// The number the run proposes for its first invoice: the series' last
// number of `anno` plus one; none when the year has no row in the series.
Result<std::optional<qint64>> numeroFatturaProposto(const data::Database &db, int societa, int anno);

// The run.  Refused before anything is written: no company, year 0, a
// date that is not a date, a year whose series has no row, no note to
// invoice, a lower first number some of whose numbers are in use.
Result<EsitoFatturazione> fatturaBolle(const data::Database &db, const SelezioneFatturazione &s,
                                       const AvanzamentoFatturazione &avanzamento = {});

// The closing message: the numbers written and each invoice or note left
// out, with why.
QString messaggioFatturazione(const EsitoFatturazione &e);

} // namespace vesk::sales::invoicing
