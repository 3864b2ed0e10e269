#pragma once
// What the supplier invoice editor does to its invoice, each in one
// transaction: the header saved (created under the opener's number at the
// first save with a supplier), the block toggled, the invoice deleted with
// its stock taken back and the delivery notes and order it was made from
// released.  A blocked invoice is neither changed nor deleted.

#include "data/decimal.h"
#include "documents/salvataggio.h"
#include "purchases/invoices/fatture_fornitori.h"

#include <QDate>
#include <QString>
#include <optional>

namespace vesk::purchases::invoices {

inline const QString DomandaBloccaFattura =
    QStringLiteral("Attenzione  !!  Sei sicuro di voler Bloccare/Sbloccare questa Controfattura ?");
inline const QString TitoloBloccaFattura = QStringLiteral("Blocca/Sblocca Controfattura");
inline const QString MsgFatturaSbloccata = QStringLiteral("La Controfattura è stata Sbloccata ");
inline const QString MsgFatturaOraBloccata = QStringLiteral("* * * LA CONTROFATTURA E' STATA BLOCCATA  * * *");
inline const QString DomandaCancellaFattura =
    QStringLiteral("Attenzione  !!  Sei sicuro di voler Cancellare questa Controfattura ?");
inline const QString TitoloCancellaFattura = QStringLiteral("Cancellazione Controfattura");

// A new invoice whose number is already on file.
QString numeroFatturaInUso(const documents::ChiaveDocumento &chiave);

// The date a new invoice of `anno` takes: today in the current year, else
// 31 December of its year.
QDate dataNuovaFattura(int anno, const QDate &oggi = QDate::currentDate());

// The stored header, none when the invoice is not on file.
Result<std::optional<data::Row>> leggiFattura(const data::Database &db, const documents::ChiaveDocumento &chiave);

// The stored header; an invoice not on file is refused with
// fatturaScomparsa.  Whether it may be changed is its state's to say
// (documents::rifiutoModifica on the kind).
Result<data::Row> fatturaPresente(const data::Database &db, const documents::ChiaveDocumento &chiave);

// The header as the editor saves it.
struct TestataFatturaFornitore {
    documents::ChiaveDocumento chiave;
    bool nuova = false;         // no header yet: created under `chiave.numero`
    QString serie;              // raised to the number of a new invoice, never lowered
    QString tipo;               // the document type
    QString data;               // the date as typed
    qint64 fornitore = 0;
    QString nome;
};

// Saves the header: a date that is not a date is refused with the date
// message, a new invoice whose number is in use with numeroFatturaInUso,
// a stored one gone with fatturaScomparsa, a blocked one with
// MsgFatturaBloccata.
Result<documents::EsitoSalvataggio> salvaTestataFattura(const data::Database &db, const TestataFatturaFornitore &t);

// The quantity totals of the item lines (note lines are left out), an
// empty quantity read as 0.
struct QuantitaFattura {
    int righe = 0;
    Decimal ordinata;
    Decimal consegnata;
};
Result<QuantitaFattura> quantitaFattura(const data::Database &db, const documents::ChiaveDocumento &chiave);

// Blocks an invoice, or unblocks a blocked one: it goes back to confirmed
// when the confirmation marked it (`fl2ts` "F"), else to no status.  The
// answer is whether the invoice is now blocked.
Result<bool> bloccaSbloccaFattura(const data::Database &db, const documents::ChiaveDocumento &chiave);

// Deletes the invoice: its own lines' postings taken back, lines taken
// over from delivery notes giving their postings back to the notes, every
// document its lines were made from (found by their links, never by the
// reference fields) given back: a note imported becomes invoiceable
// again, an order invoiced directly an open order; the series given its
// number back when it is the last.  Refused with MsgFatturaBloccata while
// blocked and with fatturaScomparsa when gone; nothing is written on a
// failure.
Status eliminaFattura(const data::Database &db, const documents::ChiaveDocumento &chiave);

} // namespace vesk::purchases::invoices
