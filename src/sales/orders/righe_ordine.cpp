#include "sales/orders/righe_ordine.h"

#include "documents/salvataggio.h"
#include "documents/totali.h"
#include "sales/orders/orders.h"

#include <algorithm>
#include <optional>

namespace vesk::sales::orders {

using namespace vesk::data;

namespace {

// The totals step of a line's save: the order's totals as the save leaves
// them, into `totali`.  When `scritta` is given (the number of the line
// written, 0 for a new one, which is then the highest of the order), that
// line is refused when its VAT code finds no place in the VAT summary of
// the order's other lines.
documents::PassoDocumento passoTotaliOrdine(documents::TotaliDocumento &totali, std::optional<int> scritta)
{
    return [&totali, scritta](const Database &db, const documents::ChiaveDocumento &chiave) -> Status {
        auto aliquote = documents::TabellaAliquote::carica(db);
        if (!aliquote)
            return aliquote.failure();
        auto righe = documents::righeTotali(db, disposizioneOrdini(), chiave);
        if (!righe)
            return righe.failure();
        if (scritta && !righe->isEmpty()) {
            const QString bns = QStringLiteral("bns");
            const auto riga = *scritta == 0 ? std::prev(righe->cend())
                                            : std::find_if(righe->cbegin(), righe->cend(),
                                                           [&](const Row &r) { return r.integer(bns) == *scritta; });
            if (riga != righe->cend())
                if (auto ammessa = documents::aliquotaAmmessa(*righe, *aliquote, riga->text(QStringLiteral("iva")),
                                                              riga->text(QStringLiteral("bflag1")),
                                                              int(riga->integer(bns)));
                    !ammessa)
                    return ammessa;
        }
        totali = documents::calcolaTotali(*righe, *aliquote);
        return {};
    };
}

} // namespace

bool statoRigaValido(const QString &stato)
{
    return stato == RigaVendita || stato == RigaOmaggio || stato == RigaScontoMerci;
}

Result<RigaSalvata> salvaRiga(const Database &db, const RigaDaSalvare &riga)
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
    RigaSalvata salvata;
    s.totali = passoTotaliOrdine(salvata.totali, riga.numero);
    auto esito = documents::salva(db, s);
    if (!esito)
        return esito.failure();
    salvata.numero = esito->righe.value(0);
    return salvata;
}

Result<documents::TotaliDocumento> eliminaRiga(const Database &db, const ChiaveOrdine &ordine, int numero)
{
    static const TableDecl testa = tabellaTesta();
    documents::SalvataggioDocumento s;
    s.disposizione = disposizioneOrdini();
    s.dichiarazioneTestata = &testa;
    s.chiave = {ordine.societa, ordine.anno, ordine.numero};
    s.azione = documents::Azione::Modifica;
    s.rimosse = {numero};
    documents::TotaliDocumento totali;
    s.totali = passoTotaliOrdine(totali, std::nullopt);
    auto esito = documents::salva(db, s);
    if (!esito)
        return esito.failure();
    return totali;
}

} // namespace vesk::sales::orders
