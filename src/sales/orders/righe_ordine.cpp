#include "sales/orders/righe_ordine.h"

#include "documents/salvataggio.h"
#include "documents/totali.h"
#include "sales/orders/orders.h"

namespace vesk::sales::orders {

using namespace vesk::data;

bool statoRigaValido(const QString &stato)
{
    return stato == RigaVendita || stato == RigaOmaggio || stato == RigaScontoMerci;
}

Result<int> salvaRiga(const Database &db, const RigaDaSalvare &riga)
{
    static const TableDecl testa = tabellaTesta();
    static const TableDecl movimenti = tabellaMovimenti();
    documents::SalvataggioDocumento s;
    s.disposizione = disposizioneOrdini();
    s.dichiarazioneTestata = &testa;
    s.dichiarazioneRighe = &movimenti;
    s.chiave = {riga.ordine.societa, riga.ordine.anno, riga.ordine.numero};
    s.azione = documents::Azione::Modifica;
    documents::RigaDocumento r;
    r.numero = riga.numero;
    r.campi = riga.campi;
    const Decimal totale = documents::totaleRiga(documents::RegolaTotaleRiga::Ordine, riga.articolo, riga.quantita,
                                                 riga.prezzo, riga.sconto);
    r.campi.append({QStringLiteral("tipmov"), riga.articolo ? QStringLiteral("AR") : QStringLiteral("NO")});
    r.campi.append({QStringLiteral("quantita"), riga.quantita.toDouble()});
    r.campi.append({QStringLiteral("prezzo"), riga.prezzo.toDouble()});
    r.campi.append({QStringLiteral("sconto"), riga.sconto.toDouble()});
    r.campi.append({QStringLiteral("totrig"), totale.toDouble()});
    s.righe = {r};
    auto esito = documents::salva(db, s);
    if (!esito)
        return esito.failure();
    return esito->righe.value(0);
}

Status eliminaRiga(const Database &db, const ChiaveOrdine &ordine, int numero)
{
    static const TableDecl testa = tabellaTesta();
    documents::SalvataggioDocumento s;
    s.disposizione = disposizioneOrdini();
    s.dichiarazioneTestata = &testa;
    s.chiave = {ordine.societa, ordine.anno, ordine.numero};
    s.azione = documents::Azione::Modifica;
    s.rimosse = {numero};
    auto esito = documents::salva(db, s);
    if (!esito)
        return esito.failure();
    return {};
}

} // namespace vesk::sales::orders
