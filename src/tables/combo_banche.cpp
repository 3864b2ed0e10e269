#include "tables/combo_banche.h"

#include "tables/definizioni.h"

#include <QComboBox>

namespace vesk::tables {

Status riempiBanche(QComboBox *combo)
{
    combo->clear();
    auto banche = ArchivioTabella::apri(definizioneBanche());
    if (!banche)
        return banche.failure();
    auto elenco = banche->elenco();
    if (!elenco)
        return elenco.failure();
    for (const VoceTabella &v : std::as_const(*elenco))
        combo->addItem(v.descrizione, v.codice);
    combo->setCurrentIndex(-1);
    return {};
}

int indiceBanca(const QComboBox *combo, qint64 codice) { return combo->findData(codice); }

} // namespace vesk::tables
