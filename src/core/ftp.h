#pragma once
// The FTP client of the program: the shops' item changes, the agents' web
// price list, the e-invoices and the data exchange all go through it.
// Explicit TLS with the server's certificate checked, unless the settings
// of that server allow a plain connection.  The password comes from the
// credential store and is never written in a message, a log or a file.

#include "data/result.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace vesk::ftp {

// A server as the settings (vesk.ini) describe it, under "ftp/<nome>/":
// host, porta (21), utente, cartella (the remote folder work starts in),
// inchiaro (true: plain FTP allowed), ca (a file of trusted certificates
// besides the system's, for a server with a certificate of its own).
struct Server {
    QString nome;
    QString host;
    int porta = 21;
    QString utente;
    QString cartella;
    bool inChiaro = false;
    QString ca;
    // Seconds to wait for the connection and for each answer of the
    // server before giving up (not a setting: callers and tests pick it).
    int attesa = 30;
    // The credential store key of the password: "ftp/<nome>".
    QString chiavePassword() const { return QStringLiteral("ftp/") + nome; }
};

// The settings of server `nome`; no value when its host is not set.
Result<Server> impostazioni(const QString &nome);
// The same settings as stored, the host possibly empty (a card that edits
// them shows what there is).
Server impostazioniSalvate(const QString &nome);
// Writes them (the password is not among them).
void salvaImpostazioni(const Server &server);

// One connection to a server.  Every call says in Italian what failed:
// a refused login, a missing remote folder, a connection broken halfway,
// a certificate that does not check out.
class Client {
public:
    Client(Server server, QString password);
    ~Client();
    Client(const Client &) = delete;
    Client &operator=(const Client &) = delete;

    // Logs in and checks that the remote folder is there.
    Status connetti();
    // Moves to `cartella` (relative to the current folder, or absolute).
    Status cambiaCartella(const QString &cartella);
    // The plain names of the files in the current folder (the server's
    // name list: its subfolders are named too).
    Result<QStringList> elenca();
    // Uploads the local file under `nomeRemoto` into the current folder;
    // `nomeRemoto` must be a plain name.
    Status carica(const QString &fileLocale, const QString &nomeRemoto);
    // Downloads `nomeRemoto` of the current folder into `fileLocale`; a
    // file half-downloaded is removed.
    Status scarica(const QString &nomeRemoto, const QString &fileLocale);
    Status elimina(const QString &nomeRemoto);
    // The current remote folder, ending in "/".
    QString cartella() const;

private:
    struct Stato;
    std::unique_ptr<Stato> s_;
};

// Whether `nome` is a plain file name: letters, digits, '.', '_', '-',
// not starting with '.'.
bool nomeSemplice(const QString &nome);

} // namespace vesk::ftp
