#pragma once
// Small checks and conversions shared by the document, export and
// e-invoice windows.  Each check takes its input as parameters; the forms
// without parameters read their input from the working context
// (ContestoAdmin) and leave their result there, as the windows that call
// them expect.  None of them shows a message: an error comes back as a
// result and the calling window shows it.

#include "data/database.h"
#include "data/result.h"

#include <QString>

namespace vesk {

// Whether `codice` is a code of the table `aliquote` of `db`.
Result<bool> esisteAliquota(const data::Database &db, const QString &codice);
// Sets `errore_iva` to "S" when `codice_iva` is not a code of the table
// `aliquote` of the company database at `percorso_archivio`; leaves it as
// the caller put it when the code exists.  A company database that cannot
// be opened, or that lacks the table, is an error.
Status ctraliquota();

// Turns the date typed in `data_digitata` (ddmm, ddmmyy, ddmmyyyy, or
// already with two slashes) into day/month/year with slashes.  Day and
// month alone take the year `anno_lavoro`.  A valid date goes into
// `data_normalizzata` and `data_digitata` is blanked; anything else is
// refused with "La data inserita non è corretta !!!" and leaves
// `data_normalizzata` as it was.
Status ctrdata();
// The same rule on its own: the date in day/month/year with slashes, or
// the refusal.
Result<QString> normalizzaData(const QString &digitata, int annoLavoro);

// The folder path ending with its separator.
QString barrapercorso(const QString &percorso);

// A free text made fit for the e-invoice file: punctuation that the
// receiving system refuses becomes a blank, and the whole is upper case,
// except letters whose capital lies beyond Latin-1, which stay as typed.
// A null or blank text becomes "ABCD".
QString puliscitesto(const QString &testo);

// Checks the check digit of the Italian VAT number in
// `partita_iva_controllo` and sets `esito_partita_iva` to "OK" or "NO".
void ctrpiva();
// Whether the check digit of the Italian VAT number `numero` is right.
bool partitaIvaValida(const QString &numero);

} // namespace vesk
