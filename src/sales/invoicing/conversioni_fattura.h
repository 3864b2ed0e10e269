#pragma once
// The two documents of the invoice family made whole from another one,
// each in one write transaction on the delivery folder's conversion frame:
//
// - the immediate invoice ("FATTIMM") of a counter sale or order: the
//   order's customer passes the orders' checks again, every line is
//   copied and linked to its order line, whose goods it unloads (an order
//   line holds no posting, so the goods move once), and the order is
//   marked invoiced;
// - the credit note ("NCREDCLI") that reverses a whole invoice: every line
//   copied with its quantity and total negated, the goods coming back
//   into stock by the note's own postings; the invoice is only read.
//
// Both take their number from the family's series (a lower free number
// typed fills a hole), the transport data and expenses typed, the stamp
// duty of the customer's card, and their totals from the family's totals
// routine.  A refusal writes nothing.

#include "documents/trasporto.h"
#include "sales/orders/ordini.h"

namespace vesk::sales::invoicing {

// What both windows hand their run.
struct NuovoDocumentoFattura {
    int anno = 0;                   // the new document's year
    qint64 numero = 0;              // typed; 0: the series' next number
    documents::DatiTrasporto trasporto;
};

struct CreazioneFatturaImmediata : NuovoDocumentoFattura {
    orders::ChiaveOrdine vendita;   // the order, in its own year
    bool clienteSbloccato = false;  // released by the lock password in the order editor
    QDate oggi;                     // the day due dates are compared with
};

struct CreazioneNotaCredito : NuovoDocumentoFattura {
    documents::ChiaveDocumento fattura;
};

struct DocumentoFatturaCreato {
    documents::ChiaveDocumento chiave;
    // Lines whose item or barcode is not on file, which moved no stock.
    QStringList avvisi;
};

Result<DocumentoFatturaCreato> creaFatturaImmediata(const data::Database &db, const CreazioneFatturaImmediata &c);
Result<DocumentoFatturaCreato> creaNotaCredito(const data::Database &db, const CreazioneNotaCredito &c);

// The refusal of an order that already became a document, naming it.
QString ordineGiaConvertito(const QString &tabellaRighe, int anno, qint64 numero);
// The refusal of an invoice a credit note already reverses, naming it.
QString fatturaGiaStornata(int anno, qint64 numero);

} // namespace vesk::sales::invoicing
