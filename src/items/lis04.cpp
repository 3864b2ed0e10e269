#include "items/lis04.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "items/cella_invio.h"
#include "items/contesto_articoli.h"
#include "items/listini_articolo.h"
#include "pricelists/prezzi.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;

namespace {

const QString MascheraPrezzoLis04 = QStringLiteral("###,###,##0.00");
const QString MascheraRicaricoLis04 = QStringLiteral("##0.00");
const QString DataErrataLis04 = QStringLiteral("La data inserita non è corretta !!!");

// Each column: its heading, the field it shows, its width in twips, and
// whether the operator may change it.  The list code is locked: a row is
// never moved to another list from here.
struct ColonnaLis04 {
    const char16_t *intestazione;
    const char16_t *campo;
    int larghezza;
    bool modificabile;
};
const ColonnaLis04 ColonneLis04[] = {
    {u"Codice", u"Codice", 600, false},  {u"Descrizione", u"Descrizione", 2000, false},
    {u"Ric", u"Ric", 600, false},        {u"DataV", u"DataV", 1000, true},
    {u"Prezzo", u"Prezzo", 800, true},   {u"Sconto", u"Sconto", 600, true},
    {u"PrePro", u"PrePro", 800, true},   {u"Dal", u"Dal", 800, true},
    {u"Al", u"Al", 800, true},           {u"codart", u"codart", 0, false},
};

// The `listi01` field behind each changeable column.
QString campoListinoLis04(int colonna)
{
    switch (colonna) {
    case lis04::DataV: return QStringLiteral("datval");
    case lis04::Prezzo: return QStringLiteral("przart");
    case lis04::Sconto: return QStringLiteral("scopro");
    case lis04::PrePro: return QStringLiteral("przpro");
    case lis04::Dal: return QStringLiteral("datpri");
    case lis04::Al: return QStringLiteral("datprf");
    default: return {};
    }
}

bool colonnaDataLis04(int c) { return c == lis04::DataV || c == lis04::Dal || c == lis04::Al; }

// The text a cell shows for the value stored.
QString testoCellaLis04(int colonna, const QVariant &v)
{
    if (v.isNull())
        return {};
    if (colonnaDataLis04(colonna))
        return dataBreve(v.toString());
    if (colonna == lis04::Ric || colonna == lis04::Sconto)
        return formatta(v.toDouble(), MascheraRicaricoLis04);
    if (colonna == lis04::Prezzo || colonna == lis04::PrePro)
        return formatta(v.toDouble(), MascheraPrezzoLis04);
    return v.toString();
}

constexpr int RuoloValoreLis04 = Qt::UserRole;
constexpr int RuoloIdLis04 = Qt::UserRole + 1;

} // namespace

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
    DBGrid1 = kit::griglia(this, u"DBGrid1");
    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Elimina"));
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
    Command1 = kit::pulsanteImmagine(this, u"Command1", QStyle::SP_DialogCancelButton, QStringLiteral("Uscita programma"));

    modello_ = new QStandardItemModel(0, NumeroColonne, this);
    for (int c = 0; c < NumeroColonne; ++c)
        modello_->setHeaderData(c, Qt::Horizontal, QString::fromUtf16(ColonneLis04[c].intestazione));
    DBGrid1->setModel(modello_);
    DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    DBGrid1->setItemDelegate(new items::DelegatoInvio(this, [this] { prezzo(); }));
    DBGrid1->installEventFilter(this);
    for (int c = 0; c < NumeroColonne; ++c)
        DBGrid1->setColumnWidth(c, kit::twip(ColonneLis04[c].larghezza));
    DBGrid1->setColumnHidden(Codart, true);
    kit::allargaAlleIntestazioni(DBGrid1);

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

    connect(modello_, &QStandardItemModel::itemChanged, this, &lis04::cellaCambiata);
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
    auto righe = items::righeListiniArticolo(db_, codice_);
    if (!righe) {
        errore(righe.error());
        return false;
    }
    inCarico_ = true;
    modello_->setRowCount(0);
    modello_->setRowCount(int(righe->size()));
    for (int r = 0; r < righe->size(); ++r)
        mostraRiga(r, righe->at(r));
    DBGrid1->clearSelection();
    DBGrid1->setCurrentIndex({});
    inCarico_ = false;
    return true;
}

void lis04::mostraRiga(int riga, const Row &r)
{
    for (int c = 0; c < NumeroColonne; ++c) {
        const QVariant v = r.value(QString::fromUtf16(ColonneLis04[c].campo));
        auto *cella = new QStandardItem(testoCellaLis04(c, v));
        cella->setData(v, RuoloValoreLis04);
        cella->setData(r.integer(QStringLiteral("id")), RuoloIdLis04);
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (ColonneLis04[c].modificabile)
            f |= Qt::ItemIsEditable;
        cella->setFlags(f);
        if (c != Codice && c != Descrizione && !colonnaDataLis04(c))
            cella->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        modello_->setItem(riga, c, cella);
    }
}

int lis04::righe() const { return modello_->rowCount(); }

QString lis04::testo(int riga, int colonna) const { return modello_->index(riga, colonna).data().toString(); }

void lis04::seleziona(int riga)
{
    if (riga < 0 || riga >= righe()) {
        selezione_.reset();
        return;
    }
    const QStandardItem *data = modello_->item(riga, DataV);
    selezione_ = Selezione{modello_->item(riga, Codice)->data(RuoloValoreLis04).toString(),
                           QDate::fromString(data->data(RuoloValoreLis04).toString(), Qt::ISODate)};
    if (DBGrid1->currentIndex().row() != riga) {
        inCarico_ = true;
        DBGrid1->setCurrentIndex(modello_->index(riga, Codice));
        inCarico_ = false;
    }
}

// A typed value is read the Italian way; a value the column cannot take is
// refused with a message and the cell shows the stored value again.
void lis04::cellaCambiata(QStandardItem *cella)
{
    if (inCarico_)
        return;
    const int c = cella->column();
    const QString campo = campoListinoLis04(c);
    if (campo.isEmpty())
        return;
    const QString typed = cella->text().trimmed();
    QVariant valore;
    if (colonnaDataLis04(c)) {
        if (!typed.isEmpty()) {
            const auto d = leggiData(typed);
            if (!d) {
                inCarico_ = true;
                cella->setText(testoCellaLis04(c, cella->data(RuoloValoreLis04)));
                inCarico_ = false;
                errore(DataErrataLis04);
                return;
            }
            valore = d->toString(Qt::ISODate);
        }
    } else {
        const auto n = typed.isEmpty() ? std::optional<double>(0) : leggiNumero(typed, IntervalloImporto);
        if (!n) {
            inCarico_ = true;
            cella->setText(testoCellaLis04(c, cella->data(RuoloValoreLis04)));
            inCarico_ = false;
            errore(QStringLiteral("ATTENZIONE !!! Il campo %1 deve contenere un numero")
                       .arg(QString::fromUtf16(ColonneLis04[c].intestazione)));
            return;
        }
        valore = *n;
    }
    scrivi(cella->row(), campo, valore);
}

// Stores one field of a row and shows it; a refusal is reported and the
// cell shows the stored value again.
bool lis04::scrivi(int riga, const QString &campo, const QVariant &valore)
{
    int c = Codice;
    while (c < NumeroColonne && campoListinoLis04(c) != campo)
        ++c;
    QStandardItem *cella = modello_->item(riga, c);
    const qint64 id = cella->data(RuoloIdLis04).toLongLong();
    auto fatto = items::scriviCampoListino(db_, codice_, id, campo, valore);
    const QVariant mostrato = fatto ? valore : cella->data(RuoloValoreLis04);
    inCarico_ = true;
    cella->setData(mostrato, RuoloValoreLis04);
    cella->setText(testoCellaLis04(c, mostrato));
    inCarico_ = false;
    if (!fatto) {
        errore(fatto.error());
        return false;
    }
    // The chosen row keeps being the one "Elimina" deletes.
    if (c == DataV && DBGrid1->currentIndex().row() == riga && selezione_)
        selezione_->datval = QDate::fromString(valore.toString(), Qt::ISODate);
    return true;
}

void lis04::prezzo()
{
    const int riga = DBGrid1->currentIndex().row();
    if (riga < 0 || riga >= righe())
        return;
    if (modello_->item(riga, Prezzo)->data(RuoloValoreLis04).toDouble() != 0)
        return;
    const double ricarico = modello_->item(riga, Ric)->data(RuoloValoreLis04).toDouble();
    scrivi(riga, QStringLiteral("przart"), pricelists::prezzoDaRicarico(costo_, ricarico));
}

void lis04::elimina()
{
    if (!selezione_) {
        errore(items::SelezionareListino);
        return;
    }
    auto fatto = items::eliminaRigaListino(db_, selezione_->codlis, codice_, selezione_->datval);
    if (!fatto) {
        // The row stays chosen, so the operator can try again.
        errore(items::RigaListinoNonEliminata + QLatin1Char('\n') + fatto.error());
        return;
    }
    // Each deletion needs a fresh choice.
    selezione_.reset();
    vedo();
}

// Enter on the grid itself; while a cell is being typed the key goes to
// its editor, which runs the same action after storing the value.
bool lis04::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == DBGrid1 && eInvio(ev)) {
        prezzo();
        return true;
    }
    return QWidget::eventFilter(obj, ev);
}

void lis04::closeEvent(QCloseEvent *ev)
{
    registro().tornaAChiHaAperto(nome);
    QWidget::closeEvent(ev);
}

} // namespace vesk
