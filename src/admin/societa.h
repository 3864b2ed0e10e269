#pragma once
// The company record `utenti`: the rows a company starts with, and copying
// a row into the working context.

#include "data/schema.h"

namespace vesk {

// The `utenti` row a company starts with: the name, and the ledger
// defaults that customer and supplier cards need (company 1 at first
// start, a new company at its first save).
data::Values rigaInizialeUtenti(const QString &nomeSocieta, int codice = 1);

// The tables of `schema` whose declared starting rows belong to one
// company (they carry its `codutente`): the numerators and the chart of
// accounts that a first start gives company 1.
QStringList tabelleInizialiSocieta(const data::Schema &schema);
// Gives company `codice` each of those rows whose key it lacks, so that a
// new company starts as company 1 did; rows already there are kept.
// Joins the caller's transaction.
Status scriviRigheInizialiSocieta(const data::Database &db, const data::Schema &schema, int codice);

// Copies the `utenti` row of `codice` into the working context as the
// main window's load does; returns whether the row was found.
Result<bool> caricaSocietaPrincipale(const data::Database &db, int codice);
// The same for the accounting main window (ledger defaults and `annok`).
Result<bool> caricaSocietaContabile(const data::Database &db, int codice);

// The `parametri` key of a company: "0", the code, "A", cut to three
// characters ("01A", "03A", "012").
QString chiaveParametri(int codiceSocieta);
// Reads `gesart` of the company's `parametri` row into the context; a
// missing row leaves it as it was.
Status caricaParametri(const data::Database &db, int codiceSocieta);

// The FTP server the company's electronic invoices go to: its settings
// live in vesk.ini under "ftp/<name>/" (core/ftp.h) and its password in
// the credential store under the server's key.  One per company:
// "fatture" followed by the company code ("fatture1").
QString serverFtpFatture(int codiceSocieta);

} // namespace vesk
