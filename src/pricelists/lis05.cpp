#include "pricelists/lis05.h"

#include "admin/contesto_admin.h"
#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "pricelists/cella_invio.h"
#include "items/contesto_articoli.h"
#include "pricelists/prezzi.h"
#include "suppliers/contesto_fornitori.h"

#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;

namespace {

const QString MascheraPrezzoLis05 = QStringLiteral("###,###,##0.00");
const QString MascheraRicaricoLis05 = QStringLiteral("##0.00");
const QString DataErrataLis05 = QStringLiteral("La data inserita non è corretta !!!");
const QString SpuntatoLis05 = QStringLiteral("Si");
const QString NonSpuntatoLis05 = QStringLiteral("No");

struct ColonnaLis05 {
    const char16_t *intestazione;
    int larghezza;
    bool modificabile;
};
const ColonnaLis05 ColonneLis05[] = {
    {u"Sel", 500, true},   {u"Codice", 600, false}, {u"Descrizione", 2000, false}, {u"Perc", 600, true},
    {u"DataV", 800, true}, {u"Prezzo", 800, true},  {u"Note", 3000, false},
};

} // namespace

lis05::lis05(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Articoli"));
    costruisci();
}

lis05::~lis05() = default;

void lis05::costruisci()
{
    Label2 = kit::etichetta(this, u"Label2", QStringLiteral("   Creazione Listini"));
    codarw = kit::casellaGrigia(this, u"codarw");
    desarw = kit::casellaGrigia(this, u"desarw");
    cosfiw = kit::casellaGrigia(this, u"cosfiw");
    DBGrid1 = kit::griglia(this, u"DBGrid1");
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Elabora"));
    Command1->setToolTip(QStringLiteral("Crea  Listini"));
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
    ProgressBar1 = kit::avanzamento(this, u"ProgressBar1", 1005);
    Label1 = kit::etichetta(this, u"Label1", QString());

    modello_ = new QStandardItemModel(0, NumeroColonne, this);
    for (int c = 0; c < NumeroColonne; ++c)
        modello_->setHeaderData(c, Qt::Horizontal, QString::fromUtf16(ColonneLis05[c].intestazione));
    DBGrid1->setModel(modello_);
    DBGrid1->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    DBGrid1->setItemDelegate(new pricelists::DelegatoInvio(this, [this] { prezzo(); }));
    DBGrid1->installEventFilter(this);
    for (int c = 0; c < NumeroColonne; ++c)
        DBGrid1->setColumnWidth(c, kit::twip(ColonneLis05[c].larghezza));
    // The validity date is shown whole, whatever the font.
    DBGrid1->setColumnWidth(DataV, std::max(DBGrid1->columnWidth(DataV), kit::larghezzaData(DBGrid1)));
    kit::allargaAlleIntestazioni(DBGrid1);

    auto *v = new QVBoxLayout(this);
    v->addWidget(Label2);
    auto *testa = new QGridLayout;
    kit::righe(testa, {{QStringLiteral("Codice"), codarw}, {QStringLiteral("Descrizione Articolo"), desarw}});
    kit::righe(testa, {{QStringLiteral("Costo finito"), cosfiw}}, 2);
    v->addLayout(testa);
    v->addWidget(DBGrid1, 1);
    v->addWidget(ProgressBar1);
    v->addWidget(Label1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command1);
    pulsanti->addStretch();
    pulsanti->addWidget(Command2);
    v->addLayout(pulsanti);
    kit::adattaAllaGriglia(this, DBGrid1);

    connect(modello_, &QStandardItemModel::itemChanged, this, &lis05::cellaCambiata);
    // A double click on a row flips its tick.
    connect(DBGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex &i) { cambiaSpunta(i.row()); });
    connect(Command1, &QPushButton::clicked, this, &lis05::elabora);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

bool lis05::carica()
{
    if (!apriArchivioSocieta(db_))
        return false;
    // The item as the item list handed it over when the window opened.
    const auto &a = contesto<ContestoArticoli>();
    articolo_.codice = rtrim(contesto().codice_articolo);
    articolo_.descrizione = a.descrizione_articolo.trimmed();
    articolo_.unita = a.unita_misura_acquisto.trimmed();
    articolo_.imballo = a.imballo_articolo;
    articolo_.iva = contesto<ContestoAdmin>().codice_iva.trimmed();
    articolo_.codiceFornitore = a.codice_fornitore_articolo.trimmed();
    articolo_.fornitore = contesto<ContestoFornitori>().descrizione_fornitore.trimmed();
    articolo_.gruppo = a.descrizione_gruppo.trimmed();
    articolo_.costo = a.costo_articolo;
    codarw->setText(articolo_.codice);
    desarw->setText(articolo_.descrizione);
    cosfiw->setText(formatta(articolo_.costo, MascheraImporto));
    ProgressBar1->hide();

    auto listini = pricelists::listiniPerArticolo(db_, articolo_.costo);
    if (!listini) {
        errore(listini.error());
        return false;
    }
    listini_ = *listini;
    spunte_.clear();
    for (int i = 0; i < listini_.size(); ++i)
        spunte_.append(SpuntatoLis05);
    vedo();
    return true;
}

void lis05::vedo()
{
    inCarico_ = true;
    modello_->setRowCount(0);
    modello_->setRowCount(int(listini_.size()));
    for (int r = 0; r < listini_.size(); ++r)
        mostraRiga(r);
    inCarico_ = false;
}

void lis05::mostraRiga(int riga)
{
    const pricelists::ListinoScelto &l = listini_.at(riga);
    const QString testi[NumeroColonne] = {
        spunte_.at(riga),
        l.codice,
        l.descrizione,
        formatta(l.ricarico, MascheraRicaricoLis05),
        l.validita.isValid() ? dataBreve(l.validita) : QString(),
        l.prezzo ? formatta(*l.prezzo, MascheraPrezzoLis05) : QString(),
        l.note,
    };
    const bool prima = inCarico_;
    inCarico_ = true;
    for (int c = 0; c < NumeroColonne; ++c) {
        // The cells are made once and then only rewritten: a cell may be
        // the one whose change is being handled.
        if (QStandardItem *cella = modello_->item(riga, c)) {
            cella->setText(testi[c]);
            continue;
        }
        auto *cella = new QStandardItem(testi[c]);
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (ColonneLis05[c].modificabile)
            f |= Qt::ItemIsEditable;
        cella->setFlags(f);
        if (c == Perc || c == Prezzo)
            cella->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        modello_->setItem(riga, c, cella);
    }
    inCarico_ = prima;
}

int lis05::righe() const { return modello_->rowCount(); }

QString lis05::testo(int riga, int colonna) const { return modello_->index(riga, colonna).data().toString(); }

void lis05::cambiaSpunta(int riga)
{
    if (riga < 0 || riga >= righe())
        return;
    spunte_[riga] = spunte_.at(riga) == NonSpuntatoLis05 ? SpuntatoLis05 : NonSpuntatoLis05;
    listini_[riga].scelto = spunte_.at(riga) == SpuntatoLis05;
    mostraRiga(riga);
}

// What the operator types is kept in the window; a value the column cannot
// take is refused with a message and the cell shows the kept value again.
void lis05::cellaCambiata(QStandardItem *cella)
{
    if (inCarico_)
        return;
    const int riga = cella->row();
    pricelists::ListinoScelto &l = listini_[riga];
    const QString typed = cella->text().trimmed();
    switch (cella->column()) {
    case Sel:
        // Only "Si", as typed, ticks the list.
        spunte_[riga] = typed;
        l.scelto = typed == SpuntatoLis05;
        break;
    case Perc:
    case Prezzo: {
        const auto n = typed.isEmpty() ? std::optional<Decimal>(Decimal()) : leggiImporto(typed, IntervalloImporto);
        if (!n) {
            mostraRiga(riga);
            errore(QStringLiteral("ATTENZIONE !!! Il campo %1 deve contenere un numero")
                       .arg(QString::fromUtf16(ColonneLis05[cella->column()].intestazione)));
            return;
        }
        if (cella->column() == Perc)
            l.ricarico = *n;
        else
            l.prezzo = *n;
        break;
    }
    case DataV: {
        const auto d = typed.isEmpty() ? std::optional<QDate>(QDate()) : leggiData(typed);
        if (!d) {
            mostraRiga(riga);
            errore(DataErrataLis05);
            return;
        }
        l.validita = *d;
        break;
    }
    default:
        return;
    }
    mostraRiga(riga);
}

void lis05::prezzo()
{
    const int riga = DBGrid1->currentIndex().row();
    if (riga < 0 || riga >= righe())
        return;
    pricelists::ListinoScelto &l = listini_[riga];
    if (l.prezzo && !l.prezzo->isZero())
        return;
    l.prezzo = pricelists::prezzoListino(articolo_.costo, l.ricarico);
    mostraRiga(riga);
}

void lis05::stato(const QString &testo)
{
    Label1->setText(testo);
    Label1->show();
    Label1->repaint();
}

void lis05::elabora()
{
    stato(QStringLiteral("Creazione Listini. Attendere ..."));
    if (!listini_.isEmpty()) {
        const Decimal passo = Decimal::fromInt(1000) / Decimal::fromInt(listini_.size());
        avanzamento_ = Decimal();
        ProgressBar1->setValue(0);
        ProgressBar1->show();
        auto fatto = pricelists::inserisciInListini(
            db_, articolo_, listini_, QDate::currentDate(), [&](int, const pricelists::ListinoScelto &l) {
                avanzamento_ += passo;
                ProgressBar1->setValue(arrotondaIntero(avanzamento_.toDouble())); // double: a progress position
                if (l.scelto)
                    stato(QStringLiteral("Creato Listino: ") + l.descrizione);
            });
        if (!fatto) {
            // The run wrote nothing: say so after its transaction closed.
            stato(QString());
            errore(fatto.error());
            return;
        }
    }
    stato(QStringLiteral("Elaborzione terminata "));
}

// Enter on the grid itself; while a cell is being typed the key goes to
// its editor, which runs the same action after storing the value.
bool lis05::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == DBGrid1 && eInvio(ev)) {
        prezzo();
        return true;
    }
    return QWidget::eventFilter(obj, ev);
}

void lis05::closeEvent(QCloseEvent *ev)
{
    registro().tornaAChiHaAperto(nome);
    QWidget::closeEvent(ev);
}

} // namespace vesk
