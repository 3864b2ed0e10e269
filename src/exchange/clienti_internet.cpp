#include "exchange/clienti_internet.h"

#include "core/contesto.h"
#include "core/ftp.h"
#include "core/messaggi.h"
#include "exchange/canale_scambio.h"
#include "exchange/file_agenti.h"
#include "exchange/scarico_ordini.h"
#include "pricelists/variazioni.h"

#include <QApplication>
#include <QDateTime>
#include <QPlainTextEdit>

namespace vesk {

clienti_internet::clienti_internet(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Trasmissione Dati agli agenti"));
}

bool clienti_internet::apri(const ScrittoreStato &stato)
{
    trasmetti(stato, stato.box ? stato.box->window() : nullptr);
    return false;
}

bool clienti_internet::carica()
{
    messaggio(QStringLiteral("La trasmissione dei dati agli agenti si avvia dal pannello \"Trasmissione Dati\" "
                             "della lista clienti."));
    return false;
}

void clienti_internet::trasmetti(const ScrittoreStato &stato, QWidget *genitore)
{
    stato(exchange::StatoProntoTrasmissione);
    QStringList files;
    {
        auto db = archivioSocieta();
        if (!db) {
            stato(db.error());
            return;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        auto scritti = exchange::clientiInternet(*db, exchange::cartellaFileAgenti(), QDateTime::currentDateTime(),
                                                 [&stato](const QString &t) { stato(t); });
        QApplication::restoreOverrideCursor();
        if (!scritti) {
            stato(QStringLiteral("ATTENZIONE !!! Nessun file è stato inviato: ") + scritti.error());
            return;
        }
        files = *scritti;
    }
    // No active agent with customers: nothing to send, and the user is told.
    if (files.isEmpty()) {
        stato(exchange::MsgNessunAgente);
        messaggio(exchange::MsgNessunAgente, Icona::Informazione, Pulsanti::Ok, {}, genitore);
        return;
    }
    const QString cartellaRemota =
        exchange::cartellaAgenti(ftp::impostazioniSalvate(pricelists::ServerVariazioni).cartella);
    exchange::CanaleScambio canale(genitore);
    exchange::invioClienti(files, canale, cartellaRemota, [&stato](const QString &t) { stato(t); });
    if (auto salvata = canale.salvaPassword(); !salvata)
        stato(QStringLiteral("La password del server FTP non è stata salvata: ") + salvata.error());
}

} // namespace vesk
