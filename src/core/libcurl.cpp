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
