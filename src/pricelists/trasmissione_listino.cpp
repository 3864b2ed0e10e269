#include "pricelists/trasmissione_listino.h"

#include "core/contesto.h"
#include "core/credenziali.h"
#include "core/ftp.h"
#include "core/stato.h"
#include "pricelists/listino_agenti.h"
#include "pricelists/trasmissione_variazioni.h"
#include "pricelists/variazioni.h"

#include <QApplication>
#include <QDateTime>
#include <QPlainTextEdit>
#include <memory>

namespace vesk {

namespace {

// The maker's server of the shop files, reached when the upload connects:
// its settings, the password from the credential store (asked in a masked
// box when the store has none) and the FTP client.  A typed password is
// kept once the server has accepted it.
class CanaleAgenti {
public:
    explicit CanaleAgenti(QWidget *genitore) : genitore_(genitore) {}
    ~CanaleAgenti() { password_.fill(QLatin1Char('\0')); }

    Status connetti()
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
            password_ = pricelists::chiediPasswordVariazioni(server_, genitore_);
            if (password_.isEmpty())
                return fail(QStringLiteral("La password del server FTP non è stata inserita."));
        }
        // The login lands where the server starts; the customers' area is
        // entered afterwards, so a missing one is told apart.
        ftp::Server accesso = server_;
        accesso.cartella.clear();
        client_ = std::make_unique<ftp::Client>(accesso, password_);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Status c = client_->connetti();
        QApplication::restoreOverrideCursor();
        if (c && chiesta)
            salvaPassword_ = true;
        return c;
    }

    Status cambiaCartella(const QString &cartella) { return client_->cambiaCartella(cartella); }

    Status carica(const QString &locale, const QString &remoto)
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Status c = client_->carica(locale, remoto);
        QApplication::restoreOverrideCursor();
        return c;
    }

    const ftp::Server &server() const { return server_; }
    // The typed password, to keep now that the server accepted it.
    Status salvaPassword() const
    {
        if (!salvaPassword_)
            return {};
        return credenziali::scrivi(server_.chiavePassword(), password_);
    }

private:
    QWidget *genitore_;
    ftp::Server server_;
    QString password_;
    bool salvaPassword_ = false;
    std::unique_ptr<ftp::Client> client_;
};

} // namespace

void trasmettiListinoAgenti(QPlainTextEdit *txtStatus, const QString &codlis, const QString &campoRicerca,
                            const QString &valoreRicerca, QWidget *genitore)
{
    const auto stato = [txtStatus](const QString &testo) { scrivi_stato(txtStatus, testo); };
    stato(pricelists::StatoPreparoFile);

    Result<pricelists::FileListinoAgenti> file = fail(QString());
    {
        auto db = archivioSocieta();
        if (!db) {
            stato(db.error());
            return;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        file = pricelists::scriviFileListinoAgenti(*db, codlis, campoRicerca, valoreRicerca,
                                              QDateTime::currentDateTime());
        QApplication::restoreOverrideCursor();
    }
    if (!file) {
        stato(file.error());
        return;
    }
    // The list shows no row: nothing to send.
    if (file->percorso.isEmpty())
        return;
    stato(pricelists::StatoFilePreparato);

    CanaleAgenti canale(genitore);
    // The remote folder is known once the settings are read by connetti().
    struct Cartella {
        CanaleAgenti &canale;
        Status connetti() { return canale.connetti(); }
        Status cambiaCartella(const QString &) { return canale.cambiaCartella(canale.server().cartella); }
        Status carica(const QString &locale, const QString &remoto) { return canale.carica(locale, remoto); }
    } verso{canale};
    const pricelists::InvioListino esito = pricelists::inviaListinoAgenti(file->percorso, verso, QString(), stato);
    if (esito.esito != pricelists::EsitoInvioListino::Connessione) {
        if (auto scritta = canale.salvaPassword(); !scritta)
            stato(QStringLiteral("La password del server FTP non è stata salvata: ") + scritta.error());
    }
}

} // namespace vesk
