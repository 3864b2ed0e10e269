#include "core/password.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace vesk {
namespace {

QByteArray deriva(const QString &password, const QByteArray &sale, int iterazioni)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), sale, iterazioni, 32);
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
    const QStringList parti = hashSalvato.split(QLatin1Char('$'));
    if (parti.size() != 4 || parti[0] != QLatin1String("pbkdf2-sha256"))
        return false;
    bool ok = false;
    int iterazioni = parti[1].toInt(&ok);
    if (!ok || iterazioni < 1 || iterazioni > 10000000)
        return false;
    QByteArray sale = QByteArray::fromBase64(parti[2].toLatin1());
    QByteArray atteso = QByteArray::fromBase64(parti[3].toLatin1());
    if (sale.isEmpty() || atteso.size() != 32)
        return false;
    return ugualiATempoCostante(deriva(password, sale, iterazioni), atteso);
}

} // namespace vesk
