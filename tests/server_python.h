#pragma once
// A test server written in Python, run in a process of its own on
// 127.0.0.1: it prints "PORTA n" once it listens, and is killed when the
// test ends.  The FTP and SMTP test servers start through it.

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vesk::test {

class ServerPython {
public:
    ~ServerPython() { ferma(); }

    void ferma()
    {
        if (processo_.state() == QProcess::NotRunning)
            return;
        processo_.kill();
        processo_.waitForFinished(10000);
    }

    int porta() const { return porta_; }

protected:
    // A python able to import `moduli` ("pyftpdlib, OpenSSL"), or empty.
    // The first python3 on the path may be a private one without the
    // system's packages, so the system's is tried too.
    static QString pythonCon(const QString &moduli)
    {
        const QStringList candidati{QStandardPaths::findExecutable(QStringLiteral("python3")),
                                    QStringLiteral("/usr/bin/python3")};
        for (const QString &p : candidati) {
            if (p.isEmpty() || !QFile::exists(p))
                continue;
            QProcess prova;
            prova.start(p, {QStringLiteral("-c"), QStringLiteral("import ") + moduli});
            if (prova.waitForFinished(10000) && prova.exitStatus() == QProcess::NormalExit && prova.exitCode() == 0)
                return p;
        }
        return QString();
    }

    // Runs the fixture `script` of VESK_FIXTURES with `argomenti` under
    // `python` and waits for the port it listens on.
    void avviaScript(const QString &python, const QString &script, const QStringList &argomenti)
    {
        const QString percorso = qEnvironmentVariable("VESK_FIXTURES") + QLatin1Char('/') + script;
        ASSERT_TRUE(QFile::exists(percorso)) << "manca " << percorso.toStdString();
        processo_.start(python, QStringList{percorso} + argomenti);
        ASSERT_TRUE(processo_.waitForStarted(10000));
        while (!processo_.canReadLine())
            ASSERT_TRUE(processo_.waitForReadyRead(15000))
                << "il server " << script.toStdString()
                << " non risponde: " << processo_.readAllStandardError().toStdString();
        const QByteArray riga = processo_.readLine().trimmed();
        ASSERT_TRUE(riga.startsWith("PORTA ")) << riga.toStdString();
        porta_ = riga.mid(6).toInt();
        ASSERT_GT(porta_, 0);
    }

    QTemporaryDir dir_;

private:
    QProcess processo_;
    int porta_ = 0;
};

} // namespace vesk::test
