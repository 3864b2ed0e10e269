#pragma once
// A local FTP server for the tests of everything that uploads: the script
// tests/fixtures/ftp_server.py (pyftpdlib) in a process of its own, with a
// self-signed certificate it makes at each start, serving the folder
// `home()` to one user.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vesk::test {

class ServerFtp {
public:
    ~ServerFtp() { ferma(); }

    // A python able to run the server (pyftpdlib and pyOpenSSL), or empty.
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
                prova.start(p, {QStringLiteral("-c"), QStringLiteral("import pyftpdlib, OpenSSL")});
                if (prova.waitForFinished(10000) && prova.exitStatus() == QProcess::NormalExit &&
                    prova.exitCode() == 0)
                    return p;
            }
            return QString();
        }();
        return trovato;
    }

    // Starts the server for `utente`/`password`, requiring TLS when `tls`;
    // `cartelle` are made under the served folder first.
    void avvia(const QString &utente, const QString &password, bool tls, const QStringList &cartelle = {})
    {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir().mkpath(home()));
        for (const QString &c : cartelle)
            ASSERT_TRUE(QDir(home()).mkpath(c));
        const QString script = qEnvironmentVariable("VESK_FIXTURES") + QStringLiteral("/ftp_server.py");
        ASSERT_TRUE(QFile::exists(script)) << "manca " << script.toStdString();
        processo_.start(python(), {script, QStringLiteral("--home"), home(), QStringLiteral("--utente"), utente,
                                   QStringLiteral("--password"), password, QStringLiteral("--porta"),
                                   QStringLiteral("0"), QStringLiteral("--cert"), cert(), QStringLiteral("--key"),
                                   dir_.filePath(QStringLiteral("key.pem")), QStringLiteral("--tls"),
                                   tls ? QStringLiteral("1") : QStringLiteral("0")});
        ASSERT_TRUE(processo_.waitForStarted(10000));
        while (!processo_.canReadLine())
            ASSERT_TRUE(processo_.waitForReadyRead(15000))
                << "il server FTP non risponde: " << processo_.readAllStandardError().toStdString();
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
    // The folder the server serves, and the certificate it made.
    QString home() const { return dir_.filePath(QStringLiteral("home")); }
    QString cert() const { return dir_.filePath(QStringLiteral("cert.pem")); }

private:
    QTemporaryDir dir_;
    QProcess processo_;
    int porta_ = 0;
};

} // namespace vesk::test
