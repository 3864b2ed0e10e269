#include "customers/contropartita.h"

#include "admin/pconti.h"
#include "admin/sottoconti.h"
#include "core/contesto.h"
#include "core/elenco.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tabella_gestita.h"
#include "customers/scheda_cliente.h"
#include "suppliers/scheda_fornitore.h"

#include <QLineEdit>

namespace vesk::customers {

bool esitoSottocontoCliente(int esito, const QString &occupato)
{
    switch (sottoconti::Esito(esito)) {
    case sottoconti::Esito::MancaGruppo:
        messaggio(MancaGruppoClienti, Icona::Informazione);
        return false;
    case sottoconti::Esito::MancaConto:
        messaggio(MancaContoClienti, Icona::Informazione);
        return false;
    case sottoconti::Esito::Occupato:
        messaggio(occupato, Icona::Avviso);
        return false;
    case sottoconti::Esito::Registrato:
        break;
    }
    return true;
}

} // namespace vesk::customers
