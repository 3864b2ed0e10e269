#pragma once
// The agents' order files as they arrive from the exchange server: one
// order line per text line, 21 or more fields separated by ";", in
// Windows-1252.  Reading a file is a pure function: bytes in, the order
// lines out, or the first fault with the number of its line.

#include "data/decimal.h"
#include "data/result.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

namespace vesk::exchange {

// One order line of the file, its fields already read.
struct RigaOrdineWeb {
    int riga = 0;               // the line of the file, from 1
    int agente = 0;             // characters 4 to 6 of field 1
    int anno = 0;               // field 2
    qint64 cliente = 0;         // field 3
    int sede = 0;               // field 4
    double ordine = 0;          // field 5: lines in a row with one id form one order
    QDate data;                 // field 8
    QString articolo;           // field 10, 15 characters at most, right-trimmed
    QString ean;                // field 11, 13 characters at most, right-trimmed
    QString descrizione;        // field 12, 35 characters at most, right-trimmed
    Decimal quantita;           // field 14 in thousandths, divided by 1000 (5 decimals)
    int reparto = 0;            // field 19
    QString unita;              // field 20; "PZ" when blank
    Decimal colli;              // field 21, an Italian number
};

// The most a file may hold: a bigger one is refused before it is read.
constexpr qsizetype MassimoFileOrdini = 64 * 1024 * 1024;
// A line is read up to this many characters; the rest is cut.
constexpr int LunghezzaRigaOrdini = 256;
constexpr int CampiRigaOrdini = 21;
// The barcode that means "none".
inline const QString EanNessuno = QStringLiteral("0000000000000");

// The lines of a file.  Blank lines and lines starting "cd" or "co" are
// skipped.  Refused, with "Riga n: ..." naming the line: bytes with no
// Windows-1252 meaning, fewer than 21 fields, a year, quantity or field
// 21 that is no number, a date that is not a date, a value out of the
// range its field holds.  A file without order lines is refused too.
Result<QList<RigaOrdineWeb>> leggiTracciatoOrdini(const QByteArray &contenuto);

// The value of the leading number of `campo` (optional sign, digits, a
// decimal point; blanks around it ignored); no value when the field does
// not begin with a number.
std::optional<double> valoreNumerico(QStringView campo);

// Field 21: a number as an Italian user writes it ("1.234,5", "12,5",
// "3"); no value when it is not one.
std::optional<Decimal> numeroItaliano(QStringView campo);

// A date as the file writes it: day/month/year with a four or two-digit
// year ("05/07/2024", "5/7/24"); "-" and "." may stand for "/".
QDate dataOrdine(QStringView campo);

// Whether a name listed in the server's order folder may be fetched: a
// plain name, "ORD" followed by letters, digits, ".", "_" or "-", at most
// 100 characters in all.
bool nomeOrdineAccettabile(const QString &nome);
// Whether a listed name is an order file at all ("ORD" at its start,
// upper case); those that are and are not acceptable are reported.
bool nomeDiOrdine(const QString &nome);

} // namespace vesk::exchange
