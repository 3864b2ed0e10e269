#pragma once
// A supplier delivery note as its editor reaches it: found by its key, or
// by the supplier's number and date within the company; its quantity
// totals; and its cancellation, which takes every line's stock back and
// turns the note into the open order it was, in one transaction.

#include "data/database.h"
#include "data/decimal.h"
#include "documents/salvataggio.h"
#include "purchases/orders/righe_acquisto.h"

#include <QDate>
#include <QString>
#include <optional>

namespace vesk::purchases::delivery {

// Refused once the note is invoiced, as its lines are.
using purchases::orders::MsgBollaFatturata;

inline const QString DomandaCancellaBolla = QStringLiteral("Attenzione  !!  Sei sicuro di voler Cancellare questa Bolla ?");
inline const QString TitoloCancellaBolla = QStringLiteral("Cancellazione Ordine");

// A note no longer on file (deleted or cancelled from another desktop).
QString bollaScomparsa(const documents::ChiaveDocumento &chiave);

// The supplier's own number and date of a note, as a search hands them
// over; the company is the session's when 0.
struct BollaDelFornitore {
    int societa = 0;
    QString numero;
    QDate data;
};

// The note of `bolla.societa` with that number (trailing blanks do not
// count) and date, the lowest year and number first when two match; none
// when no note has them.
Result<std::optional<documents::ChiaveDocumento>> trovaBolla(const data::Database &db, const BollaDelFornitore &bolla);

// The quantity totals of the note's lines, every line counted (note lines
// too) and an empty quantity read as 0.
struct QuantitaBolla {
    int righe = 0;
    Decimal ordinata;
    Decimal consegnata;
};
Result<QuantitaBolla> quantitaBolla(const data::Database &db, const documents::ChiaveDocumento &chiave);

// The totals as the editor's boxes show them ("###,###": whole units,
// grouped, empty for 0).
QString quantitaMostrata(Decimal totale);

// Whether the document type `tipo` moves stock (`maga` "SI"); a type not
// on file moves none.
Result<bool> tipoMovimenta(const data::Database &db, const QString &tipo);

// Cancels the note `chiave`: refused with MsgBollaFatturata once invoiced
// and with bollaScomparsa when gone; otherwise one save of the header
// (`fl2ts` back to the open order, `fl1ts` blank, no note number, no note
// date) whose further step takes every line's stock back as the journal
// holds it (the receipt and every correction).  The lines stay as they
// are.  Nothing is written on a failure.
Status cancellaBolla(const data::Database &db, const documents::ChiaveDocumento &chiave);

} // namespace vesk::purchases::delivery
