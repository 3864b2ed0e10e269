// Every window of this folder, registered by its class.

#include "pricelists/pricelists.h"

#include "core/registro.h"
#include "items/servizi_listini.h"
#include "pricelists/Art14c.h"
#include "pricelists/ORD08.h"
#include "pricelists/art12.h"
#include "pricelists/art13.h"
#include "pricelists/lis04.h"
#include "pricelists/lis05.h"
#include "pricelists/lis06.h"
#include "pricelists/lis07.h"
#include "pricelists/lis08.h"
#include "pricelists/ord12.h"
#include "pricelists/prezzo_riga.h"
#include "pricelists/prt12.h"
#include "pricelists/riga_listino.h"
#include "pricelists/trasmissione_variazioni.h"

namespace vesk::pricelists {

namespace {

// An item chosen in an item picker, priced from the opener's list.
Result<SceltaArticolo> prezzaScelta(const data::Database &db, const QString &codart, const QString &ean,
                                    const QString &codlis, QDate data)
{
    auto prezzo = prezzoArticolo(db, {codart, ean, codlis, data});
    if (!prezzo)
        return prezzo.failure();
    const PrezzoArticolo &p = *prezzo;
    SceltaArticolo s;
    s.codice = p.codart.trimmed();
    if (!ean.isEmpty()) {
        s.ean = ean;
        s.colore = p.colore.trimmed();
        s.taglia = p.taglia.trimmed();
        s.fornitore = p.fornitore.trimmed();
    }
    s.descrizione = p.descrizione.trimmed();
    s.iva = p.iva.trimmed();
    s.um = p.um.trimmed();
    s.inListino = p.inListino;
    s.prezzo = p.prezzo;
    s.sconto = p.sconto;
    s.costo = p.costo;
    return s;
}

} // namespace

void registerWindows(Registro &r)
{
    // The item windows price a chosen item and send the item changes
    // through these.
    items::impostaServiziListini({prezzaScelta, trasmettiVariazioniPuntiVendita});
    r.registra<lis04>();
    r.registra<lis05>();
    r.registra<Art14c>();
    r.registra<lis06>();
    r.registra<lis07>();
    r.registra<lis07a>();
    r.registra<art12>();
    r.registra<art13>();
    r.registra<Art15>();
    r.registra<Art15f>();
    r.registra<lis08>();
    r.registra<ORD08>();
    r.registra<ord12>();
    r.registra<prt12>();
}

} // namespace vesk::pricelists
