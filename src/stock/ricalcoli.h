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
// A type moves stock when `tipodoc` holds it with `maga` "SI", as the
// documents read it before they post: a type missing from the table moves
// nothing.  Quantities and amounts are copied as stored.  The supplier
// delivery notes and invoices of the period are only counted, for the
// progress: the notes received into stock (`fl1ts` "E", of a type that
// moves stock, not "FATTACQIMM") and the invoices of a type that moves
// stock.  Other operators' rows are never touched.  The answer is the
// rows written.
Result<qint64> elencoMovimenti(const data::Database &db, const SelezioneMovimenti &selezione,
                               const AvanzamentoFase &avanzamento = {});

// The full recount (`solo_primari`): every item's and barcode's purchased
// and sold quantities rebuilt from what the postings of the documents
// dated within `dal`..`al` (invalid: no bound) moved, of every company of
// the file, since the items and barcodes are shared by all of them: the
// journal's postings, and the lines it does not know by their tables'
// rules (`items::movimentiDocumenti`, whose purchase part is the purchase
// recount's).  On hand = inventory + purchased − sold on items and
// barcodes, its value moved by the change at the average cost; a counter
// that already holds what the postings moved is left exactly as it is.
// One write transaction; the progress is that of the range-by-range
// runner.  An error, with nothing written, when a table it reads is
// missing.
Status solo_primari(const data::Database &db, QDate dal, QDate al, const items::Progresso &progresso = {});

} // namespace vesk::stock
