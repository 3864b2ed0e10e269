#include "pricelists/trasmissione_variazioni.h"

#include "core/contesto.h"
#include "core/credenziali.h"
#include "core/ftp.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "pricelists/variazioni.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace vesk::pricelists {

QString chiediPasswordVariazioni(const ftp::Server &server, QWidget *genitore, const QString &titolo)
{
    QDialog box(genitore);
    box.setObjectName(QStringLiteral("passwordVariazioni"));
    box.setWindowTitle(titolo.isEmpty() ? TitoloVariazioni : titolo);
    auto *passw = kit::casellaPassword(&box, u"passw");
    auto *pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &box);
    auto *form = new QFormLayout(&box);
    form->addRow(new QLabel(QStringLiteral("Password del server FTP %1 (utente %2):").arg(server.host, server.utente),
                            &box));
    form->addRow(QStringLiteral("Password"), passw);
    form->addRow(pulsanti);
    QObject::connect(pulsanti, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QObject::connect(pulsanti, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    if (box.exec() != QDialog::Accepted)
        return {};
    return passw->text();
}

namespace {

void segnalaVariazioni(const QString &testo, Icona icona, QWidget *genitore)
{
    messaggio(testo, icona, Pulsanti::Ok, TitoloVariazioni, genitore);
}

} // namespace

void trasmettiVariazioniPuntiVendita(QWidget *genitore)
{
    if (messaggio(DomandaVariazioni, Icona::Nessuna, Pulsanti::SiNo, TitoloVariazioni, genitore) != Risposta::Si)
        return;

    Result<FilesVariazioni> files = fail(QString());
    {
        auto db = archivioSocieta();
        if (!db) {
            segnalaVariazioni(ErroreFilesVariazioni + QLatin1Char('\n') + db.error(), Icona::Errore, genitore);
            return;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        files = creaFilesVariazioni(*db, QDateTime::currentDateTime());
        QApplication::restoreOverrideCursor();
    }
    if (!files) {
        segnalaVariazioni(ErroreFilesVariazioni + QLatin1Char('\n') + files.error(), Icona::Errore, genitore);
        return;
    }
    // A shop refused by name gets no file; the others are sent.
    if (!files->rifiutati.isEmpty())
        segnalaVariazioni(files->rifiutati.join(QLatin1Char('\n')), Icona::Avviso, genitore);

    auto server = ftp::impostazioni(ServerVariazioni);
    if (!server) {
        segnalaVariazioni(ConnessioneNonDisponibile + QLatin1Char('\n') + server.error(), Icona::Errore, genitore);
        return;
    }
    auto salvata = credenziali::leggi(server->chiavePassword());
    if (!salvata) {
        segnalaVariazioni(ConnessioneNonDisponibile + QLatin1Char('\n') + salvata.error(), Icona::Errore, genitore);
        return;
    }
    QString password = *salvata;
    const bool chiesta = password.isEmpty();
    if (chiesta) {
        password = chiediPasswordVariazioni(*server, genitore);
        if (password.isEmpty()) {
            segnalaVariazioni(ConnessioneNonDisponibile + QStringLiteral("\nLa password del server FTP non è stata inserita."),
                   Icona::Errore, genitore);
            return;
        }
    }

    // The login lands where the server starts; the customers' area is
    // entered afterwards, so a missing one has its own message.
    ftp::Server accesso = *server;
    accesso.cartella.clear();
    ftp::Client client(accesso, password);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Trasmissione esito = trasmettiVariazioni(*files, client, server->cartella);
    QApplication::restoreOverrideCursor();
    // A typed password is kept once the server has accepted it.
    if (chiesta && esito.esito != EsitoTrasmissione::Connessione) {
        if (auto scritta = credenziali::scrivi(server->chiavePassword(), password); !scritta)
            segnalaVariazioni(QStringLiteral("La password del server FTP non è stata salvata: ") + scritta.error(), Icona::Avviso,
                   genitore);
    }
    password.fill(QLatin1Char('\0'));
    segnalaVariazioni(esito.messaggio(), esito.ok() ? Icona::Informazione : Icona::Errore, genitore);
}

} // namespace vesk::pricelists
