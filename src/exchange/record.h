#pragma once
// The writer of one record of an exchange file, field by field, in
// Windows-1252: a text of a given width (cut there and padded with
// blanks), a text as stored, a number zero-filled to a given count of
// digits.  A value that cannot be written as its field says (a number too
// wide, a character with no Windows-1252 byte, a control character, the
// separator inside a field) stops the record with the field named.

#include "data/result.h"

#include <QByteArray>
#include <QString>

namespace vesk::exchange {

class Record {
public:
    // `separatore`: written after every field (0: none, fixed-width records).
    explicit Record(char separatore = 0) : separatore_(separatore) {}

    // Text cut to `larghezza` and padded with blanks (an empty value is all blanks).
    Record &testo(const QString &valore, int larghezza, const QString &campo);
    // Text as stored, not padded.
    Record &libero(const QString &valore, const QString &campo);
    // A whole number right-aligned with leading zeros in `cifre` digits; a
    // negative one has "-" before its digits.  Wider: refused.
    Record &numero(qint64 valore, int cifre, const QString &campo);
    // Bytes written as they are (fillers).
    Record &byte(const QByteArray &b);

    bool ok() const { return errore_.isEmpty(); }
    const QString &errore() const { return errore_; }
    // The record, CR LF ended; the first fault when one was met.
    Result<QByteArray> riga() const;
    const QByteArray &corpo() const { return byte_; }

private:
    Record &aggiungi(const QString &valore, const QString &campo);

    char separatore_;
    QByteArray byte_;
    QString errore_;
};

} // namespace vesk::exchange
