#pragma once
// Faults of the database engine, told twice: to the user as an Italian
// sentence saying what could not be done and why ("Impossibile salvare:
// l'archivio client.db è in sola lettura"), and to the technical log file
// with the engine's own text, the result code and the statement, for
// whoever looks into the fault.  Statements hold only ? placeholders and
// the log never receives a bound value, so no password or typed value
// reaches it.

#include "data/result.h"

#include <QString>

namespace vesk::data {

// The file the technical log is appended to; empty (the default): no
// log.  The program sets it at start, inside the data folder.  A log that
// would grow past `limite` bytes is first moved to "<file>.1" (replacing
// the older one), so at most two files of about that size are kept.
void impostaRegistroTecnico(const QString &percorso, qint64 limite = 1024 * 1024);
QString registroTecnico();

// One line of `origine` (a server, a service) in the technical log: the
// text a library or a server gave, kept for whoever looks into a fault
// the user was told about in Italian.  Nothing is written when no log is
// set.
void annota(const QString &origine, const QString &testo);

// What the user was doing, from the statement's first word: "salvare"
// (INSERT, UPDATE, REPLACE, BEGIN, COMMIT), "eliminare" (DELETE),
// "leggere" (SELECT, PRAGMA), "aggiornare la struttura dell'archivio"
// (CREATE, ALTER, DROP, REINDEX).
QString operazioneDi(const QString &istruzione);

// Why an operation failed, from the engine's result code.
Causa causaDi(int codice);

// The failure of an engine call on the file at `percorso` that returned
// `codice` (extended codes too): the Italian text and the cause for the
// caller, one line in the technical log.  `istruzione` is the statement
// that failed, `testoMotore` the engine's message; `operazione` replaces
// the one the statement implies (an open is "aprire" whatever it runs).
Failure guasto(int codice, const QString &percorso, const QString &istruzione, const QString &testoMotore,
               const QString &operazione = {});

} // namespace vesk::data
