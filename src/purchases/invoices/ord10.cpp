#include "purchases/invoices/ord10.h"

#include "core/kit.h"
#include "core/messaggi.h"
#include "documents/elenco_documenti.h"
#include "purchases/invoices/fatture_fornitori.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>

namespace vesk {

using namespace vesk::purchases::invoices;

const QString ord10::MsgFatturaSparita = QString::fromUtf8(
    "ATTENZIONE !!! La fattura scelta non è più in archivio: è stata cancellata da un'altra postazione.");

namespace {

const QString EditorFattureElenco = QStringLiteral("ord11");

const QString MsgScegliOrdineFatture = QStringLiteral("Attenzione!    Devi prima selezionere un Ordine");

// The supplier's own invoice date and number, the supplier, the
// registration's date and number, the amounts, type, year and status.
documents::DefinizioneDocumenti elencoControfatture()
{
    documents::DefinizioneDocumenti d;
    d.disposizione = disposizioneFattureFornitori();
    d.elenco.tabella = d.disposizione.testata;
    d.elenco.colonne = {
        {QStringLiteral("datafa"), QStringLiteral("DataFa"), 1100, Formato::Data},
        {QStringLiteral("numfa"), QStringLiteral("NumFa"), 900, Formato::Intero},
        {QStringLiteral("dscfornitore"), QStringLiteral("Fornitore"), 3000, Formato::Testo},
        {QStringLiteral("dataor"), QStringLiteral("Data"), 1100, Formato::Data},
        {QStringLiteral("numero"), QStringLiteral("Numero"), 800, Formato::Intero},
        {QStringLiteral("totimp"), QStringLiteral("Imponibile"), 1200, Formato::Importo},
        {QStringLiteral("totiva"), QStringLiteral("Iva"), 1100, Formato::Importo},
        {QStringLiteral("totale"), QStringLiteral("Totale"), 1200, Formato::Importo},
        {QStringLiteral("tipodoc"), QStringLiteral("Tipo Doc."), 1300, Formato::Testo},
        {QStringLiteral("anno"), QStringLiteral("Anno"), 600, Formato::Intero},
        {QStringLiteral("fl1ts"), QStringLiteral("Stato"), 500, Formato::Testo},
    };
    d.elenco.ordine = QStringLiteral("numero");
    d.elenco.chiave = QStringLiteral("numero");
    d.elenco.griglia = QStringLiteral("flex1");
    d.elenco.margine = 250;
    d.elenco.sparita = ord10::MsgFatturaSparita;
    // The dialog's type, when one is chosen, narrows the list.
    d.conTipo = true;
    return d;
}

} // namespace

ord10::ord10(QWidget *parent) : documents::FinestraDocumenti(elencoControfatture(), {}, parent)
{
    setWindowTitle(QStringLiteral("Gestione Controffature Fornitori"));
    flex1 = griglia();
    Command4 = kit::pulsante(this, u"Command4", QStringLiteral("Gestione "));
    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Uscita"));
    pulsanti()->addStretch();
    pulsanti()->addWidget(Command4);
    pulsanti()->addWidget(Command3);
    ordineTab({Command4, Command3});
    connect(Command4, &QPushButton::clicked, this, &ord10::gestione);
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
}

bool ord10::carica()
{
    // Without the editor there is nothing to open.
    Command4->setEnabled(registro().registrata(EditorFattureElenco));
    return documents::FinestraDocumenti::carica();
}

// The invoice under the cursor; with none chosen, or on an empty list,
// the message and nothing opens.
void ord10::gestione()
{
    if (!Command4->isEnabled())
        return;
    apriEditore(rigaCorrente(), documents::MsgScegliDocumento);
}

void ord10::rigaConfermata(const data::Row &riga)
{
    if (!Command4->isEnabled())
        return;
    apriEditore(riga, MsgScegliOrdineFatture);
}

// The editor opens on the row's key, the list staying open beneath it; an
// invoice another desktop deleted since the list was read is told, and
// the list read again, instead of being opened as a new one.
void ord10::apriEditore(const std::optional<data::Row> &riga, const QString &rifiuto)
{
    const auto chiave = riga ? documents::documentoDellaRiga(selezione().societa, *riga) : std::nullopt;
    if (!chiave) {
        messaggio(rifiuto, Icona::Nessuna);
        return;
    }
    auto letta = rigaRiletta(*riga);
    if (!letta) {
        errore(letta.error());
        return;
    }
    if (!*letta) {
        messaggio(testoSparita(), Icona::Avviso);
        rileggiSulPosto(QStringLiteral("numero"));
        return;
    }
    // A stored invoice keeps its own type and series.
    registro().mostraCon(EditorFattureElenco, this, AperturaFatturaFornitore{*chiave, QString(), QString(), false});
}

} // namespace vesk
