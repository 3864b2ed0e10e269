#include "sales/orders/righe_rapide.h"

#include "documents/salvataggio.h"
#include "documents/totali.h"
#include "sales/orders/orders.h"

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

} // namespace

Result<QList<int>> salvaRighe(const Database &db, const ChiaveOrdine &ordine, const QList<RigaDaSalvare> &righe)
{
    if (righe.isEmpty())
        return QList<int>();
    static const TableDecl testa = tabellaTesta();
    static const TableDecl movimenti = tabellaMovimenti();
    documents::SalvataggioDocumento s;
    s.disposizione = disposizioneOrdini();
    s.dichiarazioneTestata = &testa;
    s.dichiarazioneRighe = &movimenti;
    s.chiave = {ordine.societa, ordine.anno, ordine.numero};
    s.azione = documents::Azione::Modifica;
    for (const RigaDaSalvare &r : righe)
        s.righe.append(rigaPerIlDocumento(r));
    auto esito = documents::salva(db, s);
    if (!esito)
        return esito.failure();
    return esito->righe;
}

} // namespace vesk::sales::orders
