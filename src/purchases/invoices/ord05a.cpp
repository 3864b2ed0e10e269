#include "purchases/invoices/ord05a.h"

#include "core/contesto.h"
#include "core/griglia_righe.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "documents/aperture_editori.h"
#include "purchases/invoices/fattura_fornitore.h"
#include "purchases/invoices/fatture_fornitori.h"
#include "purchases/invoices/importa_bolle.h"
#include "purchases/orders/orders.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::purchases::invoices;

namespace {

QString o5(const char *t) { return QString::fromUtf8(t); }

// The notes waiting for an invoice: the mark, the supplier's note number
// and date, the supplier, the order's number and date, type, year and
// company; read-only, a click on a row toggles its stored mark.
ImpostazioneGriglia grigliaBolle()
{
    ImpostazioneGriglia g;
    g.tabella = purchases::orders::tabellaTestao();
    g.mostra({{o5("selezione"), o5("Sel")},
              {o5("numbol"), o5("Num.Bolla")},
              {o5("datbol"), o5("Data Bolla")},
              {o5("dscfornitore"), o5("Fornitore")},
              {o5("numero"), o5("Num.Ordine")},
              {o5("dataor"), o5("Data Ordine")},
              {o5("tipodoc"), o5("Tipo Doc.")},
              {o5("anno"), o5("Anno")},
              {o5("codutente"), o5("Società")}});
    g.ordine = o5("datbol, numbol, anno, numero");
    g.larghezze = {400, 700, 1000, 2000, 1000};
    for (int i = 0; i < g.campi.size(); ++i)
        g.solaLettura.append(i);
    g.aggiunta = false;
    g.eliminazione = false;
    g.righeIntere = true;
    return g;
}

} // namespace

ord05a::ord05a(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(o5("Importa Bolle Fornitori"));
    flex1 = new GrigliaRighe(grigliaBolle(), this, u"flex1");
    flex1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flex1->impostazione().invio = [this](int riga) { segna(riga); };
    connect(flex1, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) { segna(i.row()); });
    Command1 = kit::pulsante(this, u"Command1", QString(), o5("Importa bolle fornitori"), QStyle::SP_DialogApplyButton);
    Command3 = kit::pulsante(this, u"Command3", QString(), o5("Uscita Programma"), QStyle::SP_DialogCloseButton);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(Command1);
    pulsanti->addWidget(Command3);
    auto *l = new QVBoxLayout(this);
    l->addWidget(flex1);
    l->addLayout(pulsanti);
    // Tab goes grid, then the buttons, as they were made.
    connect(Command1, &QPushButton::clicked, this, &ord05a::elabora);
    connect(Command3, &QPushButton::clicked, this, [this] {
        close();
        registro().tornaAChiHaAperto(nome);
    });
    resize(760, 420);
}

bool ord05a::apri(const documents::ChiaveDocumento &fattura)
{
    fattura_ = fattura;
    return true;
}

bool ord05a::carica()
{
    if (!documents::societaEAnno(fattura_))
        return false;
    if (!apriArchivioSocieta(db_))
        return false;
    // The supplier is the invoice's own, as stored.
    auto letta = leggiFattura(db_, fattura_);
    if (!letta) {
        messaggio(letta.error(), Icona::Errore);
        return false;
    }
    if (!letta->has_value()) {
        messaggio(fatturaScomparsa(fattura_), Icona::Errore);
        return false;
    }
    const data::Row &t = **letta;
    fornitore_ = t.isNull(o5("codfor")) ? 0 : t.integer(o5("codfor"));
    const FiltroBolle f = bolleInAttesa(fattura_.societa, fornitore_);
    flex1->impostazione().filtro = f.condizione;
    flex1->impostazione().parametri = f.valori;
    if (!flex1->apri(db_))
        return false;
    vedo();
    flex1->setFocus();
    return true;
}

void ord05a::vedo() { flex1->disponiColonne(); }

void ord05a::rileggi()
{
    const int prima = flex1->rigaCorrente();
    flex1->aggiorna();
    if (prima >= 0 && flex1->righe() > 0)
        flex1->vaiARiga(std::min(prima, flex1->righe() - 1));
    vedo();
}

void ord05a::segna(int riga)
{
    if (riga < 0 || riga >= flex1->righe())
        return;
    const data::Row r = flex1->riga(riga);
    const documents::ChiaveDocumento nota{int(r.integer(o5("codutente"))), int(r.integer(o5("anno"))),
                                          r.integer(o5("numero"))};
    auto segnata = segnaBolla(db_, nota, fornitore_);
    if (!segnata)
        messaggio(segnata.error(), Icona::Errore);
    rileggi();
}

void ord05a::elabora()
{
    auto esito = importaBolle(db_, fattura_);
    if (!esito) {
        messaggio(esito.error(), Icona::Errore);
        // An invoice gone, or blocked meanwhile, has nothing to import
        // into: back to the editor.  Any other refusal leaves the list.
        if (esito.error() == fatturaScomparsa(fattura_) || esito.error() == MsgFatturaBloccata) {
            close();
            registro().tornaAChiHaAperto(nome);
        } else {
            rileggi();
        }
        return;
    }
    messaggio(esito->messaggio, Icona::Informazione);
    // A line whose item or barcode is no longer on file is told.
    if (!esito->avvisi.isEmpty())
        messaggio(esito->avvisi.join(QLatin1Char('\n')), Icona::Informazione);
    // The editor reads the invoice's new lines on the change notice.
    close();
    registro().tornaAChiHaAperto(nome);
}

} // namespace vesk
