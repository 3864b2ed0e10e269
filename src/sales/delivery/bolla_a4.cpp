#include "sales/delivery/bolla_a4.h"
#include "sales/delivery/corsa_bolle.h"

#include "core/messaggi.h"

namespace vesk::sales::delivery {

QList<int> stampaBolleA4(QWidget *finestra, const data::Database &db, CorsaBolle c,
                         const std::function<void()> &stampata)
{
    auto ditta = leggiDitta(db, c.societa);
    if (!ditta || !ditta->has_value()) {
        messaggio(ditta ? QStringLiteral("ATTENZIONE !!! I dati della società %1 non sono in archivio: nessuna "
                                         "bolla è stata stampata")
                              .arg(c.societa)
                        : ditta.error(),
                  Icona::Errore, Pulsanti::Ok, {}, finestra);
        return {};
    }
    const DittaDocumento &datiDitta = **ditta;
    c.clienteObbligatorio = true;
    return stampaBolle(finestra, db, c,
                       [&](Stampa &s, const BollaStampa &b) { disegnaBollaA4(s, b, datiDitta); }, stampata);
}

} // namespace vesk::sales::delivery
