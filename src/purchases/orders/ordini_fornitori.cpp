#include "purchases/orders/ordini_fornitori.h"

namespace vesk::purchases::orders {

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

} // namespace vesk::purchases::orders
