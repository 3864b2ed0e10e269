#include "purchases/orders/casella_fornitore.h"

#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "documents/selezione.h"
#include "purchases/orders/ordine_fornitore.h"
#include "suppliers/scheda_fornitore.h"

#include <QLineEdit>
#include <cmath>

namespace vesk::purchases::orders {

std::optional<qint64> fornitoreDigitato(QWidget *finestra, const data::Database &db, QLineEdit *codforw, bool daNome)
{
    const QString testo = codforw->text().trimmed();
    qint64 codice = 0;
    if (!testo.isEmpty()) {
        const auto n = leggiNumero(testo, IntervalloIntero32);
        if (!n || *n < 0 || *n != std::floor(*n)) {
            kit::rifiuta(finestra, documents::MsgCodiceFornitoreErrato, codforw);
            return std::nullopt;
        }
        codice = qint64(*n);
    }
    if (codice == 0) {
        // No code: on to the name, to look the supplier up by it (F3).
        if (!daNome)
            return 0;
        kit::rifiuta(finestra, MsgSelezionaFornitore, codforw);
        return std::nullopt;
    }
    auto letto = suppliers::leggiFornitore(db, codice);
    if (!letto) {
        errore(letto.error());
        return std::nullopt;
    }
    if (!letto->has_value()) {
        kit::rifiuta(finestra, MsgFornitoreInesistente, codforw);
        return std::nullopt;
    }
    return codice;
}

} // namespace vesk::purchases::orders
