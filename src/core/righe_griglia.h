#pragma once
// The data side of the table grid windows: a row written or deleted in a
// transaction of its own, with the window's checks run inside it.  The
// window shows a refusal only after the transaction has closed, so no box
// waits for the user while the database is locked.

#include "data/schema.h"

#include <functional>

namespace vesk {

inline const QString MessaggioChiaveDoppia =
    QStringLiteral("ATTENZIONE !!! Esiste già una riga con questo codice: la riga non è stata registrata");

// The refusals of a value or of a row without its key, naming the column
// by its heading: "ATTENZIONE !!! Il campo Aliquota non può essere negativo".
QString messaggioCampoMancante(const data::Column &c);
QString messaggioFuoriLimiti(const data::Column &c);
QString messaggioNegativo(const data::Column &c);
QString messaggioTroppoLungo(const data::Column &c);
QString messaggioNonNumero(const data::Column &c);
QString messaggioImportoFuoriLimiti(const data::Column &c);
QString messaggioNonIntero(const data::Column &c);
QString messaggioNonInArchivio(const data::Column &c);
inline const QString MessaggioDataNonCorretta = QStringLiteral("La data inserita non è corretta !!!");

// Whether `valore` fits the column's declaration: a text within its width
// (trailing blanks aside), a whole number within the column's 16 or 32
// bits, a finite number that an exact amount can hold (an amount too), no
// number below 0 in a column of counts, rates or numbers, a date that is
// a date (ISO text or a date value).
Status controllaValore(const data::Column &c, const QVariant &valore);
// A value typed for column `c`, read as its kind the Italian way (a
// number "1.234,5", a date "31/12/2025" stored as ISO text) and held to
// the column's declaration; an empty text is no value.  The refusal names
// the column by its heading.
Result<QVariant> valoreDigitato(const data::Column &c, const QString &testo);

// Every value of `valori` fits its column, and no column of the table's
// unique key is left empty; without `chiaveIntera`, only those of the key
// columns that `valori` holds (a stored row keeps the others).
Status controllaValori(const data::TableDecl &tabella, const data::Values &valori, bool chiaveIntera = true);

// The checks a grid adds to its table's own; an empty one lets all through.
struct ControlliGriglia {
    // Checks a row about to be written (every field of the row, each one
    // already fitting its column, the key filled), and may complete it.
    // Runs before the transaction begins: it reads nothing.
    std::function<Status(data::Values &riga)> riga;
    // Checks, inside the save's transaction, a change of a stored row
    // (`prima` as stored, `dopo` as typed).
    std::function<Status(const data::Database &db, const data::Row &prima, const data::Values &dopo)> modifica;
    // Checks, inside the delete's transaction, that the row may go.
    std::function<Status(const data::Database &db, const data::Row &riga)> eliminazione;
};

struct RigaScritta {
    qint64 rowid = 0;
    data::Values valori;        // as written, completed by the row check
};

// Writes `valori` over the row `rowid` of `tabella`, or as a new row when
// `rowid` is 0; a stored row keeps the fields `valori` leaves out.  The
// row is first held to the declaration (controllaValori), then to the
// window's check; another row with the same unique key refuses it with
// MessaggioChiaveDoppia, and a stored row no longer there with
// MessaggioRigaScomparsa (Causa::Scomparsa).
Result<RigaScritta> scriviRigaGriglia(const data::Database &db, const data::TableDecl &tabella, qint64 rowid,
                                      data::Values valori, const ControlliGriglia &controlli = {});
// Deletes the row `rowid` of `tabella`, unless its check refuses it.
Status eliminaRigaGriglia(const data::Database &db, const data::TableDecl &tabella, qint64 rowid,
                          const ControlliGriglia &controlli = {});

} // namespace vesk
