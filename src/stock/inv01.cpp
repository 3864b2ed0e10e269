#include "stock/inv01.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/messaggi.h"
#include "core/registro.h"
#include "stock/comandi_inventari.h"
#include "stock/contesto_inventari.h"

#include <QCloseEvent>

namespace vesk {

using namespace vesk::stock;

const QString inv01::MsgInventarioSparito = QString::fromUtf8(
    "ATTENZIONE !!! L'inventario scelto non è più in archivio: è stato cancellato da un'altra postazione.");

namespace {

const QString SelezioneElenco = QStringLiteral("inv03");
const QString EditoreElenco = QStringLiteral("inv02");
const QString StampaElenco = QStringLiteral("prt14");
const QString TitoloElenco = QStringLiteral("Gestione Inventari");

const QString ImponibileElenco = QStringLiteral("totimp");

// The inventories of the selection's company and year, narrowed by dates
// and numbers, in number order.
documents::DefinizioneDocumenti elencoInventari()
{
    documents::DefinizioneDocumenti d;
    d.disposizione = disposizioneInventari();
    d.elenco.tabella = TabellaInventari;
    d.elenco.colonne = {
        {QStringLiteral("dataor"), QStringLiteral("Data"), 1200, Formato::Data},
        {QStringLiteral("numero"), QStringLiteral("Numero"), 800, Formato::Intero},
        {ImponibileElenco, QStringLiteral("Imponibile"), 1300, Formato::Importo},
        {QStringLiteral("totiva"), QStringLiteral("Iva"), 1300, Formato::Importo},
        {QStringLiteral("totale"), QStringLiteral("Totale"), 1300, Formato::Importo},
        {QStringLiteral("tipodoc"), QStringLiteral("Tipo Doc."), 1300, Formato::Testo},
        {QStringLiteral("anno"), QStringLiteral("Anno"), 700, Formato::Intero},
        {CampoRegistrato, QStringLiteral("Stato"), 600, Formato::Testo},
        // Read for the printed list only.
        {QStringLiteral("dsccliente"), QStringLiteral("Cliente"), 0, Formato::Testo},
        {QStringLiteral("dscsede"), QStringLiteral("Sede"), 0, Formato::Testo},
    };
    d.elenco.ordine = QStringLiteral("numero");
    d.elenco.chiave = QStringLiteral("numero");
    d.elenco.griglia = QStringLiteral("flex1");
    d.elenco.margine = 250;
    d.elenco.sparita = inv01::MsgInventarioSparito;
    d.somme = {ImponibileElenco, QStringLiteral("totiva"), QStringLiteral("totale")};
    return d;
}

// The cells of an inventory in the printed list: its own number and date,
// the customer and site texts its header keeps, the three amounts as
// stored, the type.
QStringList celleStampa(const data::Row &r)
{
    using documents::numeroStampato;
    const auto valore = [&r](const char *campo) { return documents::valoreCella(r, campo); };
    const auto testo = [&r](const char *campo) { return documents::testoCella(r, campo); };
    return {numeroStampato(valore("numero")),
            dataBreve(testo("dataor")),
            testo("dsccliente").leftJustified(30, QLatin1Char(' '), true),
            testo("dscsede").leftJustified(25, QLatin1Char(' '), true),
            numeroStampato(valore("totimp")),
            numeroStampato(valore("totiva")),
            numeroStampato(valore("totale")),
            testo("tipodoc")};
}

documents::DefinizioneTotali totaliInventari()
{
    return {SelezioneElenco, QStringLiteral(" ELENCO INVENTARI "), QStringLiteral(" Cliente  "), celleStampa};
}

} // namespace

inv01::inv01(QWidget *parent) : documents::ElencoConTotali(elencoInventari(), totaliInventari(), parent)
{
    setWindowTitle(TitoloElenco);
}

bool inv01::carica()
{
    // Without the editor or the print there is nothing to open.
    Command4->setEnabled(registro().registrata(EditoreElenco));
    Command1->setEnabled(registro().registrata(StampaElenco));
    if (!documents::ElencoConTotali::carica())
        return false;
    setWindowTitle(titoloSocietaAnno(TitoloElenco, selezione().societa, selezione().anno));
    return true;
}

std::optional<documents::ChiaveDocumento> inv01::scelto(const std::optional<data::Row> &riga)
{
    const auto chiave = riga ? documents::documentoDellaRiga(selezione().societa, *riga) : std::nullopt;
    if (!chiave || chiave->anno == 0) {
        messaggio(MsgScegliInventario, Icona::Nessuna);
        return std::nullopt;
    }
    auto letta = rigaRiletta(*riga);
    if (!letta) {
        errore(letta.error());
        return std::nullopt;
    }
    // Deleted by another desktop since the list was read: told, and the
    // list read again.
    if (!*letta) {
        messaggio(testoSparita(), Icona::Avviso);
        rileggiSulPosto(QStringLiteral("numero"));
        return std::nullopt;
    }
    return chiave;
}

void inv01::stampaDocumento()
{
    if (!Command1->isEnabled())
        return;
    const auto riga = rigaScelta();
    const auto chiave = scelto(riga);
    if (!chiave)
        return;
    const QDate data = QDate::fromString(riga->text(QStringLiteral("dataor")).left(10), Qt::ISODate);
    registro().mostraCon(StampaElenco, this, AperturaStampaInventario{*chiave, data});
}

void inv01::gestione()
{
    if (!Command4->isEnabled())
        return;
    if (const auto chiave = scelto(rigaScelta()))
        registro().mostraCon(EditoreElenco, this, AperturaInventario{*chiave});
}

void inv01::rigaConfermata(const data::Row &riga)
{
    if (!Command4->isEnabled())
        return;
    if (const auto chiave = scelto(riga))
        registro().mostraCon(EditoreElenco, this, AperturaInventario{*chiave});
}

void inv01::invio() { gestione(); }

void inv01::closeEvent(QCloseEvent *ev)
{
    documents::ElencoConTotali::closeEvent(ev);
    // Every close goes back to the selection dialog.
    if (ev->isAccepted() && !registro().chiudeTutte() && registro().registrata(SelezioneElenco) &&
        !registro().aperta(SelezioneElenco))
        registro().mostra(SelezioneElenco);
}

} // namespace vesk
