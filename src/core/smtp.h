#pragma once
// The mail sender of the program: certified mail (PEC) to the exchange
// system and ordinary mail with an invoice's PDF copy or XML file.
// libcurl's SMTP in process, loaded at the first message as the FTP client
// loads it.  Always over TLS: SMTPS when the account says SSL, otherwise
// STARTTLS required; the server's certificate and name are checked.  The
// password goes to libcurl and nowhere else: never into a message, a log,
// a file or an error text.

#include "data/result.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace vesk::smtp {

// An account: the server, its port and how TLS starts, the login.
struct Server {
    QString host;
    int porta = 25;
    // true: TLS from the first byte (SMTPS); false: STARTTLS, required.
    bool ssl = false;
    QString utente;
    // A file of trusted certificates besides the system's (the setting
    // "posta/ca" of vesk.ini; empty: the system's alone).
    QString ca;
    // Seconds to wait for the connection and for each answer.
    int attesa = 30;
};

// The certificate file the settings name for mail servers ("posta/ca").
QString caImpostata();

// One message: a UTF-8 text body and exactly one attachment, sent under
// its own file name.
struct Messaggio {
    QString mittente;
    QStringList destinatari;    // each its own RCPT
    QString oggetto;            // encoded in the header when not plain ASCII
    QString testo;
    QString allegato;           // full path of the file attached
};

// Whether `indirizzo` can be a recipient or a sender: exactly one "@" with
// text on both sides, no blank, comma, semicolon, angle bracket, CR or LF,
// only ASCII (the envelope of a message carries nothing else).
bool indirizzoValido(const QString &indirizzo);

// The recipients of a field that holds several addresses separated by
// ";": each part trimmed, empty parts dropped.
QStringList indirizzi(const QString &campo);

// A connection to one account.  One connection serves the messages of a
// run where the server keeps it open; the first message connects.
class Client {
public:
    Client(Server server, QString password);
    ~Client();
    Client(const Client &) = delete;
    Client &operator=(const Client &) = delete;

    // Sends `messaggio`.  A failure is one line of Italian text with the
    // server's answer: refused login, refused recipient, missing TLS,
    // untrusted certificate, missing or unreadable attachment (checked
    // before any connection), bad address.
    Status invia(const Messaggio &messaggio);

    // The connections opened so far: one for many messages when the
    // server kept the first open.
    int connessioni() const;

private:
    struct Stato;
    std::unique_ptr<Stato> s_;
};

} // namespace vesk::smtp
