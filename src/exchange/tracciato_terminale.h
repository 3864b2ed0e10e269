#pragma once
// The handheld terminal's order file (meteor/ordini.dat): one record per
// line, CR LF ended, in Windows-1252.  Each line is read into 57
// characters (a longer one cut there, a shorter one padded with blanks):
//
//   1-4  order number (read by the check run)   5  company letter
//   6-9  customer code   10-22 barcode   23-52 not read   53-57 quantity
//
// Reading the file is a pure function: bytes in, the lines out, or the
// first fault naming its line.  The barcode normalisation is shared with
// the item file written for the terminal.

#include "data/decimal.h"
#include "data/result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace vesk::exchange {

constexpr int LunghezzaRigaTerminale = 57;
constexpr int LarghezzaEanTerminale = 13;
// The most a terminal file may hold: a bigger one is refused before it is read.
constexpr qsizetype MassimoFileTerminale = 64 * 1024 * 1024;

// One line of the order file, its fields read.
struct RigaTerminale {
    int riga = 0;               // the line of the file, from 1
    // Positions 1-4: the numeric value; `ordineIntero` tells whether it
    // is a whole number the check run can take (1 to 2^31-1).
    double ordine = 0;
    bool ordineIntero = false;
    QChar lettera;              // position 5: "B" company 1, "D" company 2
    qint64 cliente = 0;         // positions 6-9, rounded halves to even
    QString campoEan;           // positions 10-22 as they stand
    QString ean;                // the same, normalised
    Decimal quantita;           // positions 53-57, 4 decimals; 0 when no number
    QString campoQuantita;      // positions 53-57 as they stand
    // Positions 53-57 hold a number and nothing else but blanks around it
    // ("12abc" or "1,5" do not).
    bool quantitaNumero = false;
    // Positions 53-57 are all blanks.
    bool quantitaVuota() const { return campoQuantita.trimmed().isEmpty(); }
};

// The value of the number at the start of `campo`: leading blanks
// skipped, reading stops at the first character that cannot continue the
// number, "." the decimal point; a text without digits is 0.
double valoreTerminale(QStringView campo);

// The barcode as the terminal and the orders keep it: with k characters
// before the first blank of the 13, (13 - k) zeros and those k characters;
// unchanged when k is 0 (a leading blank, or no blank at all).  A field
// shorter than 13 is padded with blanks first, a longer one cut.
QString normalizzaEanTerminale(const QString &campo);

// Whether the line belongs to company `societa`: company 1 takes only the
// "B" lines, company 2 only the "D" lines, any other company every line.
bool rigaDellaSocieta(const RigaTerminale &r, int societa);

// The lines of the file.  Lines made only of blanks are skipped.
// Refused, with "Riga n: ..." naming the line: bytes with no Windows-1252
// meaning, control characters inside a line.  A file larger than
// MassimoFileTerminale is refused as a whole.
Result<QList<RigaTerminale>> leggiTracciatoTerminale(const QByteArray &contenuto);

// What every answer of the reader must satisfy (the fuzzing target and the
// tests replaying its corpus ask it): empty when it holds.
QString difettoTerminale(const QByteArray &contenuto, const Result<QList<RigaTerminale>> &letto);

} // namespace vesk::exchange
