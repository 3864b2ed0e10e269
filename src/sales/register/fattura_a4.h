#pragma once
// The invoice or credit note on a plain A4 sheet: every page with the
// company letterhead, the title with the fiscal note, forty-six boxes with
// their captions, the destination and the party, the header values, the
// payment and bank rows and the sale conditions; the lines in eight
// columns; on the last page the transport data, the VAT summary, the
// totals, the stamp duty and the note.  The same layout, with a few
// differences, makes the PDF copy of an invoice.
//
// The layouts only draw: the caller opens the job (printer, PDF file or
// recording), sets its copies and ends it.  They read nothing from the
// database or the working context and show no message.

#include "sales/delivery/bolla_a4.h"
#include "sales/register/fatture_stampa.h"

namespace vesk {

class Stampa;

namespace sales::emesse {

// The user scale of the layout: x from 0 to 520, y from 0 to 680.
inline constexpr double LarghezzaFatturaA4 = 520;
inline constexpr double AltezzaFatturaA4 = 680;
// Rows on one page: a page that is full starts the next one, also after
// the last line.
inline constexpr int RigheFatturaA4PerPagina = 23;
inline constexpr int RigheFatturaPdfPerPagina = 26;
// The column boxes that hold the rows, and the VAT summary's box.
inline constexpr double CimaColonneFatturaA4 = 220;
inline constexpr double FondoColonneFatturaA4 = 510;
inline constexpr double CimaRiepilogoFatturaA4 = 512;
inline constexpr double FondoRiepilogoFatturaA4 = 572;

// The face of the frame's captions, column heads and sale conditions: a
// fixed-pitch face.
inline const QString &FacciaDidascalieFatturaA4 = delivery::FacciaEtichetteA4;
// The destination printed when the document has no delivery site.
inline const QString &DestinazioneIdemFattura = delivery::DestinazioneIdem;

struct OpzioniA4 {
    // The PDF copy's variant: unit prices with three decimals, 26 rows a
    // page, no transport time, and the first sale condition once more
    // under the note on the last page.
    bool pdf = false;
    // A courtesy copy: "FATTURA DI CORTESIA" as the title of every page.
    bool cortesia = false;
};

// One page's frame of document `f` of company `d`, numbered `pagina`: the
// letterhead, title and fiscal note, the boxes with their captions, the
// sale conditions, the destination and party blocks, the header values,
// the payment term and the bank.  It leaves "times new roman" 10, not
// bold, and the print position one line of that font below y 212, where
// the rows begin.  The user scale is the caller's.
void testap2(Stampa &s, const FatturaStampa &f, const DittaStampa &d, const OpzioniA4 &o, int pagina);

// Draws the whole document `f` on `s` in the layout's own user scale: a
// frame on every page, one row per line with the page break after a full
// page, and the last-page values after the last row.
void stampa2(Stampa &s, const FatturaStampa &f, const DittaStampa &d, const OpzioniA4 &o);

} // namespace sales::emesse
} // namespace vesk
