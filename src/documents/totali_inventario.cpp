#include "documents/totali_inventario.h"

#include "data/database.h"
#include "documents/disposizione.h"
#include "documents/riepiloghi.h"
#include "documents/salvataggio.h"

namespace vesk::documents {

using namespace vesk::data;

TerminiTotali terminiInventario()
{
    return {.tutteVendite = true, .aliquotaDalCodice = true, .soloImporti = true};
}

TotaliInventario totaliInventario(const TotaliDocumento &righe)
{
    TotaliInventario t;
    t.righe = righe;
    Decimal imponibile, imposta;
    for (int i = 1; i <= RiepilogoIva::slot; ++i) {
        imponibile += righe.iva.imponibile_iva[i];
        imposta += righe.iva.imposta_iva[i];
    }
    t.totimp = imponibile.rounded(2);
    t.totiva = imposta.rounded(2);
    // An inventory carries no stamp duty.
    t.totale = t.totimp + t.totiva;
    return t;
}

TotaliInventario totaliInventario(const QList<Row> &righe, const TabellaAliquote &aliquote)
{
    return totaliInventario(calcolaTotali(righe, aliquote, terminiInventario()));
}

Values campiTotaliInventario(const TotaliInventario &t)
{
    Values v = campiRiepilogo(t.righe.iva, false);
    v += {{QStringLiteral("totimp"), t.totimp}, {QStringLiteral("totiva"), t.totiva},
          {QStringLiteral("totale"), t.totale}};
    return v;
}

namespace {

Result<TotaliInventario> calcola(const Database &db, const Disposizione &d, const ChiaveDocumento &k)
{
    auto aliquote = TabellaAliquote::carica(db);
    if (!aliquote)
        return aliquote.failure();
    auto righe = righeTotali(db, d, k);
    if (!righe)
        return righe.failure();
    return totaliInventario(*righe, *aliquote);
}

} // namespace

Result<TotaliInventario> totaliInventarioSalvato(const Database &db, const Disposizione &d, const ChiaveDocumento &k)
{
    // Inside a caller's transaction the read joins it; alone, the lines
    // and the VAT table are read as one.
    std::optional<Transaction> tx;
    if (!db.inTransaction()) {
        tx.emplace(db, Transaction::Read);
        if (!tx->ok())
            return tx->failure();
    }
    return calcola(db, d, k);
}

Result<TotaliInventario> scriviTotaliInventario(const Database &db, const Disposizione &d, const ChiaveDocumento &k)
{
    auto t = calcola(db, d, k);
    if (!t)
        return t.failure();
    return scriviTotaliInventario(db, d, k, t->righe);
}

Result<TotaliInventario> scriviTotaliInventario(const Database &db, const Disposizione &d, const ChiaveDocumento &k,
                                                const TotaliDocumento &calcolati)
{
    if (!calcolati.avviso.isEmpty())
        return fail(calcolati.avviso);
    const TotaliInventario t = totaliInventario(calcolati);
    if (auto u = db.update(d.testata, campiTotaliInventario(t), {{d.societa, k.societa}, {d.anno, k.anno}, {d.numero, k.numero}});
        !u)
        return u.failure();
    return t;
}

} // namespace vesk::documents
