#pragma once
// The rules on barcode numbers: the EAN-13 check of a typed code and the
// numbering of the in-store codes ("2", zeros, a running number, the
// check digit).

#include "data/database.h"

namespace vesk::items {

// The check of a typed code: the code made 13 characters long ("0" in
// front of a shorter one, a longer one cut), and whether its last
// character is the right check digit.
struct ControlloEan {
    bool errato = false;        // `errore_ean` "E"
    QString codice;             // the first twelve and the right check digit
};
ControlloEan ctrean(const QString &testo);

// The largest running number an in-store code holds (characters 2 to 12).
inline constexpr qint64 UltimoNumeroInterno = 99999999999;

// The running number of an in-store code: 13 digits beginning with "2"
// whose check digit is right; none for any other code.
std::optional<qint64> numeroInterno(const QString &codice);

// The in-store code the barcode window proposes: the first one after the
// counter kept in `parametri` whose code is not on file.  Without a
// counter yet, it starts after the highest in-store code on file.
// Nothing is written; refused with a message once the running numbers
// are used up.
Result<QString> proponiEanInterno(const data::Database &db);

// Called in the write transaction that saves `codice`, when the code saved
// is the in-store code that was proposed: the counter rises to its running
// number (it never goes down), and is created when missing.
Status registraEanInterno(const data::Database &db, const QString &codice);

} // namespace vesk::items
