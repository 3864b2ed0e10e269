#include "pricelists/lis04.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/griglia_righe.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "items/contesto_articoli.h"
#include "pricelists/listini_articolo.h"
#include "pricelists/pricelists.h"
#include "pricelists/prezzi.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;

namespace {

const QString MascheraPrezzoLis04 = QStringLiteral("###,###,##0.00");
const QString MascheraRicaricoLis04 = QStringLiteral("##0.00");

} // namespace

// The item's rows in every list with the list's description, by list and
// validity date.  The list code is locked: a row is never moved to
// another list from here.  Each typed cell is written at once; an empty
// number is 0.
ImpostazioneGriglia lis04::impostazioneGriglia()
{
    ImpostazioneGriglia g;
    g.tabella = pricelists::tabellaListi01();
    g.lette = {{data::text(QStringLiteral("descrizione_listino"), 45),
                QStringLiteral("(SELECT dsclistino FROM listini WHERE listini.codlis = listi01.codlis)")}};
    g.mostra({{QStringLiteral("codlis"), QStringLiteral("Codice")},
              {QStringLiteral("descrizione_listino"), QStringLiteral("Descrizione")},
              {QStringLiteral("ricart"), QStringLiteral("Ric")},
              {QStringLiteral("datval"), QStringLiteral("DataV")},
              {QStringLiteral("przart"), QStringLiteral("Prezzo")},
              {QStringLiteral("scopro"), QStringLiteral("Sconto")},
              {QStringLiteral("przpro"), QStringLiteral("PrePro")},
              {QStringLiteral("datpri"), QStringLiteral("Dal")},
              {QStringLiteral("datprf"), QStringLiteral("Al")},
              {QStringLiteral("codart"), QStringLiteral("codart")}});
    g.filtro = QStringLiteral(" WHERE codart = ? AND codlis IN (SELECT codlis FROM listini)");
    g.ordine = QStringLiteral("codart, codlis, datval");
    g.larghezze = {600, 2000, 600, 1000, 800, 600, 800, 800, 800};
    g.nascoste = {Codart};
    g.solaLettura = {Codice, Ric, Codart};
    g.aggiunta = false;
    g.eliminazione = false;
    g.righeIntere = true;
    g.scriviOgniCella = true;
    for (const QString &campo : {QStringLiteral("przart"), QStringLiteral("scopro"), QStringLiteral("przpro")})
        g.regole[campo].lettura = vuotoComeZero(*g.tabella.column(campo));
    for (const QString &campo : {QStringLiteral("przart"), QStringLiteral("przpro")})
        g.regole[campo].maschera = MascheraPrezzoLis04;
    for (const QString &campo : {QStringLiteral("ricart"), QStringLiteral("scopro")})
        g.regole[campo].maschera = MascheraRicaricoLis04;
    g.scrivi = [this](const Database &db, RigaDaScrivere &riga) {
        for (const auto &[campo, valore] : riga.valori)
            if (riga.cambiati.contains(campo))
                if (Status fatto = pricelists::scriviCampoListino(db, codice_, riga.rowid, campo, valore); !fatto)
                    return fatto;
        return Status();
    };
    // Enter, on the grid or confirming a cell: a price of 0 is made from
    // the row's markup.
    g.invio = [this](int) { prezzo(); };
    g.invioDopoCella = true;
    return g;
}

lis04::lis04(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Articoli"));
    costruisci();
}

lis04::~lis04() = default;

void lis04::costruisci()
{
    Label1 = kit::etichetta(this, u"Label1", QStringLiteral("   Gestione Listini"));
    codarw = kit::casellaGrigia(this, u"codarw");
    desarw = kit::casellaGrigia(this, u"desarw");
    cosfiw = kit::casellaGrigia(this, u"cosfiw");
    DBGrid1 = new GrigliaRighe(impostazioneGriglia(), this);
    DBGrid1->disponiColonne();
    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Elimina"));
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
    Command1 = kit::pulsanteImmagine(this, u"Command1", QStyle::SP_DialogCancelButton, QStringLiteral("Uscita programma"));

    auto *v = new QVBoxLayout(this);
    v->addWidget(Label1);
    auto *testa = new QGridLayout;
    kit::righe(testa, {{QStringLiteral("Codice"), codarw}, {QStringLiteral("Descrizione Articolo"), desarw}});
    kit::righe(testa, {{QStringLiteral("Costo finito"), cosfiw}}, 2);
    v->addLayout(testa);
    v->addWidget(DBGrid1, 1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command3);
    pulsanti->addStretch();
    pulsanti->addWidget(Command1);
    pulsanti->addWidget(Command2);
    v->addLayout(pulsanti);
    kit::adattaAllaGriglia(this, DBGrid1);

    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &attuale) {
                if (!inCarico_)
                    seleziona(attuale.row());
            });
    connect(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex &i) { seleziona(i.row()); });
    connect(Command3, &QPushButton::clicked, this, &lis04::elimina);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

bool lis04::carica()
{
    if (!apriArchivioSocieta(db_))
        return false;
    // The item as the item list handed it over; later choices there do not
    // change what this window shows or writes.
    codice_ = rtrim(contesto().codice_articolo);
    costo_ = contesto<ContestoArticoli>().costo_articolo;
    codarw->setText(codice_);
    desarw->setText(contesto<ContestoArticoli>().descrizione_articolo.trimmed());
    cosfiw->setText(formatta(costo_, MascheraImporto));
    return vedo();
}

bool lis04::vedo()
{
    DBGrid1->impostazione().parametri = {codice_};
    inCarico_ = true;
    const bool letta = DBGrid1->apri(db_);
    DBGrid1->clearSelection();
    DBGrid1->setCurrentIndex({});
    inCarico_ = false;
    return letta;
}

int lis04::righe() const { return DBGrid1->righe(); }

QString lis04::testo(int riga, int colonna) const { return DBGrid1->model()->index(riga, colonna).data().toString(); }

void lis04::seleziona(int riga)
{
    if (riga < 0 || riga >= righe()) {
        scelta_.reset();
        return;
    }
    scelta_ = riga;
    if (DBGrid1->currentIndex().row() != riga) {
        inCarico_ = true;
        DBGrid1->setCurrentIndex(DBGrid1->model()->index(riga, Codice));
        inCarico_ = false;
    }
}

void lis04::prezzo()
{
    const int riga = DBGrid1->rigaCorrente();
    // A cell that holds no number counts 0.
    const auto numero = [&](int colonna) {
        return data::decimalValue(DBGrid1->valore(riga, colonna)).checked().value_or(Decimal());
    };
    if (riga < 0 || !numero(Prezzo).isZero())
        return;
    DBGrid1->impostaValore(riga, QStringLiteral("przart"), pricelists::prezzoListino(costo_, numero(Ric)));
}

void lis04::elimina()
{
    if (!scelta_) {
        errore(pricelists::SelezionareListino);
        return;
    }
    const QString codlis = DBGrid1->valore(*scelta_, Codice).toString();
    const QDate datval = QDate::fromString(DBGrid1->valore(*scelta_, DataV).toString().left(10), Qt::ISODate);
    auto fatto = pricelists::eliminaRigaListino(db_, codlis, codice_, datval);
    if (!fatto) {
        // The row stays chosen, so the operator can try again.
        errore(pricelists::RigaListinoNonEliminata + QLatin1Char('\n') + fatto.error());
        return;
    }
    // Each deletion needs a fresh choice.
    scelta_.reset();
    vedo();
}

void lis04::closeEvent(QCloseEvent *ev)
{
    registro().tornaAChiHaAperto(nome);
    QWidget::closeEvent(ev);
}

} // namespace vesk
