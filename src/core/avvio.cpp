#include "core/avvio.h"

#include "core/messaggi.h"
#include "core/percorsi.h"
#include "data/guasti.h"

namespace vesk {

bool preparaCartellaDati()
{
    data::impostaRegistroTecnico(percorsi::fileRegistro());
    const Status scrivibile = percorsi::controllaScrittura();
    if (!scrivibile)
        errore(scrivibile.error());
    return scrivibile.ok();
}

} // namespace vesk
