#include "purchases/returns/fat06.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/messaggi.h"
#include "core/registro.h"
#include "purchases/returns/resi.h"
#include "sales/invoicing/contesto_fatture.h"

namespace vesk {

using namespace vesk::purchases::returns;

namespace {

const QString Selezione = QStringLiteral("fat05");
const QString Editore = QStringLiteral("fat07");
const QString StampaDocumenti = QStringLiteral("prt13");

// The headers of every type of the selection's company and year, narrowed
// by dates, numbers and supplier, in number order.
documents::DefinizioneDocumenti elencoResi()
{
    documents::Disposizione disposizione = disposizioneResi();
    // The list is chosen by supplier, whose code the header keeps in
    // `cliente`: for the selection its party is the purchase side's.
    disposizione.lato = documents::Lato::Acquisto;
    return documents::elencoDocumenti(
        disposizione,
        QList<ColonnaElenco>{{QStringLiteral("dataor"), QStringLiteral("Data"), 1000, Formato::Data},
                             {QStringLiteral("numero"), QStringLiteral("Numero"), 800, Formato::Intero},
                             {QStringLiteral("dsccliente"), QStringLiteral("Fornitore"), 2000, Formato::Testo},
                             {QStringLiteral("dscsede"), QStringLiteral("Sede"), 2500, Formato::Testo}} +
            documents::colonneImportiTipoAnno({1000, 1000, 1000, 1000, 1000}) +
            QList<ColonnaElenco>{{QStringLiteral("codlis"), QStringLiteral("Listino"), 1000, Formato::Testo}});
}

// The printed list: number, date, the party cut to 30 characters and the
// site to 25, the three amounts as they stand, the type.
documents::DefinizioneTotali totaliResi()
{
    documents::CelleDocumento celle;
    celle.riempi = false;
    return {Selezione, QStringLiteral(" ELENCO FATTURE "), QStringLiteral(" Cliente  "), celle};
}

} // namespace

// The caption names the company (its name in 30 characters) and the year
// once loaded.
fat06::fat06(QWidget *parent)
    : documents::ElencoConTotali(elencoResi(),
                                 {.editore = Editore,
                                  .stampa = StampaDocumenti,
                                  .titoloAnnuale = QStringLiteral("Gestione Resi a Fornitori ")},
                                 totaliResi(), parent)
{
}

// The document print offers the chosen number alone.
void fat06::stampaDocumento()
{
    const auto chiave = documentoDi(rigaScelta(), documents::MsgScegliDocumento);
    if (!chiave)
        return;
    registro().mostraCon(StampaDocumenti, this,
                         sales::invoicing::AperturaStampaFatture{chiave->numero, chiave->numero, chiave->anno});
}

// The editor opens on the document's key and finds its type, date and
// party in the stored header; this list stays open beneath it.
void fat06::apriEditore(const std::optional<data::Row> &riga)
{
    const auto chiave = documentoDi(riga, documents::MsgScegliDocumento);
    if (!chiave)
        return;
    const QString tipo = riga->text(QStringLiteral("tipodoc"));
    registro().mostraCon(Editore, this, sales::invoicing::AperturaDocumento{*chiave, tipo});
}

} // namespace vesk
