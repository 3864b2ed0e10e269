#include "sales/delivery/stampante_documenti.h"

#include "admin/accesso.h"
#include "core/contesto.h"
#include "core/messaggi.h"
#include "core/percorsi.h"

#include <QComboBox>

namespace vesk::sales::delivery {

bool elencaStampanti(QComboBox *elenco)
{
    elenco->clear();
    auto master = data::Database::open(percorsi::master());
    if (!master) {
        errore(master.error());
        return false;
    }
    auto righe = stampantiPerNome(*master);
    if (!righe) {
        errore(righe.error());
        return false;
    }
    for (const data::Row &r : *righe)
        elenco->addItem(r.text(QStringLiteral("descrizione")), r.integer(QStringLiteral("codice")));
    // No printer is chosen until the user picks one.
    elenco->setCurrentIndex(-1);
    return true;
}

std::optional<QString> stampanteDocumenti()
{
    auto master = data::Database::open(percorsi::master());
    if (!master) {
        errore(master.error());
        return std::nullopt;
    }
    auto nome = nomeStampante(*master, contesto().stampante_documenti);
    if (!nome) {
        errore(nome.error());
        return std::nullopt;
    }
    return nome->value_or(QString());
}

} // namespace vesk::sales::delivery
