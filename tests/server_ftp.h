#pragma once
// A local FTP server for the tests of everything that uploads: the script
// tests/fixtures/ftp_server.py (pyftpdlib) in a process of its own, with a
// self-signed certificate it makes at each start, serving the folder
// `home()` to one user.

#include "server_python.h"

#include <QDir>

namespace vesk::test {

class ServerFtp : public ServerPython {
public:
    // A python able to run the server (pyftpdlib and pyOpenSSL), or empty.
    static QString python()
    {
        static const QString trovato = pythonCon(QStringLiteral("pyftpdlib, OpenSSL"));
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
        avviaScript(python(), QStringLiteral("ftp_server.py"),
                    {QStringLiteral("--home"), home(), QStringLiteral("--utente"), utente, QStringLiteral("--password"),
                     password, QStringLiteral("--porta"), QStringLiteral("0"), QStringLiteral("--cert"), cert(),
                     QStringLiteral("--key"), dir_.filePath(QStringLiteral("key.pem")), QStringLiteral("--tls"),
                     tls ? QStringLiteral("1") : QStringLiteral("0")});
    }

    // The folder the server serves, and the certificate it made.
    QString home() const { return dir_.filePath(QStringLiteral("home")); }
    QString cert() const { return dir_.filePath(QStringLiteral("cert.pem")); }
};

} // namespace vesk::test
