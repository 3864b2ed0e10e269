#include "items/ean02.h"

#include "admin/contesto_admin.h"
#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "items/contesto_articoli.h"
#include "tables/contesto_tabelle.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;

namespace {

struct ColonnaEan02 {
    const char16_t *intestazione;
    int larghezza;
    bool modificabile;
};
const ColonnaEan02 ColonneEan02[] = {
    {u"CodiceEan", 1700, false}, {u"Colore", 2300, false}, {u"Taglia", 700, false},
    {u"Q_Ord", 700, true},       {u"Q_con", 700, true},    {u"codare", 0, false},
};

constexpr int RuoloValoreEan02 = Qt::UserRole;
constexpr int RuoloIdEan02 = Qt::UserRole + 1;

// A quantity with its decimals only when it has some: "3", "2,5".
QString testoQuantitaEan02(const QVariant &v)
{
    if (v.isNull())
        return {};
    QString t = decimalValue(v).toString(4);
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

ean02::ean02(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Altri  Codici  Ean "));
    costruisci();
}

ean02::~ean02() = default;

void ean02::costruisci()
{
    codarw = kit::casellaGrigia(this, u"codarw");
    desarw = kit::casellaGrigia(this, u"desarw");
    DBGrid1 = kit::griglia(this, u"DBGrid1");
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogOkButton, QStringLiteral("Conferma"));

    modello_ = new QStandardItemModel(0, NumeroColonne, this);
    for (int c = 0; c < NumeroColonne; ++c)
        modello_->setHeaderData(c, Qt::Horizontal, QString::fromUtf16(ColonneEan02[c].intestazione));
    DBGrid1->setModel(modello_);
    DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    for (int c = 0; c < NumeroColonne; ++c)
        DBGrid1->setColumnWidth(c, kit::twip(ColonneEan02[c].larghezza));
    DBGrid1->setColumnHidden(Codare, true);
    kit::allargaAlleIntestazioni(DBGrid1);

    auto *v = new QVBoxLayout(this);
    auto *testa = new QGridLayout;
    kit::righe(testa, {{QStringLiteral("Codice Articolo"), codarw}, {QStringLiteral("Descrizione Articolo"), desarw}});
    v->addLayout(testa);
    v->addWidget(DBGrid1, 1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(Command2);
    v->addLayout(pulsanti);
    kit::adattaAllaGriglia(this, DBGrid1);

    connect(modello_, &QStandardItemModel::itemChanged, this, &ean02::cellaCambiata);
    connect(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex &i) { scegli(i.row()); });
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &attuale) {
                if (!inCarico_)
                    scegli(attuale.row());
            });
    connect(Command2, &QPushButton::clicked, this, &ean02::conferma);
}

bool ean02::carica()
{
    if (!apriArchivioSocieta(db_))
        return false;
    riga_ = {contesto().codice_societa, contesto().anno_lavoro, contesto().numero_documento,
             contesto<items::ContestoRigaOrdine>().riga_selezionata};
    codarw->setText(rtrim(contesto().codice_articolo));
    desarw->setText(contesto<ContestoArticoli>().descrizione_articolo.trimmed());
    contesto<ContestoArticoli>().modo_ean = QStringLiteral("N");
    return vedo();
}

bool ean02::vedo()
{
    auto righe = items::righeEan(db_, riga_);
    if (!righe) {
        errore(righe.error());
        return false;
    }
    inCarico_ = true;
    modello_->setRowCount(0);
    modello_->setRowCount(int(righe->size()));
    const char *campi[NumeroColonne] = {"CodiceEan", "Colore", "Taglia", "Q_Ord", "Q_con", "codare"};
    for (int r = 0; r < righe->size(); ++r) {
        const Row &riga = righe->at(r);
        for (int c = 0; c < NumeroColonne; ++c) {
            const QVariant v = riga.value(QString::fromLatin1(campi[c]));
            auto *cella = new QStandardItem(c == QOrd || c == QCon ? testoQuantitaEan02(v) : v.toString());
            cella->setData(v, RuoloValoreEan02);
            cella->setData(riga.integer(QStringLiteral("id")), RuoloIdEan02);
            Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (ColonneEan02[c].modificabile) {
                f |= Qt::ItemIsEditable;
                cella->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            cella->setFlags(f);
            modello_->setItem(r, c, cella);
        }
    }
    inCarico_ = false;
    return true;
}

int ean02::righe() const { return modello_->rowCount(); }

QString ean02::testo(int riga, int colonna) const { return modello_->index(riga, colonna).data().toString(); }

void ean02::scegli(int riga)
{
    if (riga < 0 || riga >= righe())
        return;
    contesto<ContestoAdmin>().codice_ean = testo(riga, CodiceEan);
    contesto<ContestoTabelle>().colore_articolo = testo(riga, Colore);
    contesto<ContestoArticoli>().modo_ean = QStringLiteral("M");
}

// A quantity is read the Italian way and stored at once; one the column
// cannot take is refused and the cell shows the stored value again.
void ean02::cellaCambiata(QStandardItem *cella)
{
    if (inCarico_ || (cella->column() != QOrd && cella->column() != QCon))
        return;
    const QString typed = cella->text().trimmed();
    const auto q = typed.isEmpty() ? std::optional<Decimal>(Decimal())
                                   : leggiImporto(typed, Intervallo{0, IntervalloImporto.massimo});
    std::optional<QString> rifiuto;
    if (!q) {
        rifiuto = QStringLiteral("ATTENZIONE !!! Il campo %1 deve contenere un numero")
                      .arg(QString::fromUtf16(ColonneEan02[cella->column()].intestazione));
    } else {
        const QString campo = cella->column() == QOrd ? QStringLiteral("qord") : QStringLiteral("qcon");
        auto fatto = items::scriviQuantitaEan(db_, riga_, cella->data(RuoloIdEan02).toLongLong(), campo, *q);
        if (!fatto)
            rifiuto = fatto.error();
    }
    const QVariant mostrato = rifiuto ? cella->data(RuoloValoreEan02) : QVariant(q->toDouble());
    inCarico_ = true;
    cella->setData(mostrato, RuoloValoreEan02);
    cella->setText(testoQuantitaEan02(mostrato));
    inCarico_ = false;
    if (rifiuto)
        errore(*rifiuto);
}

std::optional<qint64> ean02::totale()
{
    auto righe = items::righeEan(db_, riga_);
    if (!righe)
        return std::nullopt;
    QList<Decimal> quantita;
    for (const Row &r : *righe)
        quantita.append(r.decimal(QStringLiteral("Q_Ord")));
    const qint64 t = items::totaleOrdinato(quantita);
    contesto<items::ContestoRigaOrdine>().quantita_riga = t;
    return t;
}

void ean02::conferma()
{
    const auto t = totale();
    if (!t) {
        errore(QStringLiteral("ATTENZIONE !!! Impossibile leggere le quantità della riga."));
        return;
    }
    if (*t == 0) {
        errore(items::QuantitaTutteZero);
        return;
    }
    close();
}

void ean02::verifica()
{
    // A failure here leaves the split as it is: nothing to tell.
    const auto t = totale();
    if (t && *t == 0)
        (void)items::eliminaRigheEan(db_, riga_);
}

void ean02::closeEvent(QCloseEvent *ev)
{
    verifica();
    registro().tornaAChiHaAperto(nome);
    QWidget::closeEvent(ev);
}

} // namespace vesk
