#include "purchases/returns/resi.h"

#include "data/database.h"
#include "documents/totali.h"
#include "sales/delivery/delivery.h"

namespace vesk::purchases::returns {

using namespace vesk::data;

documents::Disposizione disposizioneResi()
{
    documents::Disposizione d = documents::disposizione(TabellaResi, TabellaRigheResi);
    // Returns have no states.
    d.stato.clear();
    // The header keeps its three totals only.
    d.slotOmaggi = false;
    return d;
}

const TableDecl &dichiarazioneReste()
{
    static const TableDecl t = sales::delivery::tabellaReste();
    return t;
}

const TableDecl &dichiarazioneResmo()
{
    static const TableDecl t = sales::delivery::tabellaResmo();
    return t;
}

documents::PassoDocumento passoTotaliResi()
{
    return [](const Database &db, const documents::ChiaveDocumento &k) -> Status {
        const documents::Disposizione d = disposizioneResi();
        auto r = documents::ricalcolaFattura(db, d, k, documents::TerminiFattura{});
        if (!r)
            return r.failure();
        const Values totali{{QStringLiteral("totimp"), QVariant(r->totali.totimp)},
                            {QStringLiteral("totiva"), QVariant(r->totali.totiva)},
                            {QStringLiteral("totale"), QVariant(r->totali.totale)}};
        if (auto u = db.update(d.testata, totali, Values{{d.societa, k.societa}, {d.anno, k.anno}, {d.numero, k.numero}});
            !u)
            return u.failure();
        return {};
    };
}

sales::editor::RegoleEditor regoleEditorResi()
{
    sales::editor::RegoleEditor r;
    r.disposizione = disposizioneResi();
    r.dichiarazioneTestata = &dichiarazioneReste();
    r.dichiarazioneRighe = &dichiarazioneResmo();
    r.numerazione = {};
    r.numerazione.fonte = documents::FonteNumero::Numeratore;
    r.numerazione.annoAbilitato = true;
    r.totali = passoTotaliResi();
    r.testataNuova = {{QStringLiteral("regis"), QString()}};
    r.statoNuovo = {};
    r.campoArchivio = CampoArchivio;
    r.campoBolla.clear();
    r.nonPresente = MsgDocumentoNonPresente;
    r.magazzino = items::Documento::Resi;
    r.magazzinoDalTipo = false;
    // The header has no stamp duty nor series code; agent and payment
    // term stay as stored.
    r.condizioniTestata = false;
    return r;
}

} // namespace vesk::purchases::returns
