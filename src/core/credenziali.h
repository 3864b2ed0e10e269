#pragma once
// The credential store: mail and certified-mail passwords, kept by a text
// key ("pec/<company code>", "mail/<company code>").  They live in the
// desktop keyring; where no keyring answers (or VESK_CREDENTIALS=file) in
// the file `credenziali` of the data folder, readable only by its owner
// (mode 0600).  Never in a company database, never logged or shown.
// The keyring may ask the user before it answers, so the store refuses to
// work while a database write transaction is open: callers write their
// rows, commit, and only then store the passwords.

#include "data/result.h"

#include <QString>

namespace vesk::credenziali {

// The stored secret, or empty when the key has none.
Result<QString> leggi(const QString &chiave);
// Stores `segreto` under `chiave`; an empty secret removes the key.
Status scrivi(const QString &chiave, const QString &segreto);
Status togli(const QString &chiave);

// The keys of a company's two mail passwords.
QString chiavePec(int codiceSocieta);
QString chiavePosta(int codiceSocieta);

// Where the store keeps its file.
QString file();

} // namespace vesk::credenziali
