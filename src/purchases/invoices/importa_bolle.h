#pragma once
// The import of a supplier's delivery notes into one of its invoices.
// The notes still waiting for an invoice are listed; a click marks or
// unmarks one, the mark stored in the note itself (so two desktops share
// it); the import copies the lines of every marked note into the invoice,
// each note headed by a reference line naming it, in one transaction:
// the invoice lines take over the note lines' stock postings (the goods
// were loaded when they arrived, so nothing is loaded twice) and copy
// their costs into the items' last costs; the notes become invoiced under
// the invoice's number and date.  The note lines are never rewritten.

#include "documents/salvataggio.h"

#include <QString>
#include <QStringList>

namespace vesk::purchases::invoices {

inline const QString MsgBollaNonInAttesa =
    QStringLiteral("ATTENZIONE !!! La bolla non è più in attesa di fattura: l'elenco è stato aggiornato ...");
inline const QString MsgBolleCambiate =
    QStringLiteral("ATTENZIONE !!! Le bolle selezionate sono state modificate da un'altra postazione: nessuna bolla è "
                   "stata importata. Ripetere l'importazione ...");
inline const QString MsgNessunaBollaSelezionata =
    QStringLiteral("Nessuna bolla selezionata: la controfattura non è stata modificata.");

// A marked note that has no lines: the import is refused naming it, so
// that it can be unmarked or completed first.
QString bollaSenzaRighe(const QString &numeroBolla, int anno, qint64 numero);
// What the window says once the notes are in the invoice.
QString bolleImportate(int bolle, int righe);

// The condition of the list of notes waiting for an invoice: the
// company's received delivery notes (type DDTACQ) of one supplier, with
// its values in order (the window's grid reads them by date and number).
struct FiltroBolle {
    QString condizione;         // " WHERE ..." with bound values
    QVariantList valori;
};
FiltroBolle bolleInAttesa(int societa, qint64 fornitore);

// Marks the note `bolla` for the import, or takes its mark away; the
// answer is whether it is now marked.  A note that is gone, or is no
// longer a note of `fornitore` waiting for an invoice, is refused with
// MsgBollaNonInAttesa and keeps its mark as it was.
Result<bool> segnaBolla(const data::Database &db, const documents::ChiaveDocumento &bolla, qint64 fornitore);

struct EsitoImportazione {
    int bolle = 0;              // notes taken into the invoice
    int righe = 0;              // their lines copied (reference lines aside)
    QStringList avvisi;         // lines whose item or barcode is not on file
    QString messaggio;          // what the window says
};

// Imports into the invoice `fattura` every note of the invoice's supplier
// marked for it, in one transaction.  The invoice gone is refused with
// fatturaScomparsa, blocked with MsgFatturaBloccata; the invoice, marks or
// notes' lines changed by another desktop while the import ran, with
// MsgBolleCambiate.
// Only the marked notes still waiting (type DDTACQ, received, of this
// company and supplier) are taken, in order of note date and number;
// marks left on any other row of the supplier are cleared.  A taken note
// without lines refuses the whole import (bollaSenzaRighe).  Each note
// gives a reference line naming it ("Rif.Bolla nr. ..."), then a copy of
// each of its lines as stored, billing what was delivered (`totrig` the
// final cost times `quanci`, to the cent), all numbered after the
// invoice's last line; the notes become invoiced ("F") with the invoice's year, number
// and date, their marks cleared.  With no marked note nothing is written
// (messaggio MsgNessunaBollaSelezionata).
Result<EsitoImportazione> importaBolle(const data::Database &db, const documents::ChiaveDocumento &fattura);

} // namespace vesk::purchases::invoices
