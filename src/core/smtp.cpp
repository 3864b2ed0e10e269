#include "core/smtp.h"

#include "core/ini.h"

namespace vesk::smtp {

QString caImpostata() { return ini::leggi(QStringLiteral("posta/ca")).toString(); }

bool indirizzoValido(const QString &indirizzo)
{
    static const QString vietati = QStringLiteral(" \t\r\n,;<>");
    if (indirizzo.count(QLatin1Char('@')) != 1)
        return false;
    for (const QChar c : indirizzo)
        if (vietati.contains(c) || c.unicode() < 0x20)
            return false;
    const qsizetype chiocciola = indirizzo.indexOf(QLatin1Char('@'));
    return chiocciola > 0 && chiocciola < indirizzo.size() - 1;
}

QStringList indirizzi(const QString &campo)
{
    QStringList r;
    for (const QString &parte : campo.split(QLatin1Char(';')))
        if (!parte.trimmed().isEmpty())
            r.append(parte.trimmed());
    return r;
}

struct Client::Stato {
    Server server;
    QString password;
};

Client::Client(Server server, QString password) : s_(std::make_unique<Stato>(Stato{std::move(server), std::move(password)})) {}
Client::~Client() = default;

Status Client::invia(const Messaggio &)
{
    return fail(QStringLiteral("Invio posta non disponibile"));
}

} // namespace vesk::smtp
