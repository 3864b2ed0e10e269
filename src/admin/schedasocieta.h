#pragma once
// The rules behind the company card and the company list: saving a
// company with its years, the login's company list and its passwords;
// the next company code; deleting a company that nothing refers to.

#include "data/database.h"

#include <optional>

namespace vesk {

inline const QString MsgSocietaNonEliminabile =
    QStringLiteral("Questo Utente non può essere eliminato perchè ha dei movimenti in scadenze ...");
inline const QString MsgCodiciSocietaEsauriti =
    QStringLiteral("ATTENZIONE !!! Non ci sono più codici società liberi (massimo 99999)");

// What the company card saves.
struct SchedaSocieta {
    int codice = 0;
    QString nome;
    data::Values campi;         // the `utenti` columns the card writes
    int annoLavoro = 0;
    int annoContabile = 0;
    QString passwordPec;        // go to the credential store
    QString passwordPosta;
    QString passwordFtp;        // of the company's e-invoice FTP server
};

// Who saves it: the logged-in operator and the company database in use.
struct Sessione {
    int codiceOperatore = 0;
    QString nomeOperatore;
    QString archivio;           // as kept in `società`.`database`
};

// What a save did past its transaction: the passwords are stored after
// the commit and may fail on their own.
struct EsitoScheda {
    QString errorePassword;     // empty when every password was stored
};

// The credential store key of the password of the company's e-invoice
// FTP server (serverFtpFatture).
QString chiavePasswordFtpFatture(int codice);

// The names of the company records of `utenti`, in order.
Result<QStringList> nomiSocieta(const data::Database &db);
// The company record `codice` of `utenti`; none when it is not there.
Result<std::optional<data::Row>> leggiSchedaSocieta(const data::Database &db, int codice);

// Writes the `utenti` row (added when missing, together with the
// starting rows of a new company: ledger defaults, numerators of the
// current year, chart of accounts), the operator's `inizio` row of the
// company (added when missing), the company's name in its other `inizio`
// rows and its `società` row (added when missing, so that the login
// offers it), all in one transaction over both databases: the master
// database is attached to the company database's connection for the
// length of the save.  After the commit the passwords (the two of the
// mail and the FTP server's) go to the credential store; an empty one is
// removed from it.  A code above MassimoCodiceSocieta is refused.
Result<EsitoScheda> salvaScheda(const data::Database &db, const data::Database &master, const SchedaSocieta &scheda,
                                const Sessione &sessione);

// The message that tells what a save that committed could not store: the
// passwords and the settings record (vesdati.txt) are written after the
// databases.  Empty when everything was stored.
QString avvisoSalvataggioParziale(const QString &errorePassword, const QString &erroreImpostazioni);

// The next company code: one more than the highest code of the company
// database and of the login's company list, so that the new company can
// be added to that list.  Refused when it would pass MassimoCodiceSocieta.
Result<int> nuovoCodiceSocieta(const data::Database &db, const data::Database &master);

// The tables of the company database that still hold business of the
// company (documents, lines, movements): every table with its code but
// `utenti` and the company's configuration (its numerators `numeri`, its
// register series `pregistri`, its chart of accounts `pconti`).
Result<QStringList> tabelleDellaSocieta(const data::Database &db, int codice);

// MsgSocietaNonEliminabile followed by what keeps the company, in words.
QString rifiutoEliminazioneSocieta(const QStringList &tabelle);

// Deletes the company's `utenti` row, its configuration rows of every
// year, its `inizio` rows and its `società` row for this database in one
// transaction over both databases, then blanks the settings of its
// e-invoice FTP server and removes its passwords (mail and FTP server)
// from the credential store; refused with
// rifiutoEliminazioneSocieta while any other table holds its rows.
Status eliminaSocieta(const data::Database &db, const data::Database &master, int codice, const QString &archivio);

} // namespace vesk
