#include "purchases/orders/ord05.h"

#include "core/kit.h"
#include "core/messaggi.h"
#include "documents/elenco_documenti.h"
#include "purchases/orders/apertura_ordini.h"
#include "purchases/orders/ordini_fornitori.h"
#include "purchases/orders/prt15.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>

namespace vesk {

using namespace vesk::purchases::orders;

namespace {

const QString EditorOrdini = QStringLiteral("ord02");

const QString MsgScegliOrdine = QStringLiteral("Attenzione!    Devi prima selezionere un Ordine");

// The order's number, dates, supplier, status and type, then its totals.
documents::DefinizioneDocumenti elencoOrdini()
{
    documents::DefinizioneDocumenti d;
    d.disposizione = disposizioneOrdiniFornitori();
    d.elenco.tabella = d.disposizione.testata;
    d.elenco.colonne = {
        {QStringLiteral("numero"), QStringLiteral("Numero"), 800, Formato::Intero},
        {QStringLiteral("dataor"), QStringLiteral("Data Ordine"), 1100, Formato::Data},
        {QStringLiteral("dataco"), QStringLiteral("Data Consegna"), 1100, Formato::Data},
        {QStringLiteral("codfor"), QStringLiteral("Fornitore"), 900, Formato::Intero},
        {QStringLiteral("dscfornitore"), QStringLiteral("Ragione Sociale"), 3000, Formato::Testo},
        {QStringLiteral("fl2ts"), QStringLiteral("Stato"), 500, Formato::Testo},
        {QStringLiteral("tipodoc"), QStringLiteral("Tipo Doc."), 1200, Formato::Testo},
        {QStringLiteral("totimp"), QStringLiteral("Imponibile"), 1200, Formato::Importo},
        {QStringLiteral("totale"), QStringLiteral("Totale"), 1200, Formato::Importo},
        {QStringLiteral("anno"), QStringLiteral("Anno"), 600, Formato::Intero},
    };
    d.elenco.ordine = QStringLiteral("numero");
    d.elenco.chiave = QStringLiteral("numero");
    d.elenco.griglia = QStringLiteral("flex1");
    d.elenco.margine = 250;
    return d;
}

} // namespace

ord05::ord05(QWidget *parent) : documents::FinestraDocumenti(elencoOrdini(), {}, parent)
{
    setWindowTitle(QStringLiteral("Gestione Ordini a Fornitori"));
    flex1 = griglia();
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Stampa"));
    Command4 = kit::pulsante(this, u"Command4", QStringLiteral("Gestione "));
    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Uscita"));
    pulsanti()->addStretch();
    pulsanti()->addWidget(Command1);
    pulsanti()->addWidget(Command4);
    pulsanti()->addWidget(Command3);
    ordineTab({Command1, Command4, Command3});
    connect(Command1, &QPushButton::clicked, this, &ord05::stampa);
    connect(Command4, &QPushButton::clicked, this, &ord05::gestione);
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
}

bool ord05::carica()
{
    // Without the editor or the print window there is nothing to open.
    Command4->setEnabled(registro().registrata(EditorOrdini));
    Command1->setEnabled(registro().registrata(prt15::nome));
    return documents::FinestraDocumenti::carica();
}

void ord05::stampa()
{
    if (!Command1->isEnabled())
        return;
    const auto d = documentoScelto();
    if (!d || d->numero == 0) {
        messaggio(documents::MsgScegliDocumento, Icona::Nessuna);
        return;
    }
    const int numero = int(d->numero);
    registro().mostra<prt15>(this, AperturaStampaOrdini{numero, numero, d->anno});
}

void ord05::gestione() { apriEditore(nullptr); }

void ord05::rigaConfermata(const data::Row &riga) { apriEditore(&riga); }

// The editor closes back to this list.
void ord05::apriEditore(const data::Row *riga)
{
    if (!Command4->isEnabled())
        return;
    const auto d = riga ? documents::documentoDellaRiga(selezione().societa, *riga) : documentoScelto();
    if (!d) {
        messaggio(MsgScegliOrdine, Icona::Nessuna);
        return;
    }
    // A stored order keeps its own type.
    registro().mostraCon(EditorOrdini, this, AperturaOrdineFornitore{*d, QString(), QString(), false});
}

} // namespace vesk
