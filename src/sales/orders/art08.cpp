#include "sales/orders/art08.h"

#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "customers/contesto_clienti.h"
#include "items/contesto_articoli.h"
#include "items/items.h"
#include "sales/orders/ordine_in_gestione.h"
#include "sales/orders/vendite_rapide.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;
using namespace vesk::sales::orders;

namespace {

// The barcodes with their item, model, size and stock; only the quantity
// to sell is typed, and each typed quantity is kept at once.
ImpostazioneGriglia grigliaBarcode()
{
    ImpostazioneGriglia g;
    g.titolo = QStringLiteral("Immissione Vendita");
    g.tabella = items::tabellaCodean();
    g.mostra({{QStringLiteral("codare"), QStringLiteral("Codice")},
              {QStringLiteral("qtaord"), QStringLiteral("Qta Ord")},
              {QStringLiteral("desart"), QStringLiteral("Descrizione")},
              {QStringLiteral("colare"), QStringLiteral("Modello")},
              {QStringLiteral("tagliare"), QStringLiteral("Taglia")},
              {QStringLiteral("egia"), QStringLiteral("Giac")},
              {QStringLiteral("eanare"), QStringLiteral("CodiceEan")},
              {QStringLiteral("desfor"), QStringLiteral("Fornitore")},
              {QStringLiteral("codlis"), QStringLiteral("Listino")}});
    g.larghezze = {1800, 700, 4300, 900, 600, 500, 1600};
    g.nascoste = {art08::Fornitore, art08::Listino};
    g.solaLettura = {art08::Codice, art08::Descrizione, art08::Modello, art08::Taglia,
                     art08::Giac,   art08::CodiceEan,   art08::Fornitore, art08::Listino};
    g.aggiunta = false;
    g.eliminazione = false;
    g.scriviOgniCella = true;
    g.regole[QStringLiteral("qtaord")].lettura = vuotoComeZero(*g.tabella.column(QStringLiteral("qtaord")));
    g.scrivi = [](const Database &db, RigaDaScrivere &riga) -> Status {
        for (const auto &[campo, valore] : riga.valori)
            if (campo == QStringLiteral("qtaord"))
                return scriviQuantitaBarcode(db, riga.rowid, valore);
        return {};
    };
    const RicercaGriglia tutti = barcodeTutti();
    g.filtro = tutti.filtro;
    g.ordine = tutti.ordine;
    return g;
}

} // namespace

art08::art08(QWidget *parent) : GrigliaTabella(grigliaBarcode(), parent)
{
    ricw = kit::casella(this, u"ricw", 35);
    Codfow = kit::casella(this, u"Codfow", 15);
    deslisw = kit::casellaGrigia(this, u"deslisw");
    Cmdesc = kit::pulsante(this, u"Cmdesc", QStringLiteral("Confermi"), QStringLiteral("Scrive le righe nell'ordine"));
    // One exit is enough beside "Confermi".
    Command2->hide();

    auto *ricerche = new QGridLayout;
    ricerche->addWidget(kit::didascalia(this, QStringLiteral("Ricerca  alfabetica")), 0, 0);
    ricerche->addWidget(ricw, 0, 1);
    ricerche->addWidget(kit::didascalia(this, QStringLiteral("Codice Art.")), 0, 2);
    ricerche->addWidget(Codfow, 0, 3);
    ricerche->addWidget(kit::didascalia(this, QStringLiteral("  Listino  Articoli")), 1, 0);
    ricerche->addWidget(deslisw, 1, 1, 1, 3);
    corpo()->insertLayout(1, ricerche);
    pulsanti()->insertWidget(0, Cmdesc);
    ordineTab({ricw, Codfow});

    for (QLineEdit *c : {ricw, Codfow})
        c->installEventFilter(this);
    connect(ricw, &QLineEdit::textEdited, this, [this](const QString &testo) {
        evidenzia(ricw);
        cerca(barcodePerDescrizione(testo, listino_));
    });
    connect(Codfow, &QLineEdit::textEdited, this, [this](const QString &testo) {
        evidenzia(Codfow);
        cerca(barcodePerCodice(testo));
    });
    connect(Cmdesc, &QPushButton::clicked, this, &art08::conferma);
}

bool art08::apri(const OrdineInGestione &ordine)
{
    ordine_ = ordine;
    return true;
}

bool art08::carica()
{
    Database db;
    if (!apriArchivioSocieta(db))
        return false;
    // The order's own list, never one another window chose since.
    const auto ordine = ordineInGestione(db, ordine_);
    if (!ordine)
        return false;
    listino_ = ordine->listino;
    ricw->setText(ordine_ ? ordine_->ricerca.trimmed() : QString());
    Codfow->clear();
    if (!GrigliaTabella::carica())
        return false;
    auto descrizione = descrizioneListino(database(), listino_);
    deslisw->setText(descrizione ? *descrizione : QString());
    return true;
}

void art08::cerca(const RicercaGriglia &ricerca)
{
    salvaRiga(rigaCorrente());
    impostazione().filtro = ricerca.filtro;
    impostazione().parametri = ricerca.parametri;
    impostazione().ordine = ricerca.ordine;
    aggiorna();
}

void art08::evidenzia(QLineEdit *casella)
{
    for (QLineEdit *c : {ricw, Codfow})
        if (c != casella)
            coloreNormale(c);
    coloraGiallo(casella);
}

void art08::conferma()
{
    // A quantity still in its editor goes with the others.
    if (!salvaRiga(rigaCorrente()))
        return;
    const auto ordine = ordineInGestione(database(), ordine_);
    if (!ordine)
        return;
    // The discount of the order's own customer, never one another window
    // left in the working context.
    auto scritte = confermaVenditaBarcode(database(), {ordine->chiave, ordine->scontoCliente});
    if (!scritte) {
        errore(scritte.error());
        return;
    }
    close();
}

bool art08::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == ricw || obj == Codfow) {
        auto *casella = static_cast<QLineEdit *>(obj);
        if (ev->type() == QEvent::FocusIn) {
            evidenzia(casella);
        } else if (ev->type() == QEvent::KeyPress && eInvio(ev)) {
            if (casella == ricw)
                Codfow->setFocus();
            else
                DBGrid1->setFocus();
            return true;
        }
    }
    return GrigliaTabella::eventFilter(obj, ev);
}

void art08::closeEvent(QCloseEvent *ev)
{
    GrigliaTabella::closeEvent(ev);
    // Back to the editor that opened the window.
    if (!registro().chiudeTutte())
        registro().tornaAChiHaAperto(nome);
}

} // namespace vesk
