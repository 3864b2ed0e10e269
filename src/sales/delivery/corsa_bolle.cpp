#include "sales/delivery/corsa_bolle.h"

#include "core/contesto.h"
#include "core/messaggi.h"
#include "core/stampanti.h"
#include "documents/finestra_stampa.h"

namespace vesk::sales::delivery {

QList<int> stampaBolle(QWidget *finestra, const data::Database &db, const CorsaBolle &c,
                       const std::function<void(Stampa &, const BollaStampa &)> &disegna,
                       const std::function<void()> &stampata)
{
    const int copie = std::max(c.copie, 1);
    EsitoIntervallo esito = stampaIntervallo(c.dal, c.al, [&](int numero) -> EsitoNumero {
        auto bolla = leggiBollaStampa(db, c.societa, c.anno, numero, c.disposizione);
        if (!bolla)
            return bolla.failure();
        if (!bolla->has_value())
            return std::optional<QString>(motivoNonInArchivio());
        const BollaStampa &b = **bolla;
        if (c.clienteObbligatorio && !b.anagrafica)
            return std::optional<QString>(b.fornitore ? motivoFornitoreMancante(b.cliente)
                                                      : motivoClienteMancante(b.cliente));
        auto lavoro = apriStampante(c.stampante,
                                    LavoroStampa{QStringLiteral("Bolla %1/%2").arg(numero).arg(c.anno), copie});
        if (!lavoro)
            return lavoro.failure();
        disegna(**lavoro, b);
        if (auto fine = (*lavoro)->fine(); !fine)
            return fine.failure();
        if (stampata)
            stampata();
        return std::optional<QString>();
    });
    documents::avvisaEsito(finestra, QStringLiteral("Bolle"), esito);
    return esito.stampati;
}

QList<int> stampaBolleDallaFinestra(QWidget *finestra, CorsaStampaBolle corsa, CorsaBolle c,
                                    const std::function<void()> &stampata)
{
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return {};
    }
    const auto stampante = documents::stampanteDocumenti();
    if (!stampante)
        return {};
    c.stampante = *stampante;
    return corsa(finestra, *db, std::move(c), stampata);
}

} // namespace vesk::sales::delivery
