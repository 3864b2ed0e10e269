#include "purchases/orders/ordini_fornitori.h"

#include "data/database.h"
#include "documents/salvataggio.h"

namespace vesk::purchases::orders {

using namespace vesk::data;

documents::Disposizione disposizioneOrdiniFornitori()
{
    documents::Disposizione d =
        documents::disposizione(QStringLiteral("testao"), QStringLiteral("ordini"), documents::Lato::Acquisto);
    d.stato = QStringLiteral("fl2ts");
    return d;
}

const documents::DichiarazioneDocumento &regoleOrdiniFornitori()
{
    static const documents::DichiarazioneDocumento d = [] {
        documents::DichiarazioneDocumento r;
        r.nome = QStringLiteral("ordini fornitori");
        r.disposizione = disposizioneOrdiniFornitori();
        r.totali = documents::FamigliaTotali::Righe;
        // The number comes from the opener (the series' last plus one); a
        // number above the series' last raises it, one below leaves it.
        r.numerazione.fonte = documents::FonteNumero::Dato;
        r.tabellaStati = r.disposizione.testata;
        return r;
    }();
    return d;
}

namespace {

QString campoTesto(const Row &r, const QString &campo)
{
    return !r.has(campo) || r.isNull(campo) ? QString() : r.text(campo);
}

Decimal campoImporto(const Row &r, const QString &campo)
{
    return !r.has(campo) || r.isNull(campo) ? Decimal() : decimalValue(r.value(campo));
}

} // namespace

Result<documents::TotaliAcquisto> valoreOrdineFornitore(const QList<Row> &righe, bool consegnato)
{
    const QString bns = QStringLiteral("bns"), totrig = QStringLiteral("totrig"), iva = QStringLiteral("iva"),
                  bflag2 = QStringLiteral("bflag2");
    const QString quantita = consegnato ? QStringLiteral("quanci") : QStringLiteral("quantita");
    // The lines as the totals read them, the amount of each being what it
    // values.
    static const auto nomi =
        std::make_shared<const QStringList>(QStringList{bns, totrig, iva, bflag2, QStringLiteral("q")});
    QList<Row> valutate;
    valutate.reserve(righe.size());
    for (const Row &r : righe) {
        const Decimal q = campoImporto(r, quantita);
        const Decimal importo = consegnato ? moltiplica(campoImporto(r, QStringLiteral("costof")), q, 2)
                                           : campoImporto(r, totrig);
        valutate.append(Row(nomi, {r.value(bns), QVariant::fromValue(importo), campoTesto(r, iva),
                                   campoTesto(r, bflag2), QVariant::fromValue(q)}));
    }
    documents::VarianteAcquisto v;
    v.campoQuantita = QStringLiteral("q");
    v.saltaSenzaQuantita = consegnato;
    return documents::calcolaTotaliAcquisto(valutate, v, {});
}

Status scriviTotaliOrdineFornitore(const Database &db, const documents::ChiaveDocumento &k)
{
    auto testata = db.first(QStringLiteral("SELECT fl2ts FROM testao WHERE codutente = ? AND anno = ? AND numero = ?"),
                            {k.societa, k.anno, k.numero});
    if (!testata)
        return testata.failure();
    if (!testata->has_value())
        return {};
    const bool consegnato = rtrim(campoTesto(**testata, QStringLiteral("fl2ts"))) != StatoOrdine;
    auto righe = db.query(QStringLiteral("SELECT bns, totrig, iva, bflag2, quantita, quanci, costof FROM ordini "
                                         "WHERE codutente = ? AND bannoc = ? AND bnumer = ? ORDER BY bns"),
                          {k.societa, k.anno, k.numero});
    if (!righe)
        return righe.failure();
    const auto valore = valoreOrdineFornitore(*righe, consegnato);
    const auto campo = [&valore](Decimal documents::TotaliAcquisto::*d) {
        return valore ? QVariant::fromValue((*valore).*d) : QVariant();
    };
    auto u = db.update(QStringLiteral("testao"),
                       {{QStringLiteral("totimp"), campo(&documents::TotaliAcquisto::totimp)},
                        {QStringLiteral("totiva"), campo(&documents::TotaliAcquisto::totiva)},
                        {QStringLiteral("totale"), campo(&documents::TotaliAcquisto::totale)}},
                       {{QStringLiteral("codutente"), k.societa}, {QStringLiteral("anno"), k.anno},
                        {QStringLiteral("numero"), k.numero}});
    if (!u)
        return u.failure();
    return {};
}

} // namespace vesk::purchases::orders
