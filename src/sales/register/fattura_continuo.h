#pragma once
// The invoice or credit note on the pre-printed continuous form: the form
// carries its own frame, captions and letterhead, so the layout only fills
// it in at fixed places.  Every page carries the title with the legal
// note, the party block beside the delivery site, the codes row and the
// payment row with the company's bank; the body holds 19 lines a page;
// the last page ends with the VAT summary and totals and, for the document
// types that carry it, the transport block.

#include "sales/register/fatture_stampa.h"

namespace vesk {

class Stampa;

namespace sales::emesse {

// The user scale of the form: x from 0 to 530, y from 0 to 680.
inline constexpr double LarghezzaFatturaContinuo = 530;
inline constexpr double AltezzaFatturaContinuo = 680;
// Lines printed on one page; the first goes 10 below the top row.
inline constexpr int RigheFatturaContinuoPerPagina = 19;
inline constexpr double CimaRigheFatturaContinuo = 250;
// The legal note under the title.
inline const QString NotaLegaleFatturaContinuo = QStringLiteral("(D.P.R. 472 del 14/08/1996 - D.P.R. del 21/12/1996)");

// One page header of the form: title (the courtesy title when `cortesia`),
// legal note, delivery site ("I D E M" without one) beside the party, the
// codes row with page number `pagina`, and the payment row with the bank
// of company `d`.  A party with no record prints an empty block.
void testap(Stampa &s, const FatturaStampa &f, const DittaStampa &d, bool cortesia, int pagina);

// The whole document `f` on `s`, in the form's user scale: a header on
// every page with pages numbered from 1, 19 lines a page (a new page
// follows the nineteenth, also after the last line), then the VAT summary
// with the expenses row, the totals and, when the type's `stafi` is "SI",
// the transport block on the last page.  Reference lines ("Rif") print
// bold, and for a customer whose `disk3` is "S" with their delivery
// note's own site after the description.  Drawn once; the caller opens
// and ends the job.
void stampaContinuo(Stampa &s, const FatturaStampa &f, const DittaStampa &d, bool cortesia);

} // namespace sales::emesse
} // namespace vesk
