#pragma once
// What the invoicing windows hand on: the range of invoices the print
// window opens with, and the year the delivery-note check read last, which
// the deferred-invoicing window takes when it opens again after the check.

#include "core/contesto.h"
#include "documents/salvataggio.h"

#include <optional>

namespace vesk::sales::invoicing {

// The invoice print window's opening: the invoices `dal`..`al` of `anno`
// (0: the working year).  The PDF copy and the e-mail work on one
// document: `documento`, else the range's when it names one.
struct AperturaStampaFatture {
    qint64 dal = 0;
    qint64 al = 0;
    int anno = 0;
    qint64 documento = 0;
    // Opened at the end of the immediate invoice made from an order: an
    // A4 print brings the order list back.
    bool dagliOrdini = false;
    // The tables of the documents printed when they are not the invoices'
    // (a returns document): the prints read them, and the PDF copy and the
    // e-mail, which are the invoices' own, are not offered.
    std::optional<documents::Disposizione> disposizione = {};
};

// What the sales document editor is opened with: the document (number 0,
// or a number with no header, gives a new one of that company and year)
// and the type a new document takes (a stored one keeps its own).
struct AperturaDocumento {
    documents::ChiaveDocumento chiave;
    QString tipo;
};

} // namespace vesk::sales::invoicing

namespace vesk {

struct ContestoFatturazione {
    // The year of the last note the check read (0: no check since).
    int anno_controllo = 0;
};

} // namespace vesk
