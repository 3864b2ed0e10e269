#include "core/smtp.h"

#include "core/ini.h"
#include "core/libcurl.h"
#include "data/guasti.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>

namespace vesk::smtp {
namespace {

using rete::haCaratteriDiControllo;
using rete::hostValido;
using rete::libcurl;
using rete::VediRegistro;

// A text shown to the user on one line: control characters (a CR or LF
// in an address, in a file name, in a server's answer) become blanks.
QString inUnaRiga(const QString &testo)
{
    QString r = testo;
    for (QChar &c : r)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char(' ');
    return r.simplified();
}

bool asciiStampabile(const QString &testo)
{
    return std::all_of(testo.cbegin(), testo.cend(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
}

// Base64 in lines of 76 characters, each ended by CR LF, as MIME wants it.
QByteArray base64ARighe(const QByteArray &dati)
{
    const QByteArray codificato = dati.toBase64();
    QByteArray r;
    r.reserve(codificato.size() + codificato.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < codificato.size(); i += 76)
        r += codificato.mid(i, 76) + "\r\n";
    return r;
}

// `testo` as RFC 2047 encoded words (UTF-8, base64), folded onto lines of
// their own.  A word never splits a character: each holds at most 42
// bytes of UTF-8, so it stays within the 75 characters the rule allows.
QByteArray paroleCodificate(const QString &testo)
{
    QList<QByteArray> parole;
    QByteArray parola;
    for (qsizetype i = 0; i < testo.size();) {
        // One character, both halves of a surrogate pair together.
        const qsizetype lunghezza = testo.at(i).isHighSurrogate() && i + 1 < testo.size() ? 2 : 1;
        const QByteArray carattere = testo.mid(i, lunghezza).toUtf8();
        i += lunghezza;
        if (parola.size() + carattere.size() > 42) {
            parole.append(parola);
            parola.clear();
        }
        parola += carattere;
    }
    if (!parola.isEmpty() || parole.isEmpty())
        parole.append(parola);
    QByteArray r;
    for (const QByteArray &p : parole) {
        if (!r.isEmpty())
            r += "\r\n ";
        r += "=?UTF-8?B?" + p.toBase64() + "?=";
    }
    return r;
}

// The subject header's value: plain when it is printable ASCII that no
// reader could take for an encoded word, otherwise encoded.  Encoding
// also keeps a CR or LF of the subject from starting a header of its own.
QByteArray oggettoIntestazione(const QString &oggetto)
{
    if (asciiStampabile(oggetto) && !oggetto.contains(QLatin1String("=?")) && oggetto.size() <= 900)
        return oggetto.toLatin1();
    return paroleCodificate(oggetto);
}

// The parameter `nome` (name, filename) of a MIME header for the file
// name `file`: quoted when it is plain ASCII, otherwise as RFC 2231 UTF-8
// (and, for `name`, the encoded word older readers understand).
QByteArray parametroNome(const char *nome, const QString &file, bool parolaCodificata)
{
    const bool semplice = asciiStampabile(file) && !file.contains(QLatin1Char('"')) && !file.contains(QLatin1Char('\\')) &&
                          file.size() <= 200;
    if (semplice)
        return QByteArray(nome) + "=\"" + file.toLatin1() + '"';
    if (parolaCodificata)
        return QByteArray(nome) + "=\"" + paroleCodificate(file).replace("\r\n ", " ") + '"';
    return QByteArray(nome) + "*=UTF-8''" + file.toUtf8().toPercentEncoding("!#$&+-.^_`|~");
}

QByteArray tipoAllegato(const QString &file)
{
    const QString estensione = QFileInfo(file).suffix().toLower();
    if (estensione == QLatin1String("pdf"))
        return "application/pdf";
    if (estensione == QLatin1String("xml"))
        return "application/xml";
    return "application/octet-stream";
}

// Text lines end in CR LF in a message, whatever the text held.
QByteArray righeCrLf(const QString &testo)
{
    QString t = testo;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t.toUtf8();
}

// The whole message as it goes after DATA: headers, then a multipart
// body with the text and the attachment.
QByteArray componi(const Messaggio &m, const QByteArray &allegato)
{
    const QByteArray separatore = "=_vesk_" + QUuid::createUuid().toByteArray(QUuid::Id128);
    const QByteArray dominio = m.mittente.mid(m.mittente.indexOf(QLatin1Char('@')) + 1).toLatin1();
    const QString file = QFileInfo(m.allegato).fileName();

    QByteArray r;
    r += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    r += "From: <" + m.mittente.toLatin1() + ">\r\n";
    QList<QByteArray> a;
    for (const QString &d : m.destinatari)
        a.append('<' + d.toLatin1() + '>');
    r += "To: " + a.join(",\r\n ") + "\r\n";
    r += "Subject: " + oggettoIntestazione(m.oggetto) + "\r\n";
    r += "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + '@' + dominio + ">\r\n";
    r += "MIME-Version: 1.0\r\n";
    r += "Content-Type: multipart/mixed;\r\n\tboundary=\"" + separatore + "\"\r\n";
    r += "\r\n";
    r += "--" + separatore + "\r\n";
    r += "Content-Type: text/plain; charset=UTF-8\r\n";
    r += "Content-Transfer-Encoding: base64\r\n";
    r += "\r\n";
    r += base64ARighe(righeCrLf(m.testo));
    r += "--" + separatore + "\r\n";
    r += "Content-Type: " + tipoAllegato(file) + ";\r\n\t" + parametroNome("name", file, true) + "\r\n";
    r += "Content-Disposition: attachment;\r\n\t" + parametroNome("filename", file, false) + "\r\n";
    r += "Content-Transfer-Encoding: base64\r\n";
    r += "\r\n";
    r += base64ARighe(allegato);
    r += "--" + separatore + "--\r\n";
    return r;
}

// The message handed to libcurl piece by piece.
struct Uscita {
    QByteArray dati;
    qsizetype posizione = 0;
};

size_t leggiMessaggio(char *destinazione, size_t dimensione, size_t quanti, void *origine)
{
    auto *uscita = static_cast<Uscita *>(origine);
    const qsizetype n = std::min<qsizetype>(qsizetype(dimensione * quanti), uscita->dati.size() - uscita->posizione);
    std::copy_n(uscita->dati.constData() + uscita->posizione, n, destinazione);
    uscita->posizione += n;
    return size_t(n);
}

} // namespace

QString caImpostata() { return ini::leggi(QStringLiteral("posta/ca")).toString(); }

bool indirizzoValido(const QString &indirizzo)
{
    static const QString vietati = QStringLiteral(" \t\r\n,;<>");
    if (indirizzo.count(QLatin1Char('@')) != 1)
        return false;
    for (const QChar c : indirizzo)
        if (vietati.contains(c) || c.unicode() < 0x20 || c.unicode() >= 0x7f)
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
    QByteArray url;
    QByteArray utente;
    QByteArray password;
    QByteArray ca;
    CURL *curl = nullptr;
    char erroreCurl[CURL_ERROR_SIZE] = {};
    int connessioni = 0;
    // The server's first refusal of a message (a 4xx or 5xx reply) and
    // the envelope command it answered, seen through libcurl's trace of
    // the session.  Only the server's answers and the MAIL and RCPT
    // commands are looked at: the login's lines, which carry the
    // password, are not.
    QByteArray ingresso;
    QString ultimoComando;
    QString rifiutoServer;
    QString comandoRifiutato;

    QString host() const { return server.host; }

    void configura()
    {
        const auto &c = libcurl();
        c.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        c.easy_setopt(curl, CURLOPT_ERRORBUFFER, erroreCurl);
        c.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
        c.easy_setopt(curl, CURLOPT_URL, url.constData());
        if (!utente.isEmpty()) {
            c.easy_setopt(curl, CURLOPT_USERNAME, utente.constData());
            c.easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
        }
        const long secondi = std::max(1, server.attesa);
        c.easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, secondi);
        c.easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, secondi);
        // A transfer that stalls for that long counts as a broken line.
        c.easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        c.easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, secondi);
        // TLS always: from the first byte for SMTPS (the URL's scheme),
        // otherwise through STARTTLS, which the server must offer.
        c.easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        c.easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        c.easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        // The extra certificates of a server with its own; the system's
        // certificate folder stays trusted.
        if (!ca.isEmpty())
            c.easy_setopt(curl, CURLOPT_CAINFO, ca.constData());
        c.easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        c.easy_setopt(curl, CURLOPT_READFUNCTION, leggiMessaggio);
        // The trace goes to `osserva` alone, never to the standard error.
        c.easy_setopt(curl, CURLOPT_DEBUGFUNCTION, osserva);
        c.easy_setopt(curl, CURLOPT_DEBUGDATA, this);
        c.easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    }

    static int osserva(CURL *, curl_infotype tipo, char *dati, size_t quanti, void *stato)
    {
        auto *s = static_cast<Stato *>(stato);
        if (tipo == CURLINFO_HEADER_IN) {
            s->ingresso.append(dati, qsizetype(quanti));
            qsizetype fine;
            while ((fine = s->ingresso.indexOf('\n')) >= 0) {
                const QByteArray riga = s->ingresso.left(fine).trimmed();
                s->ingresso.remove(0, fine + 1);
                // The last line of a reply ("550 ..." after "550-...").
                const bool ultima = riga.size() == 3 || (riga.size() > 3 && riga.at(3) == ' ');
                const bool rifiuto = riga.size() >= 3 && (riga.at(0) == '4' || riga.at(0) == '5');
                if (ultima && rifiuto && s->rifiutoServer.isEmpty()) {
                    s->rifiutoServer = QString::fromUtf8(riga);
                    s->comandoRifiutato = s->ultimoComando;
                }
            }
        } else if (tipo == CURLINFO_HEADER_OUT) {
            const QByteArray riga = QByteArray(dati, qsizetype(quanti)).trimmed();
            const QByteArray comando = riga.left(10).toUpper();
            s->ultimoComando = comando.startsWith("RCPT TO:") || comando.startsWith("MAIL FROM:") ? QString::fromUtf8(riga) : QString();
        }
        return 0;
    }

    // `testo` with the password taken out, in case a server echoed it.
    QString senzaPassword(QString testo) const
    {
        if (!password.isEmpty()) {
            const QByteArray piano = '\0' + utente + '\0' + password;
            for (const QByteArray &forma : {password, password.toBase64(), piano.toBase64()})
                testo.replace(QString::fromUtf8(forma), QStringLiteral("***"));
        }
        return inUnaRiga(testo);
    }

    QString rifiuto() const { return senzaPassword(rifiutoServer); }

    // What libcurl said, or the server's refusal when there is one.
    QString dettaglio(CURLcode codice) const
    {
        if (const QString r = rifiuto(); !r.isEmpty())
            return r;
        return senzaPassword(erroreCurl[0] ? QString::fromUtf8(erroreCurl) : QString::fromUtf8(libcurl().easy_strerror(codice)));
    }

    // The address of the MAIL or RCPT command the server refused.
    QString indirizzoRifiutato() const
    {
        const qsizetype inizio = comandoRifiutato.indexOf(QLatin1Char('<'));
        const qsizetype fine = comandoRifiutato.lastIndexOf(QLatin1Char('>'));
        return inizio >= 0 && fine > inizio ? comandoRifiutato.mid(inizio + 1, fine - inizio - 1) : QString();
    }

    // The user reads Italian only: the server's own reply when it gave
    // one (it names the refused address or login), never libcurl's
    // English text, which goes to the technical log with its code.
    Failure errore(CURLcode codice) const
    {
        const QString h = host();
        data::annota(QStringLiteral("posta %1:%2").arg(h).arg(server.porta),
                     QStringLiteral("libcurl %1: %2").arg(int(codice)).arg(dettaglio(codice)));
        const QString r = rifiuto();
        const QString coda = r.isEmpty() ? QStringLiteral(". ") + VediRegistro : QStringLiteral(": ") + r;
        switch (codice) {
        case CURLE_LOGIN_DENIED:
            return fail(QStringLiteral("Accesso rifiutato dal server di posta %1: controllare utente e password").arg(h) + coda);
        case CURLE_USE_SSL_FAILED:
            return fail(QStringLiteral("Il server di posta %1 non offre la connessione protetta (STARTTLS): "
                                       "l'invio in chiaro non è consentito.").arg(h));
        case CURLE_SSL_CACERT_BADFILE:
            return fail(QStringLiteral("Impossibile leggere il file dei certificati %1 del server di posta %2.").arg(inUnaRiga(server.ca), h),
                        Causa::IO);
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
            return fail(QStringLiteral("Il certificato del server di posta %1 non è valido o non è riconosciuto").arg(h) + coda);
        case CURLE_SSL_CONNECT_ERROR:
            return fail(QStringLiteral("Connessione protetta con il server di posta %1 non riuscita").arg(h) + coda);
        case CURLE_COULDNT_RESOLVE_HOST:
            return fail(QStringLiteral("Il server di posta %1 non è stato trovato").arg(h) + coda);
        case CURLE_COULDNT_CONNECT:
            return fail(QStringLiteral("Impossibile collegarsi al server di posta %1 sulla porta %2").arg(h).arg(server.porta) + coda);
        case CURLE_OPERATION_TIMEDOUT:
            return fail(QStringLiteral("Il server di posta %1 non risponde").arg(h) + coda);
        default:
            break;
        }
        if (!r.isEmpty()) {
            const QString indirizzo = inUnaRiga(indirizzoRifiutato());
            if (comandoRifiutato.startsWith(QLatin1String("RCPT"), Qt::CaseInsensitive))
                return fail(QStringLiteral("Il server di posta %1 ha rifiutato il destinatario %2").arg(h, indirizzo) + coda);
            if (comandoRifiutato.startsWith(QLatin1String("MAIL"), Qt::CaseInsensitive))
                return fail(QStringLiteral("Il server di posta %1 ha rifiutato il mittente %2").arg(h, indirizzo) + coda);
            return fail(QStringLiteral("Il server di posta %1 ha rifiutato il messaggio").arg(h) + coda);
        }
        return fail(QStringLiteral("Invio al server di posta %1 non riuscito").arg(h) + coda);
    }

    // Everything that can be checked without the server.
    Status controlla(const Messaggio &m) const
    {
        if (!curl)
            return fail(QStringLiteral("Impossibile preparare l'invio della posta: la libreria libcurl non è disponibile."));
        if (!hostValido(server.host))
            return fail(QStringLiteral("L'indirizzo del server di posta \"%1\" non è valido.").arg(inUnaRiga(server.host)));
        if (server.porta < 1 || server.porta > 65535)
            return fail(QStringLiteral("La porta %1 del server di posta %2 non è valida.").arg(server.porta).arg(server.host));
        if (haCaratteriDiControllo(server.utente))
            return fail(QStringLiteral("L'utente del server di posta %1 non è valido.").arg(server.host));
        if (!indirizzoValido(m.mittente))
            return fail(QStringLiteral("L'indirizzo del mittente \"%1\" non è valido.").arg(inUnaRiga(m.mittente)));
        if (m.destinatari.isEmpty())
            return fail(QStringLiteral("Il messaggio non ha destinatari."));
        for (const QString &d : m.destinatari)
            if (!indirizzoValido(d))
                return fail(QStringLiteral("L'indirizzo del destinatario \"%1\" non è valido.").arg(inUnaRiga(d)));
        return {};
    }

    // Last, so that it goes first: closing its connections sends QUIT
    // while the rest of the state is still there.
    rete::Maniglia maniglia;
};

Client::Client(Server server, QString password) : s_(std::make_unique<Stato>())
{
    s_->server = std::move(server);
    s_->url = (s_->server.ssl ? "smtps://" : "smtp://") + rete::hostPerUrl(s_->server.host).toUtf8() + ':' +
              QByteArray::number(s_->server.porta) + '/';
    s_->utente = s_->server.utente.toUtf8();
    s_->password = password.toUtf8();
    s_->ca = QFile::encodeName(s_->server.ca);
    // Without the library no handle is made, and sending says so.
    s_->curl = s_->maniglia.easy();
    if (s_->curl)
        s_->configura();
}

Client::~Client()
{
    // The handle, closed with the state, ends the session with QUIT.
    s_->password.fill('\0');
}

Status Client::invia(const Messaggio &messaggio)
{
    if (Status c = s_->controlla(messaggio); !c)
        return c;
    const QString percorso = inUnaRiga(messaggio.allegato);
    if (messaggio.allegato.isEmpty())
        return fail(QStringLiteral("Il messaggio non ha il file allegato."));
    const QFileInfo info(messaggio.allegato);
    if (!info.exists())
        return fail(QStringLiteral("Il file allegato %1 non esiste.").arg(percorso), Causa::IO);
    if (!info.isFile())
        return fail(QStringLiteral("L'allegato %1 non è un file.").arg(percorso), Causa::IO);
    QFile file(messaggio.allegato);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Impossibile leggere il file allegato %1: %2").arg(percorso, file.errorString()), Causa::IO);
    const QByteArray allegato = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(QStringLiteral("Impossibile leggere il file allegato %1: %2").arg(percorso, file.errorString()), Causa::IO);
    file.close();

    Uscita uscita{componi(messaggio, allegato)};
    const QByteArray mittente = messaggio.mittente.toLatin1();
    curl_slist *destinatari = nullptr;
    for (const QString &d : messaggio.destinatari)
        destinatari = libcurl().slist_append(destinatari, d.toLatin1().constData());

    const auto &c = libcurl();
    s_->erroreCurl[0] = '\0';
    s_->ingresso.clear();
    s_->ultimoComando.clear();
    s_->rifiutoServer.clear();
    s_->comandoRifiutato.clear();
    c.easy_setopt(s_->curl, CURLOPT_MAIL_FROM, mittente.constData());
    c.easy_setopt(s_->curl, CURLOPT_MAIL_RCPT, destinatari);
    c.easy_setopt(s_->curl, CURLOPT_READDATA, &uscita);
    c.easy_setopt(s_->curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(uscita.dati.size()));
    // The same handle keeps the connection of the previous message when
    // the server left it open.
    const CURLcode codice = s_->maniglia.esegui();
    long nuove = 0;
    if (c.easy_getinfo(s_->curl, CURLINFO_NUM_CONNECTS, &nuove) == CURLE_OK)
        s_->connessioni += int(nuove);
    c.easy_setopt(s_->curl, CURLOPT_MAIL_RCPT, nullptr);
    c.easy_setopt(s_->curl, CURLOPT_READDATA, nullptr);
    c.slist_free_all(destinatari);
    if (codice != CURLE_OK)
        return s_->errore(codice);
    return {};
}

int Client::connessioni() const { return s_->connessioni; }

} // namespace vesk::smtp
