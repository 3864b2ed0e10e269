#include "stock/inv01.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/messaggi.h"
#include "core/registro.h"
#include "stock/comandi_inventari.h"
#include "stock/contesto_inventari.h"

#include <QCloseEvent>
#include <QPushButton>

namespace vesk {

using namespace vesk::stock;

const QString inv01::MsgInventarioSparito = QString::fromUtf8(
    "ATTENZIONE !!! L'inventario scelto non è più in archivio: è stato cancellato da un'altra postazione.");

namespace {

const QString SelezioneElenco = QStringLiteral("inv03");
const QString EditoreElenco = QStringLiteral("inv02");
const QString StampaElenco = QStringLiteral("prt14");

// The inventories of the selection's company and year, narrowed by dates
// and numbers, in number order.
documents::DefinizioneDocumenti elencoInventari()
{
    documents::DefinizioneDocumenti d = documents::elencoDocumenti(
        disposizioneInventari(),
        QList<ColonnaElenco>{{QStringLiteral("dataor"), QStringLiteral("Data"), 1200, Formato::Data},
                             {QStringLiteral("numero"), QStringLiteral("Numero"), 800, Formato::Intero}} +
            documents::colonneImportiTipoAnno({1300, 1300, 1300, 1300, 700}) +
            QList<ColonnaElenco>{{CampoRegistrato, QStringLiteral("Stato"), 600, Formato::Testo},
                                 // Read for the printed list only.
                                 {QStringLiteral("dsccliente"), QStringLiteral("Cliente"), 0, Formato::Testo},
                                 {QStringLiteral("dscsede"), QStringLiteral("Sede"), 0, Formato::Testo}});
    d.elenco.sparita = inv01::MsgInventarioSparito;
    return d;
}

// The printed list: the inventory's own number and date, the customer and
// site texts its header keeps, the three amounts as stored, the type.
documents::DefinizioneTotali totaliInventari()
{
    return {SelezioneElenco, QStringLiteral(" ELENCO INVENTARI "), QStringLiteral(" Cliente  "), {}};
}

} // namespace

inv01::inv01(QWidget *parent)
    : documents::ElencoConTotali(
          elencoInventari(), {.editore = EditoreElenco, .stampa = StampaElenco, .titoloAnnuale = QStringLiteral("Gestione Inventari")},
          totaliInventari(), parent)
{
}

// The chosen inventory, still on file, in the print window with its date.
void inv01::stampaDocumento()
{
    if (!Command1->isEnabled())
        return;
    const auto riga = rigaScelta();
    const auto chiave = documentoInArchivio(riga, MsgScegliInventario);
    if (!chiave)
        return;
    const QDate data = QDate::fromString(riga->text(QStringLiteral("dataor")).left(10), Qt::ISODate);
    registro().mostraCon(StampaElenco, this, AperturaStampaInventario{*chiave, data});
}

void inv01::apriEditore(const std::optional<data::Row> &riga)
{
    if (!Command4->isEnabled())
        return;
    if (const auto chiave = documentoInArchivio(riga, MsgScegliInventario))
        registro().mostraCon(EditoreElenco, this, AperturaInventario{*chiave});
}

void inv01::closeEvent(QCloseEvent *ev)
{
    documents::ElencoConTotali::closeEvent(ev);
    // Every close goes back to the selection dialog.
    if (ev->isAccepted() && !registro().chiudeTutte() && registro().registrata(SelezioneElenco) &&
        !registro().aperta(SelezioneElenco))
        registro().mostra(SelezioneElenco);
}

} // namespace vesk
