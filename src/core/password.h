#pragma once
// Operator passwords are kept only as PBKDF2-HMAC-SHA256 hashes with a
// random salt, written "pbkdf2-sha256$ITER$SALT$HASH" so the number of
// rounds travels with the hash.

#include <QString>

namespace vesk {

// The rounds of a new hash: the cost recommended today for PBKDF2 with
// SHA-256.  Tests pass a small number instead, through the windows'
// `iterazioniPassword`.
inline constexpr int IterazioniPassword = 600000;

QString hashPassword(const QString &password, int iterazioni = IterazioniPassword);
// False for an empty password, an empty or unreadable stored hash.
bool verificaPassword(const QString &password, const QString &hashSalvato);
// The rounds a stored hash was made with; 0 when it cannot be read.
int iterazioniDi(const QString &hashSalvato);
// Whether a stored hash was made with fewer rounds than `iterazioni`, so
// that the next good login should replace it.
bool daRicalcolare(const QString &hashSalvato, int iterazioni = IterazioniPassword);

} // namespace vesk
