#pragma once
// A local SMTP server for the tests of everything that sends mail: the
// script tests/fixtures/smtp_server.py (aiosmtpd) in a process of its own,
// with a self-signed certificate it makes at each start, one login, and
// every message it accepts written into `arrivi()` (the data, the decoded
// attachments and what a mail reader makes of it), with a transcript of
// every line it received.

#include "server_python.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vesk::test {

class ServerSmtp : public ServerPython {
public:
    // STARTTLS required; TLS from the first byte; no TLS at all.
    enum class Modo { StartTls, Smtps, Chiaro };

    // A python able to run the server (aiosmtpd and pyOpenSSL), or empty.
    static QString python()
    {
        static const QString trovato = pythonCon(QStringLiteral("aiosmtpd, OpenSSL"));
        return trovato;
    }

    // Starts the server for `utente`/`password`; the addresses of
    // `rifiutati` are refused at RCPT.
    void avvia(Modo modo, const QString &utente, const QString &password, const QStringList &rifiutati = {})
    {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir().mkpath(arrivi()));
        const QString nomeModo = modo == Modo::StartTls ? QStringLiteral("starttls")
                                 : modo == Modo::Smtps  ? QStringLiteral("smtps")
                                                        : QStringLiteral("chiaro");
        QStringList argomenti{QStringLiteral("--modo"), nomeModo,
                              QStringLiteral("--utente"), utente,
                              QStringLiteral("--password"), password,
                              QStringLiteral("--porta"), QStringLiteral("0"),
                              QStringLiteral("--cert"), cert(),
                              QStringLiteral("--key"), dir_.filePath(QStringLiteral("key.pem")),
                              QStringLiteral("--arrivi"), arrivi(),
                              QStringLiteral("--trascrizione"), trascrizione()};
        for (const QString &r : rifiutati)
            argomenti << QStringLiteral("--rifiuta") << r;
        avviaScript(python(), QStringLiteral("smtp_server.py"), argomenti);
    }

    // The certificate the server made, for the client's `ca`.
    QString cert() const { return dir_.filePath(QStringLiteral("cert.pem")); }
    // The folder of the messages accepted, and the transcript.
    QString arrivi() const { return dir_.filePath(QStringLiteral("arrivi")); }
    QString trascrizione() const { return dir_.filePath(QStringLiteral("trascrizione.txt")); }

    // The messages accepted so far, in order: envelope ("mittente",
    // "destinatari", "utente"), headers as a reader decodes them
    // ("oggetto", "da", "a", "data", "id", "mime", "tipo"), the text
    // ("testo", LF line ends), "allegati" (each "nome", "tipo", "file")
    // and the parser's complaints ("difetti").
    QList<QJsonObject> messaggi() const
    {
        QList<QJsonObject> r;
        const QDir d(arrivi());
        for (const QString &nome : d.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
            QFile f(d.filePath(nome));
            if (f.open(QIODevice::ReadOnly))
                r.append(QJsonDocument::fromJson(f.readAll()).object());
        }
        return r;
    }

    // The bytes of attachment `k` (from 0) of `messaggio`.
    QByteArray allegato(const QJsonObject &messaggio, int k = 0) const
    {
        QFile f(QDir(arrivi()).filePath(messaggio.value(QStringLiteral("allegati")).toArray().at(k).toObject().value(QStringLiteral("file")).toString()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The raw data of message `n` (from 0), as received.
    QByteArray dati(int n) const
    {
        QFile f(QDir(arrivi()).filePath(QStringLiteral("%1.eml").arg(n + 1, 3, 10, QLatin1Char('0'))));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The transcript's lines: "CONNESSIONE", "TLS AVVIATO", and each line
    // received after "CHIARO " or "TLS ".
    QList<QByteArray> righe() const
    {
        QFile f(trascrizione());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QList<QByteArray> r = f.readAll().split('\n');
        if (!r.isEmpty() && r.last().isEmpty())
            r.removeLast();
        return r;
    }

    // The connections made to the server so far.
    int connessioni() const { return int(righe().count("CONNESSIONE")); }

};

} // namespace vesk::test
