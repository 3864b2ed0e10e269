#pragma once
// The rules every sales delivery note follows: its tables as the document
// rules reach them, its states, its document type "DDTVEN" and the series
// of that type that numbers it, the number a new note is offered and the
// last number of the year.

#include "data/database.h"
#include "documents/dichiarazione.h"
#include "documents/salvataggio.h"

#include <optional>

namespace vesk::documents {
struct DatiTrasporto;
}

namespace vesk::sales::delivery {

// The states of `flagfa`.
inline const QString BollaDaFatturare = QStringLiteral("B");
inline const QString BollaFatturata = QStringLiteral("F");
inline const QString BollaBloccata = QStringLiteral("C");

// The document type of the sales delivery notes.
inline const QString TipoBolla = QStringLiteral("DDTVEN");

inline const QString MsgNumeroBollaUsato =
    QStringLiteral("ATTENZIONE !!!! Il numero bolla inserito è già stato creato. Riprovare ...");
inline const QString DomandaNonSequenziale =
    QStringLiteral("ATTENZIONE !!! Numero bolla non sequenziale. Continuare ? ");
inline const QString TitoloCreazioneBolla = QStringLiteral("Creazione Bolla");

// The tables of the delivery notes as the document rules reach them.
documents::Disposizione disposizioneBolle();
// The delivery notes as the document core knows them ("bolle"): totals
// summed from the lines; a new note takes the number typed or its
// series' next, in a year its series has enabled.
const documents::DichiarazioneDocumento &regoleBolle();

// "ATTENZIONE !!!! Manca il tipo documento DDTVEN ..."
QString tipoMancante(const QString &tipo);

// The numerator series of document type `tipo`; refused when the type is
// not on file or names no series.
Result<QString> serieDelTipo(const data::Database &db, const QString &tipo);

// The number offered to a new note: the series' last number plus one;
// none when the company has no series row for the year.
Result<std::optional<qint64>> numeroProposto(const data::Database &db, int societa, int anno, const QString &serie);

// The year's last number: 0 when the year has no delivery note, otherwise
// the highest of the delivery notes and the returns documents, which share
// the numbering.
Result<qint64> ultimoNumeroBolle(const data::Database &db, int societa, int anno);

inline const QString MsgBollaNonPresente = QStringLiteral("ATTENZIONE !!! Bolla non presente in archivio");

// The stored header of a delivery note, or none.
Result<std::optional<data::Row>> leggiBolla(const data::Database &db, const documents::ChiaveDocumento &chiave);

// The stored header of a delivery note; one no longer on file is refused
// with MsgBollaNonPresente.
Result<data::Row> bollaPresente(const data::Database &db, const documents::ChiaveDocumento &chiave);

// Stores the transport data of a stored note, in one write transaction:
// its date, departure, packages, weight, expenses, appearance, carriage
// terms, carrier and notes.  The reason and the status the reason gives
// are written only when the user picked a reason (`causaleScelta`), the
// status only on a note to be invoiced; a note without a reason takes the
// one shown.  A note no longer on file is refused with
// MsgBollaNonPresente, one invoiced or blocked by the document states;
// nothing is written then.
Status salvaTrasportoBolla(const data::Database &db, const documents::ChiaveDocumento &chiave,
                           const documents::DatiTrasporto &dati, bool causaleScelta);

// Whether the number offered follows the last one.
bool numeroSequenziale(std::optional<qint64> proposto, qint64 ultimo);

} // namespace vesk::sales::delivery
