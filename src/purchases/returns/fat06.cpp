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

const QString CampoImponibile = QStringLiteral("totimp");

// The headers of every type of the selection's company and year, narrowed
// by dates, numbers and supplier, in number order.
documents::DefinizioneDocumenti elencoResi()
{
    documents::DefinizioneDocumenti d;
    d.disposizione = disposizioneResi();
    // The list is chosen by supplier, whose code the header keeps in
    // `cliente`: for the selection its party is the purchase side's.
    d.disposizione.lato = documents::Lato::Acquisto;
    d.elenco.tabella = TabellaResi;
    d.elenco.colonne = {
        {QStringLiteral("dataor"), QStringLiteral("Data"), 1000, Formato::Data},
        {QStringLiteral("numero"), QStringLiteral("Numero"), 800, Formato::Intero},
        {QStringLiteral("dsccliente"), QStringLiteral("Fornitore"), 2000, Formato::Testo},
        {QStringLiteral("dscsede"), QStringLiteral("Sede"), 2500, Formato::Testo},
        {CampoImponibile, QStringLiteral("Imponibile"), 1000, Formato::Importo},
        {QStringLiteral("totiva"), QStringLiteral("Iva"), 1000, Formato::Importo},
        {QStringLiteral("totale"), QStringLiteral("Totale"), 1000, Formato::Importo},
        {QStringLiteral("tipodoc"), QStringLiteral("Tipo Doc."), 1000, Formato::Testo},
        {QStringLiteral("anno"), QStringLiteral("Anno"), 1000, Formato::Intero},
        {QStringLiteral("codlis"), QStringLiteral("Listino"), 1000, Formato::Testo},
    };
    d.elenco.ordine = QStringLiteral("numero");
    d.elenco.chiave = QStringLiteral("numero");
    d.elenco.griglia = QStringLiteral("flex1");
    d.elenco.margine = 250;
    d.somme = {CampoImponibile, QStringLiteral("totiva"), QStringLiteral("totale")};
    return d;
}

// The cells of a document in the printed list: number, date, the party cut
// to 30 characters and the site to 25, the three amounts as they stand, the
// type.
QStringList celleStampa(const data::Row &r)
{
    using documents::numeroStampato;
    const auto valore = [&r](const char *campo) { return documents::valoreCella(r, campo); };
    const auto testo = [&r](const char *campo) { return documents::testoCella(r, campo); };
    return {numeroStampato(valore("numero")),
            dataBreve(testo("dataor")),
            testo("dsccliente").left(30),
            testo("dscsede").left(25),
            numeroStampato(valore("totimp")),
            numeroStampato(valore("totiva")),
            numeroStampato(valore("totale")),
            testo("tipodoc")};
}

documents::DefinizioneTotali totaliResi()
{
    return {Selezione, QStringLiteral(" ELENCO FATTURE "), QStringLiteral(" Cliente  "), celleStampa};
}

} // namespace

fat06::fat06(QWidget *parent) : documents::ElencoConTotali(elencoResi(), totaliResi(), parent)
{
    setWindowTitle(QStringLiteral("Gestione Resi a Fornitori "));
}

// The caption names the company (its name in 30 characters) and the year.
bool fat06::carica()
{
    // Without the editor or the print there is nothing to open.
    Command4->setEnabled(registro().registrata(Editore));
    Command1->setEnabled(registro().registrata(StampaDocumenti));
    if (!documents::ElencoConTotali::carica())
        return false;
    setWindowTitle(titoloSocietaAnno(QStringLiteral("Gestione Resi a Fornitori "), selezione().societa,
                                     selezione().anno));
    return true;
}

std::optional<documents::ChiaveDocumento> fat06::scelto(const std::optional<data::Row> &riga)
{
    const auto chiave = riga ? documents::documentoDellaRiga(selezione().societa, *riga) : std::nullopt;
    if (!chiave) {
        messaggio(documents::MsgScegliDocumento, Icona::Nessuna);
        return std::nullopt;
    }
    return chiave;
}

// The document print offers the chosen number alone.
void fat06::stampaDocumento()
{
    const auto chiave = scelto(rigaScelta());
    if (!chiave)
        return;
    registro().mostraCon(StampaDocumenti, this,
                         sales::invoicing::AperturaStampaFatture{chiave->numero, chiave->numero, chiave->anno});
}

void fat06::gestione() { apriEditore(rigaScelta()); }

void fat06::rigaConfermata(const data::Row &riga) { apriEditore(riga); }

void fat06::invio() { apriEditore(rigaScelta()); }

// The editor opens on the document's key and finds its type, date and
// party in the stored header; this list stays open beneath it.
void fat06::apriEditore(const std::optional<data::Row> &riga)
{
    const auto chiave = scelto(riga);
    if (!chiave)
        return;
    const QString tipo = riga->text(QStringLiteral("tipodoc"));
    registro().mostraCon(Editore, this, sales::invoicing::AperturaDocumento{*chiave, tipo});
}

} // namespace vesk
