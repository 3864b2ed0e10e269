#include "purchases/orders/ricalcolo_acquisti.h"

namespace vesk::purchases::orders {

using namespace vesk::data;
using items::Progresso;
using items::Riconteggio;

Status ricalcolo_acquisti(const Database &db, QDate daData, QDate aData, const Progresso &progresso)
{
    for (const QString &tabella : items::tabelleMovimenti(Riconteggio::Acquisti)) {
        auto c = db.hasTable(tabella);
        if (!c)
            return c.failure();
        if (!*c)
            return fail(QStringLiteral("Manca la tabella ") + tabella + QStringLiteral(": ricalcolo non eseguito"));
    }
    // The purchases as the full recount counts them: what the journal says
    // the postings loaded, and the received lines it does not know.
    return items::ricontaContatori(db, Riconteggio::Acquisti, items::movimentiDocumenti(Riconteggio::Acquisti), daData,
                                   aData, progresso);
}

} // namespace vesk::purchases::orders
