#pragma once
// The rules of the delivery-note editor: the header as the editor saves
// it, numbered from the "DDTVEN" series; the warning for a number that a
// note of any company already has in the year; blocking and unblocking;
// deleting a whole note with its stock taken back; and a line stored with
// its header and its stock posting, or removed.  Every confirmation is one
// write transaction: a refusal leaves nothing written (the one exception
// being the series raised to a higher typed number that is refused as
// already used, which the numbering rule wants kept).

#include "data/database.h"
#include "data/decimal.h"
#include "documents/salvataggio.h"
#include "documents/salvataggio_riga.h"
#include "documents/totali.h"

namespace vesk::sales::delivery {

inline const QString MsgBollaNonModificabile =
    QStringLiteral("ATTENZIONE !!!! Bolla non modificabile perchè fatturata ...");
inline const QString MsgBollaGiaFatturata = QStringLiteral("ATTENZIONE !!!! La bolla è già stata fatturata ...");
inline const QString MsgNumeroBollaCreato =
    QStringLiteral("ATTENZIONE !!!! Il numero bolla inserito è già stato creato ...");
inline const QString MsgNumeroBollaEsistente =
    QStringLiteral("ATTENZIONE !!!! Numero Ordine/Bolla immesso  già esiste ...");
inline const QString MsgAnnoNonAbilitato = QStringLiteral("Anno contabile non è stato abilitato !!!");
inline const QString MsgCodiceClienteInesistente =
    QStringLiteral("ATTENZIONE !!!! Codice Cliente non esistente in Archivio ...");
inline const QString MsgCodiciDiversi =
    QStringLiteral("ATTENZIONE !!!! Codici articoli diversi,devi prima eliminare il vecchio ...");
inline const QString DomandaBloccaSblocca =
    QStringLiteral("Attenzione  !!  Sei sicuro di voler Bloccare o Sbloccare questa Bolla ?");
inline const QString TitoloBloccaSblocca = QStringLiteral("Blocca/Sblocca  Bolla");
inline const QString DomandaEliminaBolla = QStringLiteral("Attenzione  !!  Sei sicuro di voler Cancellare questa Bolla ?");
inline const QString TitoloEliminaBolla = QStringLiteral("Cancellazione Bolla");

// The header as the editor saves it.
struct TestataBolla {
    // The note: for a new one, the number typed (0: the next of the
    // series); for a stored one, its key, which never changes.
    documents::ChiaveDocumento chiave;
    bool nuova = false;
    QString data;               // the date box's text, day/month/year
    qint64 cliente = 0;         // 0 while no customer is chosen
    QString dsccliente;
    int codsede = 0;
    QString dscsede;
    QString codlis;
    int agente = 0;
    int commesso = 0;           // the operator saving
};

// Saves the header in one write transaction, in this order of refusals:
// year 0; a date empty or not a date; a typed number outside the column;
// a customer code not on file; a stored note that is not open (invoiced or
// blocked) or no longer on file; a new note in a year whose series has no
// row; a new note whose number already has a header of the company and
// year (a higher typed number still raises the series).  A new note takes
// status "B" and an empty `regis`; a stored one keeps its status and
// `regis`.  The answer is the note's key, with the number given.
Result<documents::ChiaveDocumento> salvaTestataBolla(const data::Database &db, const TestataBolla &t);

// Whether a delivery note of any company has `numero` in `anno`: the
// number check's warning (MsgNumeroBollaEsistente) for a new note.
Result<bool> numeroBollaEsistente(const data::Database &db, int anno, qint64 numero);

// "B/S": a note to be invoiced ("B") is blocked ("C"), a blocked one goes
// back to "B"; an invoiced one is refused with MsgBollaGiaFatturata and
// any other status stays.  The answer is the status the note has now.
Result<QString> bloccaSblocca(const data::Database &db, const documents::ChiaveDocumento &chiave);

// "Elimina": the stock of every line taken back exactly as it was posted
// (by the editor or by the conversion of an order), the lines, the header,
// and the series lowered when the note held its last number, in one write
// transaction.  A note that is not open is refused with
// MsgBollaNonModificabile; a note not on file with MsgBollaNonPresente.
Status eliminaBolla(const data::Database &db, const documents::ChiaveDocumento &chiave);

// A line as the editor stores it.
struct RigaBolla {
    int numero = 0;             // 0: a new line; else the loaded line
    bool articolo = true;       // "AR" item line, else "NO" note line
    Decimal quantita;
    Decimal prezzo;
    Decimal sconto;
    // The other fields to write (item, barcode, description, VAT code,
    // unit, costs, colour, size, operator); `totrig`, `colli`, `tipmov`
    // and the key are the rule's.
    data::Values campi;
};

// How the one line save takes a note's lines: an item line by its
// barcode on file (an item without its card is written, with the save's
// warning), the total to the cent, the packages the quantity; the header
// holds no totals.
documents::TipoRiga tipoRigaBolla();

struct RigaBollaSalvata {
    documents::ChiaveDocumento chiave;  // the note, numbered when it was new
    int numero = 0;                     // the line's number
    documents::TotaliDocumento totali;  // the note's totals with the line in it
    // The save's warnings: a line whose item or barcode is not on file,
    // which moved no stock.
    QStringList avvisi;
};

// Stores the line with its header in one save: the header as
// salvaTestataBolla saves it (its refusals first: no line is stored under
// a header refused), then the line, an item line posting its stock (a
// changed line only the difference), a note line moving nothing, all
// through the documents' one line save with tipoRigaBolla: an item line
// takes its item, colour, size and costs from its barcode, and is refused
// without a barcode on file; a priced line is refused when its VAT code is
// not on file; a loaded item line whose barcode names another item than
// the stored one is refused with MsgCodiciDiversi.  A loaded line no
// longer on file (another desktop removed it) is stored as a new line
// after the last.  The answer carries the save's warnings.
Result<RigaBollaSalvata> salvaRigaBolla(const data::Database &db, const TestataBolla &testata, const RigaBolla &riga);

// Removes line `numero` of a stored open note, taking back exactly what its
// posting moved; a line no longer on file changes nothing.  The answer is
// the note's totals without it.
Result<documents::TotaliDocumento> eliminaRigaBolla(const data::Database &db, const documents::ChiaveDocumento &chiave,
                                                    int numero);

} // namespace vesk::sales::delivery
