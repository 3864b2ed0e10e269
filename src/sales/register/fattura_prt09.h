#pragma once
// The two prints of the older invoice print window: the continuous form,
// which carries the firm's letterhead with its bank coordinates, a
// "Rif.DDT N°" line before the lines of each delivery note and sixteen
// lines a page; and a one-page A4 sheet with seventeen boxes, the title
// "FATTURA", the letterhead and the addresses only.  Both draw in the
// user scale (0,0)-(520,680).  They neither open nor end the job, read no
// database and no working context, and show no message.

#include "sales/register/fatture_stampa.h"

#include <QString>

namespace vesk {

class Stampa;

namespace sales::emesse {

// The user scale of both prints.
inline constexpr double LarghezzaFattura09 = 520;
inline constexpr double AltezzaFattura09 = 680;
// Lines on one page of the continuous form, reference lines included.
inline constexpr int RigheFattura09PerPagina = 16;
// The face of the A4 sheet's caption "LUOGO DI DESTINAZIONE".
inline const QString ArialNarrow = QStringLiteral("arial narrow");

// The firm's telephone and fax line of the letterhead, kept in vesk.ini
// under `ChiaveTelefonoFax09`; the default is the line as the forms were
// printed with it.
inline const QString ChiaveTelefonoFax09 = QStringLiteral("stampe/telefono_fax");
inline const QString TelefonoFax09Predefinito = QStringLiteral("Tel./Fax ");
QString telefonoFax09();

// The invoice `f` of company `d` on continuous forms, every page with its
// header; the VAT summary and totals on the last page.
void stampaContinuo09(Stampa &s, const FatturaStampa &f, const DittaStampa &d,
                      const QString &telefonoFax = telefonoFax09());

// The one A4 page of invoice `f` of company `d`: frame, title, letterhead,
// the invoice's delivery site and its party.
void stampaA409(Stampa &s, const FatturaStampa &f, const DittaStampa &d,
                const QString &telefonoFax = telefonoFax09());

} // namespace sales::emesse
} // namespace vesk
