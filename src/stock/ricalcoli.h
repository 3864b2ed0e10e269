#pragma once
// The runs of the moved-quantities window: the listing of a period's
// movements into the operator's rows of the searches' work table, and the
// full recount of the items' and barcodes' purchased, sold and on-hand
// quantities from the period's documents.  Both are set-based: one
// statement per kind of document, never a pass per item or per document.

#include "data/database.h"
#include "items/giacenze.h"

#include <QDate>
#include <functional>

namespace vesk::stock {

// The phase captions of the runs.
inline const QString FaseDdtVendita = QStringLiteral("Elaborazione DDT Vendita");
inline const QString FaseFatture = QStringLiteral("Elaborazione Fatture");
inline const QString FaseDdtFornitori = QStringLiteral("Elaborazione DDT Fornitori");
inline const QString FaseFattureFornitori = QStringLiteral("Elaborazione Fatture Fornitori");

// How far a run got: the caption of its phase and the records of that
// phase done out of its total.
using AvanzamentoFase = std::function<void(const QString &fase, qint64 fatto, qint64 totale)>;

// What the movement listing lists: the documents of company `societa`
// dated within `dal`..`al` (invalid: no bound), only the lines of item
// `articolo` when it is a code (empty, or starting with a blank: every
// item).  The rows are the operator's `operatore`.
struct SelezioneMovimenti {
    int societa = 0;
    int operatore = 0;
    QDate dal;
    QDate al;
    QString articolo;
};

// The movement listing: the operator's rows of `stati01` replaced, in one
// transaction, by one row per line of the period's inventories (by the
// header's date), sales delivery notes and sales invoices of a type that
// moves stock (by the line's date `bdator`, a line without its header
// left out); each row carries its header's year, number, date and type.
// Quantities and amounts are copied as stored.  The supplier delivery
// notes and invoices of the period are only counted, for the progress.
// Other operators' rows are never touched.  The answer is the rows
// written.
Result<qint64> elencoMovimenti(const data::Database &db, const SelezioneMovimenti &selezione,
                               const AvanzamentoFase &avanzamento = {});

// The full recount (`solo_primari`): every item's purchased and sold
// quantities rebuilt from the lines of the documents dated within
// `dal`..`al` (invalid: no bound) of every company of the file, since the
// items and barcodes are shared by all of them:
//   - sold: sales delivery notes, and sales invoices of a type that moves
//     stock, by the line's quantity;
//   - purchased: supplier documents received into stock (`fl1ts` "E", not
//     of the type "FATTACQIMM"), and supplier invoices of a type that
//     moves stock, by the received quantity `quanci` the purchase
//     postings load.
// A type moves stock unless it is in `tipodoc` with a `maga` other than
// "SI" (an empty `maga` counts as moving).  Each line moves the item and
// the barcode it names, primary or secondary.  Every item and barcode is
// reset before any line is counted; then on-hand = inventory + purchased
// − sold on items and barcodes, and the value on-hand = on-hand × average
// cost, the rule of the purchase recount.  One write transaction; the
// progress is that of the range-by-range runner.  An error when a
// document table is missing.
Status solo_primari(const data::Database &db, QDate dal, QDate al, const items::Progresso &progresso = {});

} // namespace vesk::stock
