#include "exchange/canale_scambio.h"

#include "core/credenziali.h"
#include "exchange/scarico_ordini.h"
#include "pricelists/trasmissione_variazioni.h"
#include "pricelists/variazioni.h"

#include <QApplication>
#include <QWidget>

namespace vesk::exchange {

namespace {

// A long call shows the wait cursor while it runs.
template <class F>
auto inAttesa(F &&f)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto esito = f();
    QApplication::restoreOverrideCursor();
    return esito;
}

Failure nonConnesso() { return fail(QStringLiteral("Il server FTP non è connesso.")); }

} // namespace

CanaleScambio::~CanaleScambio() { password_.fill(QLatin1Char('\0')); }

Status CanaleScambio::connetti()
{
    auto server = ftp::impostazioni(pricelists::ServerVariazioni);
    if (!server)
        return server.failure();
    server_ = *server;
    auto salvata = credenziali::leggi(server_.chiavePassword());
    if (!salvata)
        return salvata.failure();
    password_ = *salvata;
    const bool chiesta = password_.isEmpty();
    if (chiesta) {
        // Asked under the title of the window that connects.
        password_ = pricelists::chiediPasswordVariazioni(server_, genitore_,
                                                         genitore_ ? genitore_->window()->windowTitle() : QString());
        if (password_.isEmpty())
            return fail(QStringLiteral("La password del server FTP non è stata inserita."));
    }
    ftp::Server accesso = server_;
    accesso.cartella.clear();
    client_ = std::make_unique<ftp::Client>(accesso, password_);
    Status c = inAttesa([this] { return client_->connetti(); });
    if (c && chiesta)
        salvaPassword_ = true;
    return c;
}

Status CanaleScambio::cambiaCartella(const QString &cartella)
{
    if (!client_)
        return nonConnesso();
    return client_->cambiaCartella(cartella);
}

Result<QStringList> CanaleScambio::elenca()
{
    if (!client_)
        return nonConnesso();
    return inAttesa([this] { return client_->elenca(); });
}

Status CanaleScambio::scarica(const QString &remoto, const QString &locale)
{
    if (!client_)
        return nonConnesso();
    return inAttesa([&] { return client_->scarica(remoto, locale); });
}

Status CanaleScambio::elimina(const QString &remoto)
{
    if (!client_)
        return nonConnesso();
    return inAttesa([&] { return client_->elimina(remoto); });
}

Status CanaleScambio::carica(const QString &locale, const QString &remoto)
{
    if (!client_)
        return nonConnesso();
    return inAttesa([&] { return client_->carica(locale, remoto); });
}

QString CanaleScambio::cartellaAgenti() const { return exchange::cartellaAgenti(server_.cartella); }

Status CanaleScambio::salvaPassword() const
{
    if (!salvaPassword_)
        return {};
    return credenziali::scrivi(server_.chiavePassword(), password_);
}

} // namespace vesk::exchange
