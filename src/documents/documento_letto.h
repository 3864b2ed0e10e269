#pragma once
// A document read whole for its print: the header row, its lines in line
// order and the row of its party (the customer of a sales document, the
// supplier of a purchase one), through the layout of its kind, so one
// print declaration serves the documents of either side.

#include "data/database.h"
#include "documents/disposizione.h"

#include <optional>

namespace vesk::documents {

struct ChiaveDocumento;

struct DocumentoLetto {
    data::Row testata;
    data::Rows righe;                   // in line-number order
    // None when the party's code is not in its archive.
    std::optional<data::Row> parte;
};

// The archive of the parties of a side and the column of its code:
// `clienti`.`codcliente` or `fornitori`.`codfornitore`.
struct ArchivioParti {
    QString tabella;
    QString codice;
};
ArchivioParti archivioParti(Lato lato);

// The document `chiave` of the kind laid out by `d`; none when there is
// no such header.
Result<std::optional<DocumentoLetto>> leggiDocumento(const data::Database &db, const Disposizione &d,
                                                     const ChiaveDocumento &chiave);

} // namespace vesk::documents
