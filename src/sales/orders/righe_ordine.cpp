#include "sales/orders/righe_ordine.h"

#include "documents/salvataggio.h"
#include "documents/totali.h"
#include "sales/orders/orders.h"

#include <algorithm>
#include <optional>

namespace vesk::sales::orders {

using namespace vesk::data;

namespace {

// The line as the document core writes it: the given fields, the line
// type, the amounts and the total of the orders' rule.
documents::RigaDocumento rigaPerIlDocumento(const RigaDaSalvare &riga)
{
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
    return r;
}

// The order's one save over `ordine`: `righe` added or rewritten, the
// line `rimossa` (when not 0) removed, the totals into `totali`.
Result<QList<int>> salvaOrdine(const Database &db, const ChiaveOrdine &ordine, const QList<RigaDaSalvare> &righe,
                               int rimossa, documents::TotaliDocumento &totali)
{
    static const TableDecl testa = tabellaTesta();
    static const TableDecl movimenti = tabellaMovimenti();
    documents::SalvataggioDocumento s;
    s.disposizione = disposizioneOrdini();
    s.dichiarazioneTestata = &testa;
    s.dichiarazioneRighe = &movimenti;
    s.chiave = {ordine.societa, ordine.anno, ordine.numero};
    s.azione = documents::Azione::Modifica;
    QList<int> scritte;
    for (const RigaDaSalvare &r : righe) {
        s.righe.append(rigaPerIlDocumento(r));
        scritte.append(r.numero);
    }
    if (rimossa != 0)
        s.rimosse = {rimossa};
    s.totali = documents::passoTotaliRighe(disposizioneOrdini(), totali, scritte);
    auto esito = documents::salva(db, s);
    if (!esito)
        return esito.failure();
    return esito->righe;
}

} // namespace

bool statoRigaValido(const QString &stato)
{
    return stato == RigaVendita || stato == RigaOmaggio || stato == RigaScontoMerci;
}

Result<RigaSalvata> salvaRiga(const Database &db, const RigaDaSalvare &riga)
{
    RigaSalvata salvata;
    auto numeri = salvaOrdine(db, riga.ordine, {riga}, 0, salvata.totali);
    if (!numeri)
        return numeri.failure();
    salvata.numero = numeri->value(0);
    return salvata;
}

Result<QList<int>> salvaRighe(const Database &db, const ChiaveOrdine &ordine, const QList<RigaDaSalvare> &righe)
{
    if (righe.isEmpty())
        return QList<int>();
    documents::TotaliDocumento totali;
    return salvaOrdine(db, ordine, righe, 0, totali);
}

Result<documents::TotaliDocumento> eliminaRiga(const Database &db, const ChiaveOrdine &ordine, int numero)
{
    documents::TotaliDocumento totali;
    auto fatto = salvaOrdine(db, ordine, {}, numero, totali);
    if (!fatto)
        return fatto.failure();
    return totali;
}

} // namespace vesk::sales::orders
