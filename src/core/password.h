#pragma once
// Operator passwords are kept only as PBKDF2-HMAC-SHA256 hashes with a
// random salt, written "pbkdf2-sha256$ITER$SALT$HASH" so the number of
// rounds travels with the hash.

#include <QString>

namespace vesk {

inline constexpr int IterazioniPassword = 120000;

QString hashPassword(const QString &password, int iterazioni = IterazioniPassword);
// False for an empty password, an empty or unreadable stored hash.
bool verificaPassword(const QString &password, const QString &hashSalvato);

} // namespace vesk
