#include "suppliers/ute05a.h"

#include "suppliers/suppliers.h"

namespace vesk {

using namespace vesk::suppliers;

ute05a::ute05a(QWidget *parent) : InserimentoAgente(definizioneAgentif(), testiInserimentoAgente(QStringLiteral("ute05")), parent)
{
    using Finestra = ute05a;
    creaCampi(QList<Campo>{{VESK_CASELLA(desutw), u"dscagente", u"Agente"}} + campiAgente<ute05a>(), tabellaAgentif());
    aggiungiCampo(campi().campoDi(desutw)->etichetta, desutw);
    disponiAgente(griglia(), campi());
}

} // namespace vesk
