#include "sales/orders/art07.h"

#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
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

// The grid over the list's item table; the table's name is set when the
// window opens on the current list.  The inventory entry shows the
// quantity, code, description, unit, packing, the list's price, VAT code
// and supplier; its barcode and management kind stay hidden.
ImpostazioneGriglia grigliaArticoliListino(UsoArticoliListino uso)
{
    ImpostazioneGriglia g;
    g.tabella = dichiarazioneArticoliListino(QString(), uso);
    if (uso == UsoArticoliListino::Inventario) {
        g.titolo = QStringLiteral("Immissione Inventario");
        g.larghezze = {600, 700, 4200, 600, 600, 900, 400, 2600};
        g.solaLettura = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        g.nascoste = {8, 9};
    } else {
        g.titolo = QStringLiteral("Immissione Vendita");
        g.larghezze = {600, 700, 4200, 600, 600, 900, 900, 400, 2600};
        g.solaLettura = {art07::Codice, art07::Descrizione, art07::UnitaM, art07::Imballo, art07::Prezzo,
                         art07::PrezzoListino, art07::Iva, art07::Fornitore, art07::Barcode, art07::Costo};
    }
    g.aggiunta = false;
    g.eliminazione = false;
    g.scriviOgniCella = true;
    return g;
}

} // namespace

art07::art07(QWidget *parent) : art07(UsoArticoliListino::Vendita, parent) {}

art07::art07(UsoArticoliListino uso, QWidget *parent) : GrigliaTabella(grigliaArticoliListino(uso), parent), uso_(uso)
{
    codw = kit::casella(this, u"codw", 15);
    ricw = kit::casella(this, u"ricw", 35);
    deslisw = kit::casellaGrigia(this, u"deslisw");
    Cmdesc = kit::pulsanteImmagine(this, u"Cmdesc", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));
    // The grid window's first button confirms here; one exit is enough.
    disconnect(Command1, nullptr, this, nullptr);
    Command1->setIcon(QIcon());
    Command1->setToolTip(QString());
    Command1->setText(QStringLiteral("Confermi "));
    Command2->hide();
    // Each typed quantity is kept at once in the list's table, once the
    // row passes the window's checks.
    impostazione().scrivi = [this](const Database &db, RigaDaScrivere &riga) -> Status {
        if (Status ok = controllaRiga(riga.valori); !ok)
            return ok;
        for (const auto &[campo, valore] : riga.valori)
            if (campo == QStringLiteral("Colli"))
                return scriviQuantitaListino(db, impostazione().tabella, riga.rowid, valore);
        return {};
    };

    auto *ricerche = new QGridLayout;
    ricerche->addWidget(kit::didascalia(this, QStringLiteral("Ricerca x Codice ")), 0, 0);
    ricerche->addWidget(codw, 0, 1);
    ricerche->addWidget(kit::didascalia(this, QStringLiteral("Ricerca  alfabetica")), 0, 2);
    ricerche->addWidget(ricw, 0, 3);
    ricerche->addWidget(kit::didascalia(this, QStringLiteral("Listino  Articoli")), 1, 0);
    ricerche->addWidget(deslisw, 1, 1, 1, 3);
    corpo()->insertLayout(1, ricerche);
    pulsanti()->addWidget(Cmdesc);
    ordineTab({codw, ricw});

    for (QLineEdit *c : {codw, ricw})
        c->installEventFilter(this);
    connect(ricw, &QLineEdit::textEdited, this, [this](const QString &testo) {
        coloraGiallo(ricw);
        elenca(articoliListinoPerDescrizione(testo, uso_), false);
    });
    connect(codw, &QLineEdit::textEdited, this, [this](const QString &testo) {
        coloraGiallo(codw);
        elenca(articoliListinoPerCodice(testo, uso_), false);
    });
    connect(Command1, &QPushButton::clicked, this, &art07::conferma);
    connect(Cmdesc, &QPushButton::clicked, this, &QWidget::close);
    connect(DBGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        if (i.column() != Quantita)
            proponiUno(i.row());
    });
}

bool art07::apri(const OrdineInGestione &ordine)
{
    ordine_ = ordine;
    return true;
}

bool art07::carica()
{
    Database db;
    if (!apriArchivioSocieta(db))
        return false;
    // The items of the order's own list, never of one another window chose.
    const auto ordine = ordineInGestione(db, ordine_);
    if (!ordine)
        return false;
    auto tabella = tabellaArticoliListino(db, ordine->listino, uso_);
    if (!tabella) {
        errore(tabella.error());
        return false;
    }
    impostazione().tabella = tabella->tabella;
    deslisw->setText(tabella->descrizione);
    const RicercaGriglia tutti = articoliListinoTutti(uso_);
    impostazione().filtro = tutti.filtro;
    impostazione().parametri = tutti.parametri;
    impostazione().ordine = tutti.ordine;
    vedo(true);
    return GrigliaTabella::carica();
}

void art07::elenca(const RicercaGriglia &ricerca, bool caricamento)
{
    salvaRiga(rigaCorrente());
    impostazione().filtro = ricerca.filtro;
    impostazione().parametri = ricerca.parametri;
    impostazione().ordine = ricerca.ordine;
    aggiorna();
    vedo(caricamento);
}

void art07::vedo(bool caricamento)
{
    // The inventory entry's columns are the same after a search.
    if (uso_ == UsoArticoliListino::Inventario) {
        DBGrid1->disponiColonne();
        return;
    }
    impostazione().nascoste = caricamento ? QList<int>{PrezzoListino} : QList<int>{Prezzo, Barcode, Costo};
    for (int c : {Prezzo, PrezzoListino, Barcode, Costo})
        DBGrid1->setColumnHidden(c, false);
    DBGrid1->disponiColonne();
}

void art07::ricarica()
{
    codw->clear();
    ricw->clear();
    chiaro();
    elenca(articoliListinoTutti(uso_), true);
}

void art07::chiaro()
{
    for (QLineEdit *c : {codw, ricw})
        coloreNormale(c);
}

void art07::proponiUno(int riga)
{
    if (riga < 0 || riga >= righe())
        return;
    // The inventory entry counts a quantity that rounds to 0 (at most a
    // half, halves to the even number) as none.
    const Decimal quantita = decimalValue(valore(riga, QStringLiteral("Colli")));
    const bool nessuna = uso_ == UsoArticoliListino::Inventario ? quantita.rounded(0).isZero() : quantita.isZero();
    if (nessuna)
        DBGrid1->impostaValore(riga, QStringLiteral("Colli"), 1.0);
}

void art07::conferma()
{
    // A quantity still in its editor goes with the others.
    if (!salvaRiga(rigaCorrente()))
        return;
    const auto ordine = ordineInGestione(database(), ordine_);
    if (!ordine)
        return;
    auto scritte = confermaVenditaListino(database(), impostazione().tabella, ordine->chiave, uso_);
    if (!scritte) {
        errore(scritte.error());
        return;
    }
    if (scritte->isEmpty()) {
        messaggio(MsgNessunProdotto, Icona::Nessuna);
        close();
        return;
    }
    close();
    confermato();
}

bool art07::eventFilter(QObject *obj, QEvent *ev)
{
    if ((obj == codw || obj == ricw) && ev->type() == QEvent::MouseButtonPress) {
        chiaro();
        coloraGiallo(static_cast<QWidget *>(obj));
    }
    if (obj == DBGrid1 && ev->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(ev)->key() == Qt::Key_F5) {
        ricarica();
        return true;
    }
    return GrigliaTabella::eventFilter(obj, ev);
}

void art07::closeEvent(QCloseEvent *ev)
{
    GrigliaTabella::closeEvent(ev);
    // Back to the editor that opened the window.
    if (!registro().chiudeTutte())
        registro().tornaAChiHaAperto(registro().nomeDi(this));
}

} // namespace vesk
