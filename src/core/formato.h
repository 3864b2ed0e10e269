#pragma once
// Numbers and dates as the user sees them, with Italian separators
// whatever the machine's locale: "1.234,56", "31/12/2025".

#include "data/decimal.h"
#include "data/result.h"

#include <QDate>
#include <QString>
#include <optional>

namespace vesk {

// The number masks of the program.
inline const QString MascheraImporto = QStringLiteral("###,##0.00");
inline const QString MascheraTotale = QStringLiteral("#,###,##0.00");
inline const QString MascheraCosto = QStringLiteral("###,###,##0.00000");

// What a mask shows for a number it cannot render (too large to carry the
// mask's decimals, not a number, an amount fuori intervallo).
inline const QString SegnoFuoriFormato = QStringLiteral("#####");

// Renders `v` with a mask of '#', '0', ',' (grouping) and '.' (decimal
// point): '0' is a digit always shown, '#' one shown when significant.
// Rounded halves go to the even digit, like every rounding of the program.
// An amount is rendered from its exact digits, never through a double.
// A number the mask cannot render gives SegnoFuoriFormato; the checked
// forms refuse it with a message instead.
QString formatta(double v, const QString &mask);
QString formatta(Decimal v, const QString &mask);
Result<QString> formattaVerificato(double v, const QString &mask);
Result<QString> formattaVerificato(Decimal v, const QString &mask);

// A number as stored, with a decimal comma and no grouping ("1234,5").
QString numeroComeMemorizzato(double v);
// The same for an exact amount: its significant decimals only.
QString numeroComeMemorizzato(Decimal v);
// A number as a print shows it with no mask (the general number format):
// the form above, a blank before it when it is not negative and a blank
// after it (" 10 ", "-2,5 ").
QString numeroGenerale(double v);
QString numeroGenerale(Decimal v);
// A stored value as a print shows it plain: a number as above, a text as
// it is, nothing for an empty value.
QString valoreComeMemorizzato(const QVariant &v);

// Short date: day/month/four-digit year.
QString dataBreve(const QDate &d);
// The same from a stored ISO date; empty when there is none.
QString dataBreve(const QString &iso);

// The values a typed number may take: the range of the column it goes to.
struct Intervallo {
    double minimo;
    double massimo;
    bool contiene(double v) const { return v >= minimo && v <= massimo; }
};
inline constexpr Intervallo IntervalloIntero16{-32768.0, 32767.0};
inline constexpr Intervallo IntervalloIntero32{-2147483648.0, 2147483647.0};
// An amount stored as a real with four exact decimals: 15 digits in all.
inline constexpr Intervallo IntervalloImporto{-99999999999.9999, 99999999999.9999};

// A number typed the Italian way ("1.234,56", "-3", "12,5").  Points
// separate thousands only in groups of three after a first group that
// starts with a digit other than 0 ("1.234" is 1234, "1.234,5" is
// 1234,5); otherwise a lone point is the decimal point, so "0.125" is
// 0,125, "-0.250" is -0,25 and "00.123" is 0,123.
std::optional<double> leggiNumero(const QString &typed);
// The same, refused when it falls outside `ammesso`.
std::optional<double> leggiNumero(const QString &typed, Intervallo ammesso);
// A typed amount read exactly, with the same separators; more than five
// decimals (a price's) are rounded half to even.  No value beyond `ammesso`.
std::optional<Decimal> leggiImporto(const QString &typed, Intervallo ammesso = IntervalloImporto);
// A date typed as d/m/y (two- or four-digit year), or as 6 or 8 digits.
// Two-digit years 00-29 are 2000-2029, 30-99 are 1930-1999.
std::optional<QDate> leggiData(const QString &typed);

} // namespace vesk
