#include "items/elenco_giacenze.h"

#include "core/contesto.h"
#include "core/messaggi.h"

namespace vesk::items {

std::optional<CondizioneGiacenze> condizioneMostrata(const FinestraElenco &elenco)
{
    auto condizione = elenco.condizioneMostrata();
    if (!condizione) {
        errore(condizione.error());
        return std::nullopt;
    }
    return *condizione;
}

std::optional<TotaliGiacenze> totaliMostrati(const FinestraElenco &elenco)
{
    if (elenco.modello()->rowCount() == 0)
        return std::nullopt;
    const auto condizione = condizioneMostrata(elenco);
    if (!condizione)
        return std::nullopt;
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return std::nullopt;
    }
    auto totali = totaliGiacenze(*db, *condizione);
    if (!totali) {
        errore(totali.error());
        return std::nullopt;
    }
    return *totali;
}

} // namespace vesk::items
