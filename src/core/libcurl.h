#pragma once
// libcurl for the program's transfers (FTP and mail), loaded the first time
// a transfer is prepared, and what the FTP and mail clients both check on
// a server's address.  Internal to the folder: only its sources include
// it, since it brings in libcurl's own header.

#include <QString>

// The calls go through the table below, not through the library's
// type-checking macros.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

namespace vesk::rete {

// The functions of libcurl the program calls.
struct Libcurl {
    CURLcode (*global_init)(long) = nullptr;
    CURL *(*easy_init)() = nullptr;
    void (*easy_cleanup)(CURL *) = nullptr;
    CURLcode (*easy_setopt)(CURL *, CURLoption, ...) = nullptr;
    CURLcode (*easy_perform)(CURL *) = nullptr;
    CURLcode (*easy_getinfo)(CURL *, CURLINFO, ...) = nullptr;
    const char *(*easy_strerror)(CURLcode) = nullptr;
    curl_slist *(*slist_append)(curl_slist *, const char *) = nullptr;
    void (*slist_free_all)(curl_slist *) = nullptr;
    // The multi interface, which `esegui` drives; missing in a library
    // too old to have curl_multi_poll, and then the transfers go through
    // curl_easy_perform.
    CURLM *(*multi_init)() = nullptr;
    CURLMcode (*multi_cleanup)(CURLM *) = nullptr;
    CURLMcode (*multi_add_handle)(CURLM *, CURL *) = nullptr;
    CURLMcode (*multi_remove_handle)(CURLM *, CURL *) = nullptr;
    CURLMcode (*multi_perform)(CURLM *, int *) = nullptr;
    CURLMcode (*multi_poll)(CURLM *, curl_waitfd *, unsigned, int, int *) = nullptr;
    CURLMsg *(*multi_info_read)(CURLM *, int *) = nullptr;
    // false when the library or one of its functions is missing, or its
    // global set-up failed: then no handle may be made.
    bool pronta = false;
};

// The library, loaded at the first call and kept for the rest of the
// process; safe from any thread.
const Libcurl &libcurl();

// One handle for a client's transfers, with the multi handle that keeps
// its open connections from one transfer to the next.  Not copyable: the
// destructor frees both.
class Maniglia {
public:
    Maniglia();
    ~Maniglia();
    Maniglia(const Maniglia &) = delete;
    Maniglia &operator=(const Maniglia &) = delete;
    // null when the library is missing.
    CURL *easy() const { return easy_; }
    // Runs the transfer prepared on the handle, to its end.
    CURLcode esegui();

private:
    CURL *easy_ = nullptr;
    CURLM *multi_ = nullptr;
};

// Ends a message about a failed connection whose technical cause (the
// library's English text) was written to the program's log.
inline const QString VediRegistro = QStringLiteral("I dettagli tecnici sono nel file vesk.log della cartella dati.");

// Whether `testo` holds a control character (which would end a protocol
// command early).
bool haCaratteriDiControllo(const QString &testo);

// Host names, IPv4 and IPv6 addresses; nothing that could carry a user,
// a path or a second URL.
bool hostValido(const QString &host);

// `host` as it goes into a URL: an IPv6 address between brackets.
QString hostPerUrl(const QString &host);

} // namespace vesk::rete
