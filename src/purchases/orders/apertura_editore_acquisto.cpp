#include "purchases/orders/apertura_editore_acquisto.h"

#include "core/messaggi.h"
#include "documents/aperture_editori.h"
#include "documents/selezione.h"
#include "purchases/orders/ordine_fornitore.h"

namespace vesk::purchases::orders {

std::optional<EditoreAcquistoAperto> aperturaEditoreAcquisto(const data::Database &db,
                                                             const RichiestaEditoreAcquisto &richiesta,
                                                             const QString &tipoPredefinito)
{
    EditoreAcquistoAperto a;
    a.chiave = richiesta.data ? richiesta.chiave : documents::ChiaveDocumento{};
    if (!documents::societaEAnno(a.chiave))
        return std::nullopt;
    if (a.chiave.anno <= 0) {
        messaggio(documents::MsgAnnoContabileZero, Icona::Errore);
        return std::nullopt;
    }
    a.daAprire = richiesta.data && !richiesta.nuovo;
    a.tipo = richiesta.data ? richiesta.tipo : QString();
    if (a.tipo.isEmpty() && !a.daAprire)
        a.tipo = tipoPredefinito;
    a.serie = richiesta.data ? richiesta.numeratore : QString();
    if (a.serie.isEmpty() && !a.tipo.isEmpty()) {
        auto s = serieDelTipo(db, a.tipo);
        if (!s) {
            errore(s.error());
            return std::nullopt;
        }
        a.serie = *s;
    }
    if (a.chiave.numero == 0) {
        auto ultimo = documents::ultimoNumeroTipo(db, a.chiave.societa, a.chiave.anno, a.tipo);
        if (!ultimo) {
            errore(ultimo.error());
            return std::nullopt;
        }
        a.chiave.numero = *ultimo + 1;
    }
    return a;
}

} // namespace vesk::purchases::orders
