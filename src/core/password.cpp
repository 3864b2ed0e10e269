#include "core/password.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>
#include <optional>

namespace vesk {
namespace {

// PBKDF2-HMAC-SHA256 (RFC 8018), 32 bytes: one block.  Written on the
// HMAC of Qt Core, so the program does not load the network module (and
// what it pulls in) at start for this one function.
QByteArray deriva(const QString &password, const QByteArray &sale, int iterazioni)
{
    QMessageAuthenticationCode hmac(QCryptographicHash::Sha256, password.toUtf8());
    hmac.addData(sale);
    hmac.addData(QByteArrayLiteral("\x00\x00\x00\x01"));     // block 1, big-endian
    QByteArray u = hmac.result();
    QByteArray chiave = u;
    for (int i = 1; i < iterazioni; ++i) {
        hmac.reset();
        hmac.addData(u);
        u = hmac.result();
        for (qsizetype j = 0; j < chiave.size(); ++j)
            chiave[j] = char(chiave[j] ^ u[j]);
    }
    return chiave;
}

// Compares in a time that does not depend on where the bytes differ.
bool ugualiATempoCostante(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

struct HashLetto {
    int iterazioni = 0;
    QByteArray sale;
    QByteArray atteso;
};

std::optional<HashLetto> leggiHash(const QString &hashSalvato)
{
    const QStringList parti = hashSalvato.split(QLatin1Char('$'));
    if (parti.size() != 4 || parti[0] != QLatin1String("pbkdf2-sha256"))
        return std::nullopt;
    bool ok = false;
    HashLetto h;
    h.iterazioni = parti[1].toInt(&ok);
    if (!ok || h.iterazioni < 1 || h.iterazioni > 10000000)
        return std::nullopt;
    h.sale = QByteArray::fromBase64(parti[2].toLatin1());
    h.atteso = QByteArray::fromBase64(parti[3].toLatin1());
    if (h.sale.isEmpty() || h.atteso.size() != 32)
        return std::nullopt;
    return h;
}

} // namespace

QString hashPassword(const QString &password, int iterazioni)
{
    QByteArray sale(16, '\0');
    QRandomGenerator::system()->generate(sale.begin(), sale.end());
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(iterazioni)
        .arg(QString::fromLatin1(sale.toBase64()), QString::fromLatin1(deriva(password, sale, iterazioni).toBase64()));
}

bool verificaPassword(const QString &password, const QString &hashSalvato)
{
    if (password.isEmpty() || hashSalvato.isEmpty())
        return false;
    const auto h = leggiHash(hashSalvato);
    if (!h)
        return false;
    return ugualiATempoCostante(deriva(password, h->sale, h->iterazioni), h->atteso);
}

int iterazioniDi(const QString &hashSalvato)
{
    const auto h = leggiHash(hashSalvato);
    return h ? h->iterazioni : 0;
}

bool daRicalcolare(const QString &hashSalvato, int iterazioni)
{
    return iterazioniDi(hashSalvato) < iterazioni;
}

} // namespace vesk
