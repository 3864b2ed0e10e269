#include "core/ftp.h"

#include "core/ini.h"
#include "core/libcurl.h"
#include "data/guasti.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>

namespace vesk::ftp {
namespace {

using rete::haCaratteriDiControllo;
using rete::hostValido;
using rete::libcurl;

// `cartella` taken from `base` (absolute, ending in "/"): an absolute
// folder ending in "/", or no value when it climbs above the root or
// holds control characters (which would end the FTP command early).
std::optional<QString> unisci(const QString &base, const QString &cartella)
{
    if (haCaratteriDiControllo(cartella))
        return std::nullopt;
    QStringList parti;
    if (!cartella.startsWith(QLatin1Char('/')))
        parti = base.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &parte : cartella.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (parte == QLatin1String("."))
            continue;
        if (parte == QLatin1String("..")) {
            if (parti.isEmpty())
                return std::nullopt;
            parti.removeLast();
            continue;
        }
        parti.append(parte);
    }
    return parti.isEmpty() ? QStringLiteral("/") : QLatin1Char('/') + parti.join(QLatin1Char('/')) + QLatin1Char('/');
}

size_t scriviInArray(char *dati, size_t dimensione, size_t quanti, void *destinazione)
{
    static_cast<QByteArray *>(destinazione)->append(dati, qsizetype(dimensione * quanti));
    return dimensione * quanti;
}

size_t scarta(char *, size_t dimensione, size_t quanti, void *) { return dimensione * quanti; }

// The local file of a transfer and whether reading or writing it failed,
// so that a local fault is not reported as the server's.
struct FileLocale {
    QFileDevice *file = nullptr;
    bool guasto = false;
};

size_t scriviInFile(char *dati, size_t dimensione, size_t quanti, void *destinazione)
{
    auto *locale = static_cast<FileLocale *>(destinazione);
    const qint64 n = qint64(dimensione * quanti);
    if (locale->file->write(dati, n) != n) {
        locale->guasto = true;
        return 0;
    }
    return size_t(n);
}

size_t leggiDaFile(char *dati, size_t dimensione, size_t quanti, void *origine)
{
    auto *locale = static_cast<FileLocale *>(origine);
    const qint64 n = locale->file->read(dati, qint64(dimensione * quanti));
    if (n < 0) {
        locale->guasto = true;
        return CURL_READFUNC_ABORT;
    }
    return size_t(n);
}

QString chiave(const QString &nome, const char *campo)
{
    return QStringLiteral("ftp/") + nome + QLatin1Char('/') + QLatin1String(campo);
}

} // namespace

bool nomeSemplice(const QString &nome)
{
    // Anchored at the very end: "$" alone would let a final line feed through.
    static const QRegularExpression semplice(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_\\-][A-Za-z0-9._\\-]*")));
    return semplice.match(nome).hasMatch();
}

Server impostazioniSalvate(const QString &nome)
{
    Server s;
    s.nome = nome;
    s.host = ini::leggi(chiave(nome, "host")).toString().trimmed();
    s.porta = ini::leggi(chiave(nome, "porta"), 21).toInt();
    s.utente = ini::leggi(chiave(nome, "utente")).toString();
    s.cartella = ini::leggi(chiave(nome, "cartella")).toString();
    s.inChiaro = ini::leggi(chiave(nome, "inchiaro"), false).toBool();
    s.ca = ini::leggi(chiave(nome, "ca")).toString();
    return s;
}

Result<Server> impostazioni(const QString &nome)
{
    Server s = impostazioniSalvate(nome);
    if (s.host.isEmpty())
        return fail(QStringLiteral("Il server FTP \"%1\" non è configurato: manca l'indirizzo nelle impostazioni.").arg(nome));
    return s;
}

void salvaImpostazioni(const Server &server)
{
    ini::scrivi(chiave(server.nome, "host"), server.host);
    ini::scrivi(chiave(server.nome, "porta"), server.porta);
    ini::scrivi(chiave(server.nome, "utente"), server.utente);
    ini::scrivi(chiave(server.nome, "cartella"), server.cartella);
    ini::scrivi(chiave(server.nome, "inchiaro"), server.inChiaro);
    ini::scrivi(chiave(server.nome, "ca"), server.ca);
}

struct Client::Stato {
    Server server;
    QByteArray utente;
    QByteArray password;
    QByteArray ca;
    CURL *curl = nullptr;
    char erroreCurl[CURL_ERROR_SIZE] = {};
    bool connesso = false;
    QString cartella;       // absolute, ending in "/"

    QString host() const { return server.host; }

    // The URL of `cartella` (absolute) and, when given, of a file in it.
    // The user and the password never go in it.
    QByteArray url(const QString &cartellaAssoluta, const QString &file = {}) const
    {
        // "%2F" first makes the path absolute instead of relative to the
        // login folder.
        QByteArray percorso = radice() + "%2F";
        for (const QString &parte : cartellaAssoluta.split(QLatin1Char('/'), Qt::SkipEmptyParts))
            percorso += QUrl::toPercentEncoding(parte) + '/';
        if (!file.isEmpty())
            percorso += QUrl::toPercentEncoding(file);
        return percorso;
    }
    // The folder the server starts a session in.
    QByteArray radice() const
    {
        return "ftp://" + rete::hostPerUrl(server.host).toUtf8() + ':' + QByteArray::number(server.porta) + '/';
    }

    // Every call starts from the same options, then sets its own.
    void prepara(const QByteArray &indirizzo)
    {
        erroreCurl[0] = '\0';
        libcurl().easy_setopt(curl, CURLOPT_URL, indirizzo.constData());
        libcurl().easy_setopt(curl, CURLOPT_NOBODY, 0L);
        libcurl().easy_setopt(curl, CURLOPT_UPLOAD, 0L);
        libcurl().easy_setopt(curl, CURLOPT_DIRLISTONLY, 0L);
        libcurl().easy_setopt(curl, CURLOPT_QUOTE, nullptr);
        libcurl().easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(-1));
        libcurl().easy_setopt(curl, CURLOPT_READFUNCTION, nullptr);
        libcurl().easy_setopt(curl, CURLOPT_READDATA, nullptr);
        libcurl().easy_setopt(curl, CURLOPT_WRITEFUNCTION, scarta);
        libcurl().easy_setopt(curl, CURLOPT_WRITEDATA, nullptr);
    }

    void configura()
    {
        libcurl().easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        libcurl().easy_setopt(curl, CURLOPT_ERRORBUFFER, erroreCurl);
        libcurl().easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
        libcurl().easy_setopt(curl, CURLOPT_USERNAME, utente.constData());
        libcurl().easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
        const long secondi = std::max(1, server.attesa);
        libcurl().easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, secondi);
        libcurl().easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, secondi);
        // A transfer that stalls for that long counts as a broken line.
        libcurl().easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        libcurl().easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, secondi);
        libcurl().easy_setopt(curl, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_NONE));
        libcurl().easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
        // Data connections open with PASV to the control connection's own
        // address (never to an address the server names).  The library's
        // EPSV path waits up to a second on a reused connection before it
        // connects; PASV does not.
        libcurl().easy_setopt(curl, CURLOPT_FTP_USE_EPSV, 0L);
        libcurl().easy_setopt(curl, CURLOPT_FTP_SKIP_PASV_IP, 1L);
        if (server.inChiaro) {
            libcurl().easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_NONE));
            return;
        }
        // Explicit TLS on the control and the data connections, for the
        // whole session, with the certificate and the host name checked.
        libcurl().easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        libcurl().easy_setopt(curl, CURLOPT_FTP_SSL_CCC, long(CURLFTPSSL_CCC_NONE));
        libcurl().easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        libcurl().easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        // The extra certificates of a server with its own; the system's
        // certificate folder stays trusted.
        if (!ca.isEmpty())
            libcurl().easy_setopt(curl, CURLOPT_CAINFO, ca.constData());
    }

    // What libcurl said, with the password taken out in case a server
    // echoed it back.
    QString dettaglio(CURLcode codice) const
    {
        QString testo = erroreCurl[0] ? QString::fromUtf8(erroreCurl) : QString::fromUtf8(libcurl().easy_strerror(codice));
        if (!password.isEmpty())
            testo.replace(QString::fromUtf8(password), QStringLiteral("***"));
        return testo;
    }

    // The Italian text of a failed call; `cartellaUsata` and `file` name
    // what the call worked on.  libcurl's English text goes to the
    // technical log, never into the message.
    Failure errore(CURLcode codice, const QString &cartellaUsata, const QString &file = {}) const
    {
        const QString h = host();
        data::annota(QStringLiteral("FTP %1").arg(h), QStringLiteral("libcurl %1: %2").arg(int(codice)).arg(dettaglio(codice)));
        const QString coda = QStringLiteral(". ") + rete::VediRegistro;
        switch (codice) {
        case CURLE_LOGIN_DENIED:
            return fail(QStringLiteral("Accesso rifiutato dal server FTP %1: controllare utente e password.").arg(h));
        case CURLE_REMOTE_ACCESS_DENIED:
            return fail(QStringLiteral("La cartella %1 non esiste sul server FTP %2.").arg(cartellaUsata, h));
        case CURLE_REMOTE_FILE_NOT_FOUND:
        case CURLE_FTP_COULDNT_RETR_FILE:
            return fail(QStringLiteral("Il file %1 non esiste nella cartella %2 del server FTP %3.").arg(file, cartellaUsata, h));
        case CURLE_UPLOAD_FAILED:
            return fail(QStringLiteral("Il server FTP %1 non ha accettato il file %2").arg(h, file) + coda);
        case CURLE_QUOTE_ERROR:
            return fail(QStringLiteral("Il server FTP %1 non ha eliminato il file %2").arg(h, file) + coda);
        case CURLE_SSL_CACERT_BADFILE:
            return fail(QStringLiteral("Impossibile leggere il file dei certificati %1 del server FTP %2.").arg(server.ca, h), Causa::IO);
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
            return fail(QStringLiteral("Il certificato del server FTP %1 non è valido o non è riconosciuto").arg(h) + coda);
        case CURLE_USE_SSL_FAILED:
            return fail(QStringLiteral("Il server FTP %1 non accetta connessioni protette (TLS): "
                                       "il trasferimento in chiaro non è consentito dalle impostazioni.").arg(h));
        case CURLE_SSL_CONNECT_ERROR:
            return fail(QStringLiteral("Connessione protetta con il server FTP %1 non riuscita").arg(h) + coda);
        case CURLE_COULDNT_RESOLVE_HOST:
            return fail(QStringLiteral("Il server FTP %1 non è stato trovato").arg(h) + coda);
        default:
            return fail(QStringLiteral("Connessione con il server FTP %1 interrotta").arg(h) + coda);
        }
    }

    // Runs the prepared request; the connection stays open for the next.
    CURLcode esegui() { return maniglia.esegui(); }

    Status entra(const QString &cartellaAssoluta)
    {
        prepara(url(cartellaAssoluta));
        libcurl().easy_setopt(curl, CURLOPT_NOBODY, 1L);
        const CURLcode codice = esegui();
        if (codice != CURLE_OK)
            return errore(codice, cartellaAssoluta);
        cartella = cartellaAssoluta;
        return {};
    }

    Status pronto()
    {
        return connesso ? Status() : fail(QStringLiteral("Connessione con il server FTP %1 non aperta.").arg(host()));
    }

    Status controllaNome(const QString &nome) const
    {
        if (nomeSemplice(nome))
            return {};
        return fail(QStringLiteral("Il nome \"%1\" non è un nome di file valido per il server FTP "
                                   "(solo lettere, cifre, '.', '_' e '-').").arg(nome));
    }

    // Last, so that it goes first: closing its connections sends QUIT
    // while the rest of the state is still there.
    rete::Maniglia maniglia;
};

Client::Client(Server server, QString password) : s_(std::make_unique<Stato>())
{
    s_->server = std::move(server);
    s_->utente = s_->server.utente.toUtf8();
    s_->password = password.toUtf8();
    s_->ca = QFile::encodeName(s_->server.ca);
    // Without the library no handle is made, and connecting says so.
    s_->curl = s_->maniglia.easy();
    if (s_->curl)
        s_->configura();
}

Client::~Client()
{
    s_->password.fill('\0');
}

Status Client::connetti()
{
    s_->connesso = false;
    if (!s_->curl)
        return fail(QStringLiteral("Impossibile preparare la connessione FTP."));
    if (!hostValido(s_->server.host))
        return fail(QStringLiteral("L'indirizzo del server FTP \"%1\" non è valido.").arg(s_->server.host));
    if (s_->server.porta < 1 || s_->server.porta > 65535)
        return fail(QStringLiteral("La porta %1 del server FTP %2 non è valida.").arg(s_->server.porta).arg(s_->server.host));
    if (haCaratteriDiControllo(s_->server.utente))
        return fail(QStringLiteral("L'utente del server FTP %1 non è valido.").arg(s_->server.host));
    // A login first, at the folder the server starts in, to learn where
    // that is; then the configured folder, relative to it.
    s_->prepara(s_->radice());
    libcurl().easy_setopt(s_->curl, CURLOPT_NOBODY, 1L);
    const CURLcode codice = s_->esegui();
    if (codice != CURLE_OK)
        return s_->errore(codice, s_->server.cartella);
    const char *iniziale = nullptr;
    libcurl().easy_getinfo(s_->curl, CURLINFO_FTP_ENTRY_PATH, &iniziale);
    const QString base = unisci(QStringLiteral("/"), iniziale ? QString::fromUtf8(iniziale) : QString()).value_or(QStringLiteral("/"));
    const std::optional<QString> cartella = unisci(base, s_->server.cartella);
    if (!cartella)
        return fail(QStringLiteral("La cartella %1 non è valida per il server FTP %2.").arg(s_->server.cartella, s_->host()));
    if (Status entrato = s_->entra(*cartella); !entrato)
        return entrato;
    s_->connesso = true;
    return {};
}

Status Client::cambiaCartella(const QString &cartella)
{
    if (Status p = s_->pronto(); !p)
        return p;
    const std::optional<QString> nuova = unisci(s_->cartella, cartella);
    if (!nuova)
        return fail(QStringLiteral("La cartella %1 non è valida per il server FTP %2.").arg(cartella, s_->host()));
    return s_->entra(*nuova);
}

Result<QStringList> Client::elenca()
{
    if (Status p = s_->pronto(); !p)
        return p.failure();
    QByteArray elenco;
    s_->prepara(s_->url(s_->cartella));
    libcurl().easy_setopt(s_->curl, CURLOPT_DIRLISTONLY, 1L);
    libcurl().easy_setopt(s_->curl, CURLOPT_WRITEFUNCTION, scriviInArray);
    libcurl().easy_setopt(s_->curl, CURLOPT_WRITEDATA, &elenco);
    const CURLcode codice = s_->esegui();
    if (codice != CURLE_OK)
        return s_->errore(codice, s_->cartella);
    QStringList nomi;
    for (const QByteArray &riga : elenco.split('\n')) {
        QString nome = QString::fromUtf8(riga.trimmed());
        // Some servers answer with the path; only the name counts.
        nome = nome.mid(nome.lastIndexOf(QLatin1Char('/')) + 1);
        if (!nome.isEmpty() && nome != QLatin1String(".") && nome != QLatin1String(".."))
            nomi.append(nome);
    }
    return nomi;
}

Status Client::carica(const QString &fileLocale, const QString &nomeRemoto)
{
    if (Status nome = s_->controllaNome(nomeRemoto); !nome)
        return nome;
    if (Status p = s_->pronto(); !p)
        return p;
    QFile file(fileLocale);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Impossibile leggere il file %1: %2").arg(fileLocale, file.errorString()), Causa::IO);
    FileLocale locale{&file};
    s_->prepara(s_->url(s_->cartella, nomeRemoto));
    libcurl().easy_setopt(s_->curl, CURLOPT_UPLOAD, 1L);
    libcurl().easy_setopt(s_->curl, CURLOPT_READFUNCTION, leggiDaFile);
    libcurl().easy_setopt(s_->curl, CURLOPT_READDATA, &locale);
    libcurl().easy_setopt(s_->curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(file.size()));
    const CURLcode codice = s_->esegui();
    if (locale.guasto)
        return fail(QStringLiteral("Impossibile leggere il file %1: %2").arg(fileLocale, file.errorString()), Causa::IO);
    if (codice != CURLE_OK)
        return s_->errore(codice, s_->cartella, nomeRemoto);
    return {};
}

Status Client::scarica(const QString &nomeRemoto, const QString &fileLocale)
{
    if (Status nome = s_->controllaNome(nomeRemoto); !nome)
        return nome;
    if (Status p = s_->pronto(); !p)
        return p;
    // Written beside the destination and renamed over it only when the
    // whole file has arrived: a failure leaves no half file, and an older
    // copy stays as it was.
    QSaveFile file(fileLocale);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("Impossibile scrivere il file %1: %2").arg(fileLocale, file.errorString()), Causa::IO);
    FileLocale locale{&file};
    s_->prepara(s_->url(s_->cartella, nomeRemoto));
    libcurl().easy_setopt(s_->curl, CURLOPT_WRITEFUNCTION, scriviInFile);
    libcurl().easy_setopt(s_->curl, CURLOPT_WRITEDATA, &locale);
    const CURLcode codice = s_->esegui();
    if (locale.guasto) {
        const QString motivo = file.errorString();
        file.cancelWriting();
        return fail(QStringLiteral("Impossibile scrivere il file %1: %2").arg(fileLocale, motivo), Causa::IO);
    }
    if (codice != CURLE_OK) {
        file.cancelWriting();
        return s_->errore(codice, s_->cartella, nomeRemoto);
    }
    if (!file.commit())
        return fail(QStringLiteral("Impossibile scrivere il file %1: %2").arg(fileLocale, file.errorString()), Causa::IO);
    return {};
}

Status Client::elimina(const QString &nomeRemoto)
{
    if (Status nome = s_->controllaNome(nomeRemoto); !nome)
        return nome;
    if (Status p = s_->pronto(); !p)
        return p;
    // libcurl sends the quoted command right after the login, before it
    // moves to the URL's folder: the file goes by its full path.
    const QByteArray comando = "DELE " + (s_->cartella + nomeRemoto).toUtf8();
    curl_slist *comandi = libcurl().slist_append(nullptr, comando.constData());
    s_->prepara(s_->url(s_->cartella));
    libcurl().easy_setopt(s_->curl, CURLOPT_NOBODY, 1L);
    libcurl().easy_setopt(s_->curl, CURLOPT_QUOTE, comandi);
    const CURLcode codice = s_->esegui();
    libcurl().easy_setopt(s_->curl, CURLOPT_QUOTE, nullptr);
    libcurl().slist_free_all(comandi);
    if (codice != CURLE_OK)
        return s_->errore(codice, s_->cartella, nomeRemoto);
    return {};
}

QString Client::cartella() const { return s_->cartella; }

} // namespace vesk::ftp
