#include "suppliers/ute05.h"

#include "suppliers/suppliers.h"

namespace vesk {

using namespace vesk::suppliers;

ute05::ute05(QWidget *parent)
    : GestioneAgente(definizioneAgentif(), testiGestioneAgenti(QStringLiteral("ute05a")), AgenteAggiornato, parent)
{
    creaCampi(campiAgente<ute05>(), tabellaAgentif());
    disponiAgente(griglia(), campi());
}

} // namespace vesk
