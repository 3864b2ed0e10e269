#include "purchases/orders/ord05.h"

#include "core/messaggi.h"
#include "purchases/orders/apertura_ordini.h"
#include "purchases/orders/ordini_fornitori.h"
#include "purchases/orders/prt15.h"

#include <QPushButton>

namespace vesk {

using namespace vesk::purchases::orders;

namespace {

const QString EditorOrdini = QStringLiteral("ord02");

const QString MsgScegliOrdine = QStringLiteral("Attenzione!    Devi prima selezionere un Ordine");

// The order's number, dates, supplier, status and type, then its totals.
documents::DefinizioneDocumenti elencoOrdini()
{
    return documents::elencoDocumenti(
        disposizioneOrdiniFornitori(),
        {{QStringLiteral("numero"), QStringLiteral("Numero"), 800, Formato::Intero},
         {QStringLiteral("dataor"), QStringLiteral("Data Ordine"), 1100, Formato::Data},
         {QStringLiteral("dataco"), QStringLiteral("Data Consegna"), 1100, Formato::Data},
         {QStringLiteral("codfor"), QStringLiteral("Fornitore"), 900, Formato::Intero},
         {QStringLiteral("dscfornitore"), QStringLiteral("Ragione Sociale"), 3000, Formato::Testo},
         {QStringLiteral("fl2ts"), QStringLiteral("Stato"), 500, Formato::Testo},
         {QStringLiteral("tipodoc"), QStringLiteral("Tipo Doc."), 1200, Formato::Testo},
         {QStringLiteral("totimp"), QStringLiteral("Imponibile"), 1200, Formato::Importo},
         {QStringLiteral("totale"), QStringLiteral("Totale"), 1200, Formato::Importo},
         {QStringLiteral("anno"), QStringLiteral("Anno"), 600, Formato::Intero}});
}

} // namespace

ord05::ord05(QWidget *parent)
    : documents::ElencoConPulsanti(elencoOrdini(), {.editore = EditorOrdini, .stampa = prt15::nome, .conStampa = true},
                                   parent)
{
    setWindowTitle(QStringLiteral("Gestione Ordini a Fornitori"));
    pulsantiADestra();
}

void ord05::stampaDocumento()
{
    if (!Command1->isEnabled())
        return;
    const auto d = documentoDi(rigaCorrente(), documents::MsgScegliDocumento);
    if (!d)
        return;
    if (d->numero == 0) {
        messaggio(documents::MsgScegliDocumento, Icona::Nessuna);
        return;
    }
    const int numero = int(d->numero);
    registro().mostra<prt15>(this, AperturaStampaOrdini{numero, numero, d->anno});
}

void ord05::gestione() { apriEditore(rigaCorrente()); }

void ord05::rigaConfermata(const data::Row &riga) { apriEditore(riga); }

// The editor closes back to this list.  A stored order keeps its own type.
void ord05::apriEditore(const std::optional<data::Row> &riga)
{
    if (!Command4->isEnabled())
        return;
    if (const auto d = documentoDi(riga, MsgScegliOrdine))
        registro().mostraCon(EditorOrdini, this, AperturaOrdineFornitore{*d, QString(), QString(), false});
}

} // namespace vesk
