#pragma once
// A local SMTP server for the tests of everything that sends mail: the
// script tests/fixtures/smtp_server.py (aiosmtpd) in a process of its own,
// with a self-signed certificate it makes at each start, one login, and
// every message it accepts written into `arrivi()` (the data, the decoded
// attachments and what a mail reader makes of it), with a transcript of
// every line it received.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vesk::test {

class ServerSmtp {
public:
    // STARTTLS required; TLS from the first byte; no TLS at all.
    enum class Modo { StartTls, Smtps, Chiaro };

    ~ServerSmtp() { ferma(); }

    // A python able to run the server (aiosmtpd and pyOpenSSL), or empty.
    // The first python3 on the path may be a private one without the
    // system's packages, so the system's is tried too.
    static QString python()
    {
        static const QString trovato = [] {
            const QStringList candidati{QStandardPaths::findExecutable(QStringLiteral("python3")),
                                        QStringLiteral("/usr/bin/python3")};
            for (const QString &p : candidati) {
                if (p.isEmpty() || !QFile::exists(p))
                    continue;
                QProcess prova;
                prova.start(p, {QStringLiteral("-c"), QStringLiteral("import aiosmtpd, OpenSSL")});
                if (prova.waitForFinished(10000) && prova.exitStatus() == QProcess::NormalExit &&
                    prova.exitCode() == 0)
                    return p;
            }
            return QString();
        }();
        return trovato;
    }

    // Starts the server for `utente`/`password`; the addresses of
    // `rifiutati` are refused at RCPT.
    void avvia(Modo modo, const QString &utente, const QString &password, const QStringList &rifiutati = {})
    {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir().mkpath(arrivi()));
        const QString script = qEnvironmentVariable("VESK_FIXTURES") + QStringLiteral("/smtp_server.py");
        ASSERT_TRUE(QFile::exists(script)) << "manca " << script.toStdString();
        const QString nomeModo = modo == Modo::StartTls ? QStringLiteral("starttls")
                                 : modo == Modo::Smtps  ? QStringLiteral("smtps")
                                                        : QStringLiteral("chiaro");
        QStringList argomenti{script,
                              QStringLiteral("--modo"), nomeModo,
                              QStringLiteral("--utente"), utente,
                              QStringLiteral("--password"), password,
                              QStringLiteral("--porta"), QStringLiteral("0"),
                              QStringLiteral("--cert"), cert(),
                              QStringLiteral("--key"), dir_.filePath(QStringLiteral("key.pem")),
                              QStringLiteral("--arrivi"), arrivi(),
                              QStringLiteral("--trascrizione"), trascrizione()};
        for (const QString &r : rifiutati)
            argomenti << QStringLiteral("--rifiuta") << r;
        processo_.start(python(), argomenti);
        ASSERT_TRUE(processo_.waitForStarted(10000));
        while (!processo_.canReadLine())
            ASSERT_TRUE(processo_.waitForReadyRead(15000))
                << "il server SMTP non risponde: " << processo_.readAllStandardError().toStdString();
        const QByteArray riga = processo_.readLine().trimmed();
        ASSERT_TRUE(riga.startsWith("PORTA ")) << riga.toStdString();
        porta_ = riga.mid(6).toInt();
        ASSERT_GT(porta_, 0);
    }

    void ferma()
    {
        if (processo_.state() == QProcess::NotRunning)
            return;
        processo_.kill();
        processo_.waitForFinished(10000);
    }

    int porta() const { return porta_; }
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

private:
    QTemporaryDir dir_;
    QProcess processo_;
    int porta_ = 0;
};

} // namespace vesk::test
