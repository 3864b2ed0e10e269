#pragma once
// The cash book (`pnota`) and the registration of a sale paid on the spot:
// the document's header marked registered, one paid due date in
// `scadenze` and one receipt on the cash desk in `pnota`, written together
// in one transaction.

#include "data/decimal.h"
#include "data/schema.h"
#include "documents/salvataggio.h"

#include <QDate>

namespace vesk::sales::editor {

// A sale already registered is not registered again.
inline const QString MsgVenditaRegistrata = QStringLiteral("ATTENZIONE !!!! La vendita è stata già registrata ...");
// A document whose header has not been saved yet has nothing to register.
inline const QString MsgDocumentoNonSalvato =
    QStringLiteral("ATTENZIONE !!!! Il Documento non è stato ancora salvato ...");

// What the registration writes into its rows.
inline const QString NotaRegistrazione = QStringLiteral("ASSEGNO");    // `note` of both rows
inline const QString DescrizioneCassa = QStringLiteral("CASSA");       // `dscbanca` of the cash desk
inline const QString CausaleIncasso = QStringLiteral("Incasso");       // `pagato` of a receipt
inline constexpr int CategoriaRegistrazione = 1;                        // `codcategoria`

// A company whose running ids reached the largest 32-bit code.
inline const QString MsgCodiciEsauriti =
    QStringLiteral("ATTENZIONE !!! I codici disponibili sono esauriti: nessun dato è stato scritto.");

// The company's next id in `colonna` of `tabella`: its highest + 1, 1 for
// its first row, refused past the largest 32-bit code.  Read inside the
// caller's write transaction, so no other writer takes the same id in
// between; a refused save takes it again at its next try.
Result<qint64> prossimoId(const data::Database &db, const char *tabella, const char *colonna, int societa);

// Table `pnota`: the cash book, receipts ("D") and payments ("A") per bank
// or cash desk, keyed by company and running id.
data::TableDecl tabellaPnota();

// Declares `pnota` with the references it holds to banks and payment terms.
void registraTabelleCassa(data::Schema &schema);

// A sale to register, as the editor holds it.
struct RegistrazioneVendita {
    documents::ChiaveDocumento chiave;  // the document in `fatte`
    qint64 cliente = 0;                 // the customer the due date is for
    int codpagamento = 0;               // the customer's payment term
    int commesso = 0;                   // the operator registering
    QDate oggi;                         // the date of every date field written
};

struct EsitoRegistrazione {
    qint64 codscadenza = 0;             // the due date written
    qint64 codpnota = 0;                // the cash-book row written
    Decimal importo;                    // the document's total, the amount of both rows
};

// Registers the sale in one write transaction: the header's `regis`
// becomes "R", then one paid due date ("Si", every date `oggi`) and one
// receipt on the cash desk, each with the company's highest id + 1 (1 for
// its first row) and the document's `totale` as its amount.  Refused, with
// nothing written: a header not on file (MsgDocumentoNonSalvato), a
// header whose `regis` holds anything but an empty text, no value
// included (MsgVenditaRegistrata).  Neither the block status nor the lines
// are checked.  Any failure part-way leaves nothing written.
Result<EsitoRegistrazione> registraVendita(const data::Database &db, const RegistrazioneVendita &r);

} // namespace vesk::sales::editor
