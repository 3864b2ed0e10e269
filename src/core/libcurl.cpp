#include "core/libcurl.h"

#include "core/libreria_dinamica.h"

#include <QRegularExpression>

namespace vesk::rete {
namespace {

using dinamica::simbolo;

// libcurl and the libraries it needs (TLS, Kerberos, LDAP, SSH...) are
// loaded the first time a transfer is prepared, not when the program
// starts: most sessions never send a file or a message, and loading them
// all cost a good part of the start-up.
Libcurl caricaLibcurl()
{
    Libcurl l;
    void *libreria = dinamica::apri({"libcurl.so.4", "libcurl-gnutls.so.4"});
    if (!libreria)
        return l;
    // The library stays loaded for the rest of the process.
    const bool tutte = simbolo(libreria, "curl_global_init", l.global_init) &&
                       simbolo(libreria, "curl_easy_init", l.easy_init) &&
                       simbolo(libreria, "curl_easy_cleanup", l.easy_cleanup) &&
                       simbolo(libreria, "curl_easy_setopt", l.easy_setopt) &&
                       simbolo(libreria, "curl_easy_perform", l.easy_perform) &&
                       simbolo(libreria, "curl_easy_getinfo", l.easy_getinfo) &&
                       simbolo(libreria, "curl_easy_strerror", l.easy_strerror) &&
                       simbolo(libreria, "curl_slist_append", l.slist_append) &&
                       simbolo(libreria, "curl_slist_free_all", l.slist_free_all);
    if (tutte) {
        const bool multi = simbolo(libreria, "curl_multi_init", l.multi_init) &&
                           simbolo(libreria, "curl_multi_cleanup", l.multi_cleanup) &&
                           simbolo(libreria, "curl_multi_add_handle", l.multi_add_handle) &&
                           simbolo(libreria, "curl_multi_remove_handle", l.multi_remove_handle) &&
                           simbolo(libreria, "curl_multi_perform", l.multi_perform) &&
                           simbolo(libreria, "curl_multi_poll", l.multi_poll) &&
                           simbolo(libreria, "curl_multi_info_read", l.multi_info_read);
        if (!multi)
            l.multi_init = nullptr;
    }
    // libcurl's global state is set up once per process, before the
    // first handle.
    l.pronta = tutte && l.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return l;
}

} // namespace

// Loaded once per process; a function-local static makes that safe from
// any thread.
const Libcurl &libcurl()
{
    static const Libcurl libreria = caricaLibcurl();
    return libreria;
}

Maniglia::Maniglia()
{
    const Libcurl &c = libcurl();
    if (!c.pronta)
        return;
    easy_ = c.easy_init();
    if (easy_ && c.multi_init)
        multi_ = c.multi_init();
}

Maniglia::~Maniglia()
{
    const Libcurl &c = libcurl();
    // The multi handle goes first: it closes the connections it kept.
    if (multi_)
        c.multi_cleanup(multi_);
    if (easy_)
        c.easy_cleanup(easy_);
}

CURLcode Maniglia::esegui()
{
    const Libcurl &c = libcurl();
    if (!multi_)
        return c.easy_perform(easy_);
    // The transfer is driven here rather than by curl_easy_perform, whose
    // own loop waits a whole second whenever libcurl has no socket to
    // watch: over TLS that happens when an FTP server's answer is already
    // read and waiting inside the library, about every other upload.  A
    // wait of at most 20 ms costs nothing and lets the transfer go on at
    // once.
    if (c.multi_add_handle(multi_, easy_) != CURLM_OK)
        return CURLE_FAILED_INIT;
    CURLcode esito = CURLE_OK;
    bool finito = false;
    while (!finito) {
        int attivi = 0;
        if (c.multi_perform(multi_, &attivi) != CURLM_OK) {
            esito = CURLE_FAILED_INIT;
            break;
        }
        int inCoda = 0;
        while (CURLMsg *m = c.multi_info_read(multi_, &inCoda))
            if (m->msg == CURLMSG_DONE && m->easy_handle == easy_) {
                esito = m->data.result;
                finito = true;
            }
        if (finito || attivi == 0)
            break;
        if (c.multi_poll(multi_, nullptr, 0, 20, nullptr) != CURLM_OK) {
            esito = CURLE_FAILED_INIT;
            break;
        }
    }
    c.multi_remove_handle(multi_, easy_);
    return esito;
}

bool haCaratteriDiControllo(const QString &testo)
{
    for (const QChar c : testo)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    return false;
}

bool hostValido(const QString &host)
{
    static const QRegularExpression ammesso(QStringLiteral("^[A-Za-z0-9.:\\-]+$"));
    return ammesso.match(host).hasMatch();
}

QString hostPerUrl(const QString &host)
{
    return host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host;
}

} // namespace vesk::rete
