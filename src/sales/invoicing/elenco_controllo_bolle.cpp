#include "sales/invoicing/elenco_controllo_bolle.h"

#include "core/formato.h"
#include "sales/invoicing/controllo_bolle.h"

namespace vesk::sales::invoicing {

DefinizioneElenco elencoControlloBolle(const int *societa)
{
    DefinizioneElenco d;
    d.tabella = TabellaControlloBolle;
    d.filtro = [societa] { return condizioneControlloBolle(*societa); };
    d.colonne = {{QStringLiteral("anno"), QStringLiteral("Anno"), 600, Formato::Intero},
                 {QStringLiteral("numero"), QStringLiteral("Numero"), 700, Formato::Intero},
                 {QStringLiteral("dataor"), QStringLiteral("Data"), 1200, Formato::Data},
                 {QStringLiteral("cliente"), QStringLiteral("Cliente"), 700, Formato::Intero},
                 {QStringLiteral("dsccliente"), QStringLiteral("Descrizione"), 3000},
                 {QStringLiteral("codsede"), QStringLiteral("Cod. Sede"), 800, Formato::Intero},
                 {QStringLiteral("dscsede"), QStringLiteral("Sede"), 3200},
                 {QStringLiteral("stato"), QStringLiteral("Stato")}};
    d.ordine = QStringLiteral("anno");
    d.poi = {QStringLiteral("numero")};
    d.griglia = QStringLiteral("flex1");
    d.margine = 200;
    return d;
}

} // namespace vesk::sales::invoicing
