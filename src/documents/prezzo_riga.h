#pragma once
// What a document line gets for an item or a barcode: the row in force of
// the document's price list at the document's date, else the item card
// (description, VAT code, unit, price, discount, conversion factor).  The
// list is the document's; a document without one takes its customer's.
// Nothing here reads the working context.

#include "pricelists/prezzo_riga.h"

namespace vesk::documents {

class ListiniTrovati;

struct RichiestaRiga {
    QString codart;             // item code (the barcode decides when given)
    QString ean;                // barcode
    QString listino;            // the document's price list; empty: the customer's
    QDate data;                 // the document's date (today when invalid)
    qint64 cliente = 0;         // the document's customer
};

// The price of the line, or why there is none: a barcode or item not on
// file, a list code that names no list, a customer not on file.
// `listini`: a batch's lists already found, or none.
Result<pricelists::PrezzoArticolo> prezzoRiga(const data::Database &db, const RichiestaRiga &r,
                                             ListiniTrovati *listini = nullptr);

} // namespace vesk::documents
