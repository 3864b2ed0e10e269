#pragma once
// How the document rules reach a supplier invoice: its layout on the
// purchase form, its kind of document, the letters of its status, what
// its windows hand on and the words they share.

#include "documents/dichiarazione.h"
#include "documents/salvataggio.h"

#include <QString>
#include <optional>

namespace vesk::purchases::invoices {

// `fl1ts`: no value while registered, then confirmed or blocked.
inline const QString FatturaConfermata = QStringLiteral("E");
inline const QString FatturaBloccata = QStringLiteral("T");
// `fl2ts` of a confirmed invoice.
inline const QString FatturaRegistrataF = QStringLiteral("F");

// The types the direct conversion and the registration use.
inline const QString TipoFatturaAcquistoImmediata = QStringLiteral("FATTACQIMM");
inline const QString TipoFatturaAcquistoDifferita = QStringLiteral("FATTACQDIFF");

// An invoice made from an order, or confirmed.
inline const QString MsgControfatturaCreata = QStringLiteral("  Controffatura Fornitore creata con successo ");
// The supplier's invoice number, stored as a whole number.
inline const QString MsgNumeroFatturaFornitoreNonNumerico =
    QStringLiteral("ATTENZIONE !!! Il numero della fattura del fornitore deve essere un numero intero positivo ...");

// The supplier's invoice number as typed: a whole number above 0 that the
// column holds; none otherwise.
std::optional<qint64> numeroFatturaFornitore(const QString &testo);

// The company's VAT code of transport costs (`utenti.ivatra`).
Result<QString> ivaTrasporto(const data::Database &db, int societa);

// A blocked invoice refuses every change with these words.
inline const QString MsgFatturaBloccata =
    QStringLiteral("ATTENZIONE !!!  Controffatura Fornitore non modificabile. Già confermata ");

// An invoice another desktop deleted while this one had it open.
QString fatturaScomparsa(const documents::ChiaveDocumento &chiave);

// `testaof`/`ordinif` on the purchase form, listed by `fl1ts`.
documents::Disposizione disposizioneFattureFornitori();

// The kind "fatture fornitori": every save stores the purchase totals of
// the invoice's own lines (documents/totali_acquisto.h), the number the
// opener gives raises the document type's series (never lowering it), the
// states of `testaof` (`fl1ts`: none registered, "E" confirmed, "T"
// blocked) declared with it, a blocked invoice refused with
// MsgFatturaBloccata.
inline const QString TipoFattureFornitori = QStringLiteral("fatture fornitori");
const documents::DichiarazioneDocumento &regoleFattureFornitori();

// The invoice editor's opening: the invoice `chiave`; one not on file is
// a new invoice of the type `tipo`, numbered on `numeratore` (a stored
// invoice keeps its own type).  `nuova` says the opener meant a new one:
// a key already in use is then refused, never opened as if new.
struct AperturaFatturaFornitore {
    documents::ChiaveDocumento chiave;
    QString tipo;
    QString numeratore;
    bool nuova = false;
};

// The line window's opening: the invoice and its line `riga` (0: a new
// line) with the line's item code.
struct RigaFatturaAperta {
    documents::ChiaveDocumento fattura;
    int riga = 0;
    QString articolo;
};

} // namespace vesk::purchases::invoices
