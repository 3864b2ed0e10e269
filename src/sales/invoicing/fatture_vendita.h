#pragma once
// What every sales document of the invoice family shares: its tables as
// the document rules reach them, its document types, the number a new one
// is offered, the VAT on its transport expenses, and what the customer's
// card gives it (notes and stamp duty).

#include "data/database.h"
#include "data/decimal.h"
#include "data/schema.h"
#include "documents/dichiarazione.h"
#include "documents/salvataggio.h"

#include <optional>

namespace vesk::sales::invoicing {

inline const QString TipoFatturaImmediata = QStringLiteral("FATTIMM");
inline const QString TipoNotaCredito = QStringLiteral("NCREDCLI");

inline const QString MsgFatturaNonPresente = QStringLiteral("ATTENZIONE !!! Fattura non presente in archivio");
inline const QString MsgFatturaBloccata =
    QStringLiteral("Fattura non aggiornabile già trasmessa in Contabilità Generale !!!");
inline const QString MsgClienteNullo = QStringLiteral("Il Cliente non può essere nullo  !!!");
inline const QString MsgPrezzoZero =
    QStringLiteral("ATTENZIONE !!!! L'ordine contiene dei prodotti con Prezzo di Vendita = 0 ...");
inline const QString MsgDocumentoSenzaRighe =
    QStringLiteral("ATTENZIONE !!! Il documento non ha righe: non è stato creato nulla");

// The tables of invoices and credit notes as the document rules reach them.
documents::Disposizione disposizioneFatture();
// The invoice family as the document core knows it ("fatture"): the
// invoices' line total, the totals and VAT summary stored in the header;
// a new invoice takes the number typed or its series' next, in a year its
// series has enabled.
const documents::DichiarazioneDocumento &regoleFatture();
const data::TableDecl &dichiarazioneFatte();
const data::TableDecl &dichiarazioneFatmo();

// The save's step that recomputes and stores the document's totals from
// its stored lines (the family's totals routine).
documents::PassoDocumento passoTotali();

// The stored header of an invoice or credit note, or none.
Result<std::optional<data::Row>> leggiFattura(const data::Database &db, const documents::ChiaveDocumento &chiave);
// The same, a document no longer on file refused with MsgFatturaNonPresente.
Result<data::Row> fatturaPresente(const data::Database &db, const documents::ChiaveDocumento &chiave);

// The number a new document of type `tipo` is offered: the last number of
// its series plus one; none when the year has no row in the series.
Result<std::optional<qint64>> numeroDocumentoProposto(const data::Database &db, int societa, int anno,
                                                      const QString &tipo);

// The VAT on transport expenses: the company's transport VAT code
// (`utenti.ivatra`) and rate x expenses / 100 to the cent, halves to even;
// 0 without expenses, without a code or with a code not on file.
struct IvaSpese {
    QString codice;
    Decimal imposta;
};
Result<IvaSpese> ivaSpese(const data::Database &db, int societa, Decimal spese);

// What the customer's card gives a new invoice: its notes, and its stamp
// duty when the card says it pays one (`bolli` "S").  A customer without a
// card has neither.
struct SchedaFattura {
    bool trovata = false;
    QString note;
    Decimal bolli;
};
Result<SchedaFattura> schedaFattura(const data::Database &db, qint64 cliente);

} // namespace vesk::sales::invoicing
