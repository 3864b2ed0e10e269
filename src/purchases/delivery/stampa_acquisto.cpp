#include "purchases/delivery/stampa_acquisto.h"

namespace vesk::purchases::delivery {

Status stampaDocumentoAcquisto(QWidget *finestra, const data::Database &db, const documents::ChiaveDocumento &chiave)
{
    Q_UNUSED(finestra);
    Q_UNUSED(db);
    Q_UNUSED(chiave);
    return fail(QStringLiteral("ATTENZIONE !!! Stampa del documento non disponibile"));
}

} // namespace vesk::purchases::delivery
