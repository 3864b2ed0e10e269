#include "documents/aperture_editori.h"

#include "admin/comandi.h"
#include "core/contesto.h"
#include "core/messaggi.h"
#include "documents/salvataggio.h"
#include "core/registro.h"
#include "customers/scelta_clienti.h"
#include "customers/scheda_cliente.h"
#include "items/Art14.h"
#include "items/codici_articolo.h"
#include "pricelists/Art14c.h"
#include "documents/voce_riga.h"

namespace vesk::documents {

bool societaEAnno(ChiaveDocumento &chiave)
{
    if (chiave.societa == 0)
        chiave.societa = contesto().codice_societa;
    if (chiave.societa == 0) {
        messaggio(MsgSocietaNonSelezionata, Icona::Errore);
        return false;
    }
    if (chiave.anno == 0)
        chiave.anno = contesto().anno_lavoro;
    return true;
}

void apriSceltaArticoli(QWidget *editore, const QString &codice, RicevitoreArticolo ricevi, const QString &listino,
                        const QDate &data)
{
    if (listino.isEmpty() || listino == QStringLiteral("000"))
        Art14::apri(editore, codice, std::move(ricevi), listino, data);
    else
        Art14c::apri(editore, codice, std::move(ricevi), listino, data);
}

void apriSchedaArticolo(QWidget *editore, const data::Database &db, const QString &codice)
{
    auto esiste = articoloInArchivio(db, codice);
    if (!esiste) {
        errore(esiste.error());
        return;
    }
    if (*esiste && !codice.isEmpty())
        registro().mostraCon(QStringLiteral("art03"), editore, items::CodiceArticolo{codice});
    else
        registro().mostra(QStringLiteral("art03a"), editore);
}

void apriSchedaCliente(QWidget *editore, const data::Database &db, std::optional<qint64> codice)
{
    if (codice) {
        auto esiste = customers::leggiCliente(db, *codice);
        if (!esiste) {
            errore(esiste.error());
            return;
        }
        if (esiste->has_value()) {
            registro().mostraCon(QStringLiteral("cli01"), editore, customers::CodiceCliente{*codice});
            return;
        }
    }
    registro().mostra(QStringLiteral("cli01a"), editore);
}

} // namespace vesk::documents
