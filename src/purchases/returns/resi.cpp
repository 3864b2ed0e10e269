#include "purchases/returns/resi.h"

#include "data/database.h"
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

const documents::DichiarazioneDocumento &dichiarazioneResi()
{
    static const documents::DichiarazioneDocumento d = [] {
        documents::DichiarazioneDocumento r;
        r.nome = TipoResi;
        r.disposizione = disposizioneResi();
        r.dichiarazioneTestata = &dichiarazioneReste();
        r.dichiarazioneRighe = &dichiarazioneResmo();
        r.regolaRiga = documents::RegolaTotaleRiga::Fattura;
        r.totali = documents::FamigliaTotali::SoloTotali;
        r.numerazione.fonte = documents::FonteNumero::Numeratore;
        r.numerazione.annoAbilitato = true;
        r.magazzino = items::Documento::Resi;
        return r;
    }();
    return d;
}

sales::editor::RegoleEditor regoleEditorResi()
{
    sales::editor::RegoleEditor r;
    r.tipo = dichiarazioneResi();
    r.testataNuova = {{QStringLiteral("regis"), QString()}};
    r.statoNuovo = {};
    r.campoArchivio = CampoArchivio;
    r.campoBolla.clear();
    r.nonPresente = MsgDocumentoNonPresente;
    r.magazzinoDalTipo = false;
    // The header has no stamp duty nor series code; agent and payment
    // term stay as stored.
    r.condizioniTestata = false;
    return r;
}

} // namespace vesk::purchases::returns
