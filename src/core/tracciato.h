#pragma once
// The record writer of the exchange files: one record composed field by
// field on the rules every such file shares.
//
// - A text is left-aligned and blank-padded to its width; a text longer
//   than its field is cut where the layout cuts it and refused elsewhere.
// - A code or a number is right-aligned and zero-filled; one that does not
//   fit is refused, since cutting it would change its meaning.
// - Control characters (line ends and tabs among them) are refused, or
//   removed where a layout removes them: they would split a record or
//   start a command on a device.
// - In a separated record, a field that holds the separator is refused: it
//   would shift every field after it.
// - A character with no Windows-1252 byte is refused, the character named.
// - A record ends with CR LF, and its length can be checked.
//
// The first refusal stops the record: later fields add nothing, and the
// caller reads the refusal (what, which field, which value) to say it in
// its own words or with the default text.

#include "data/decimal.h"
#include "data/result.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>

namespace vesk::tracciato {

// Why a field or a record was refused.
enum class Difetto {
    Controlli,      // a control character
    Separatore,     // the record's separator inside a field
    Lungo,          // longer than its field
    Carattere,      // a character with no Windows-1252 byte
    NonCifre,       // a code that must be digits holds something else
    Lunghezza,      // the record is not as long as its layout
};

struct Rifiuto {
    Difetto difetto = Difetto::Lungo;
    QString campo;          // the field's name, as the user knows it
    QString valore;         // the value refused (control characters shown removed)
    int larghezza = 0;      // the field's width, or the record's expected length
    QChar carattere;        // the character refused, for Carattere and Controlli
    // The default text: "il campo <campo> ..." with the reason.
    QString testo() const;
};

// A text longer than its field: refused, or cut to the width.
enum class Eccesso { Rifiuta, Taglia };
// Control characters: refused, or removed.
enum class Controlli { Rifiuta, Togli };
// A number's width: exactly so many characters, the minus sign among
// them, or at least so many digits, the minus sign in front of them.
enum class Misura { Esatta, Minima };

// The separator inside a field: refused, or allowed where every field has
// a fixed width and the separator only decorates (the shops' file).
enum class SeparatoreNeiCampi { Rifiuta, Ammetti };

// A field with no width of its own (the separated files).
inline constexpr int Libera = -1;

class Record {
public:
    // The record is appended to `uscita`, from where it stands now; with a
    // separator, every field is followed by it.
    explicit Record(QString &uscita, QChar separatore = QChar(),
                    SeparatoreNeiCampi neiCampi = SeparatoreNeiCampi::Rifiuta);

    // A text field.
    Record &testo(QStringView campo, const QString &valore, int larghezza, Eccesso eccesso = Eccesso::Rifiuta,
                  Controlli controlli = Controlli::Rifiuta);
    // A code made of digits only (blanks around it ignored), right-aligned
    // and zero-filled to its width.
    Record &cifre(QStringView campo, const QString &valore, int larghezza);
    // A whole number, zero-filled to its width with the minus sign in front.
    Record &intero(QStringView campo, qint64 valore, int larghezza, Misura misura = Misura::Esatta);
    // An exact amount in the plain form: decimal comma, no grouping, no
    // trailing zeros ("-12,5", "0").
    Record &importo(QStringView campo, Decimal valore, int larghezza = Libera);
    // Text of the layout itself (a record type, a command): written as it
    // is, with no separator after it.
    Record &fisso(QStringView testo);
    // `n` fill characters, with no separator after them.
    Record &riempi(int n, QChar carattere = QLatin1Char(' '));
    // The separator alone (an empty field of a separated record).
    Record &separatore();
    // The next field is not followed by the separator (the last field of
    // some layouts).
    Record &senzaSeparatore();

    bool ok() const { return !rifiuto_.has_value(); }
    const std::optional<Rifiuto> &rifiuto() const { return rifiuto_; }
    // The characters written so far, line end excluded.
    qsizetype lunghezza() const;

    // Ends the record with CR LF (or `fine`); when `lunghezzaAttesa` is
    // given, a record of another length is refused.  The refusal's text
    // is the default one; rifiuto() holds the details.
    Status chiudi(int lunghezzaAttesa = -1, QStringView fine = u"\r\n");

private:
    bool rifiuta(Difetto d, QStringView campo, const QString &valore, int larghezza, QChar c = QChar());
    // Checks and writes a field's text, padded with `riempimento` on the
    // left or on the right.
    void scriviCampo(QStringView campo, const QString &t, int larghezza, bool aDestra, QChar riempimento);
    void dopoCampo();

    QString &uscita_;
    qsizetype inizio_;
    QChar separatore_;
    SeparatoreNeiCampi neiCampi_;
    bool saltaSeparatore_ = false;
    std::optional<Rifiuto> rifiuto_;
};

// A double in the plain form of the shops' file: no grouping, the decimal
// comma, no trailing zeros, at most 15 significant digits, never "-0".
QString numeroSemplice(double v);

// Text already checked field by field, as the file's bytes.
QByteArray inByte(const QString &testo);

} // namespace vesk::tracciato
