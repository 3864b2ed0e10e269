#include "core/credenziali.h"

#include "core/moduli.h"
#include "core/percorsi.h"
#include "data/database.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>

#include <cstdio>

namespace vesk::credenziali {
namespace {

constexpr QFileDevice::Permissions SoloProprietario = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

Result<QJsonObject> carica()
{
    QFile f(file());
    if (!f.exists())
        return QJsonObject();
    if (!f.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Impossibile leggere l'archivio delle credenziali: %1").arg(f.errorString()));
    QJsonParseError errore{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &errore);
    if (errore.error != QJsonParseError::NoError || !doc.isObject())
        return fail(QStringLiteral("L'archivio delle credenziali %1 non è leggibile").arg(f.fileName()));
    return doc.object();
}

// Written to a new file that is born readable by its owner only, then
// renamed over the old one, so a failure never leaves a half-written
// store or a moment in which others could read it.
Status salva(const QJsonObject &voci)
{
    const QString destinazione = file();
    QTemporaryFile tmp(QDir(percorsi::cartellaDati()).filePath(QStringLiteral("credenziali.XXXXXX")));
    if (!tmp.open())
        return fail(QStringLiteral("Impossibile scrivere l'archivio delle credenziali: %1").arg(tmp.errorString()));
    tmp.setPermissions(SoloProprietario);
    const QByteArray dati = QJsonDocument(voci).toJson(QJsonDocument::Compact);
    if (tmp.write(dati) != dati.size() || !tmp.flush())
        return fail(QStringLiteral("Impossibile scrivere l'archivio delle credenziali: %1").arg(tmp.errorString()));
    tmp.close();
    if (std::rename(QFile::encodeName(tmp.fileName()).constData(), QFile::encodeName(destinazione).constData()) != 0)
        return fail(QStringLiteral("Impossibile scrivere l'archivio delle credenziali %1").arg(destinazione));
    tmp.setAutoRemove(false);
    QFile::setPermissions(destinazione, SoloProprietario);
    return {};
}

const QString ServizioKeyring = QStringLiteral("VESK - Gestionale");

bool soloFile() { return qEnvironmentVariable("VESK_CREDENTIALS") == QLatin1String("file"); }

// The keyring's value; empty when it holds none, nothing when no keyring
// answered (the caller then falls back to the file).
std::optional<QString> leggiKeyring(const QString &chiave)
{
    if (soloFile())
        return std::nullopt;
    static const auto leggi = moduli::funzione<moduli::KeyringLeggi>("vesk_keyring", "vesk_keyring_leggi");
    if (!leggi)
        return std::nullopt;
    QString valore;
    switch (leggi(&ServizioKeyring, &chiave, &valore)) {
    case moduli::VoceTrovata:
        return valore;
    case moduli::VoceAssente:
        return QString();
    default:
        return std::nullopt;
    }
}

bool scriviKeyring(const QString &chiave, const QString &segreto)
{
    if (soloFile())
        return false;
    static const auto scrivi = moduli::funzione<moduli::KeyringScrivi>("vesk_keyring", "vesk_keyring_scrivi");
    return scrivi && scrivi(&ServizioKeyring, &chiave, &segreto);
}

Status scriviFile(const QString &chiave, const QString &segreto);

// The keyring may ask the user before it answers; a database write lock
// held meanwhile would stop every other writer for as long as the user
// takes.  So the store is used only when no write transaction is open.
Status nessunaScritturaAperta()
{
    if (data::transazioniAperte() > 0)
        return fail(QStringLiteral("Le password non possono essere lette o salvate mentre una scrittura sul "
                                   "database è in corso."));
    return {};
}

} // namespace

QString file() { return QDir(percorsi::cartellaDati()).filePath(QStringLiteral("credenziali")); }

QString chiavePec(int codiceSocieta) { return QStringLiteral("pec/%1").arg(codiceSocieta); }
QString chiavePosta(int codiceSocieta) { return QStringLiteral("mail/%1").arg(codiceSocieta); }

Result<QString> leggi(const QString &chiave)
{
    if (auto libero = nessunaScritturaAperta(); !libero)
        return libero.failure();
    if (auto dalKeyring = leggiKeyring(chiave); dalKeyring && !dalKeyring->isEmpty())
        return *dalKeyring;
    auto voci = carica();
    if (!voci)
        return voci.failure();
    return voci->value(chiave).toString();
}

Status scrivi(const QString &chiave, const QString &segreto)
{
    if (auto libero = nessunaScritturaAperta(); !libero)
        return libero;
    // In the keyring when one answers; the file then drops its copy.
    if (scriviKeyring(chiave, segreto))
        return scriviFile(chiave, QString());
    return scriviFile(chiave, segreto);
}

namespace {
Status scriviFile(const QString &chiave, const QString &segreto)
{
    auto voci = carica();
    if (!voci)
        return voci.failure();
    if (segreto.isEmpty()) {
        if (!voci->contains(chiave))
            return {};
        voci->remove(chiave);
    } else {
        if (voci->value(chiave).toString() == segreto)
            return {};
        voci->insert(chiave, segreto);
    }
    return salva(*voci);
}
} // namespace

Status togli(const QString &chiave) { return scrivi(chiave, QString()); }

} // namespace vesk::credenziali
