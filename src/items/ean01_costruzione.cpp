// The controls, the layout and the grid model of the barcode window ean01.

#include "items/ean01.h"
#include "items/ean01_modello.h"

#include "core/formato.h"
#include "core/kit.h"
#include "core/tasti.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vesk {

namespace items {

namespace {

// The grid's headings, in the order of its query.
const char16_t *const Intestazioni[ean01::NumeroColonne] = {
    u"CodiceEan", u"Fornitore", u"Modello", u"Taglia", u"Inv",   u"Acq",     u"Resi",  u"Ven",  u"Giac",
    u"NrE",       u"CodiceArticolo", u"codlis", u"desart", u"flagean", u"codafo", u"stato", u"Fconv",
};

bool numerica(int colonna)
{
    return (colonna >= ean01::Inv && colonna <= ean01::Giac) || colonna == ean01::Fconv;
}

} // namespace

ModelloBarcode::ModelloBarcode(Scrittore scrittore, QObject *parent)
    : QAbstractTableModel(parent), scrittore_(std::move(scrittore))
{
}

void ModelloBarcode::imposta(const data::Rows &righe)
{
    beginResetModel();
    righe_.clear();
    for (const data::Row &r : righe) {
        QVariantList valori;
        for (int i = 0; i < r.size(); ++i)
            valori.append(r.value(i));
        righe_.append(valori);
    }
    endResetModel();
}

int ModelloBarcode::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(righe_.size()); }

int ModelloBarcode::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(ean01::NumeroColonne);
}

QVariant ModelloBarcode::valore(int riga, int colonna) const
{
    if (riga < 0 || riga >= righe_.size())
        return {};
    return righe_.at(riga).value(colonna);
}

qint64 ModelloBarcode::id(int riga) const { return valore(riga, ean01::NumeroColonne).toLongLong(); }

void ModelloBarcode::cambia(int riga, int colonna, const QVariant &v)
{
    righe_[riga][colonna] = v;
    Q_EMIT dataChanged(index(riga, colonna), index(riga, colonna));
}

QVariant ModelloBarcode::data(const QModelIndex &i, int role) const
{
    if (!i.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const QVariant v = valore(i.row(), i.column());
    if (v.isNull())
        return QString();
    if (numerica(i.column()))
        return numeroComeMemorizzato(v.toDouble());
    return v.toString();
}

QVariant ModelloBarcode::headerData(int section, Qt::Orientation o, int role) const
{
    if (role != Qt::DisplayRole || o != Qt::Horizontal || section < 0 || section >= ean01::NumeroColonne)
        return QAbstractTableModel::headerData(section, o, role);
    return QString::fromUtf16(Intestazioni[section]);
}

// Only the label count and the conversion factor are typed in the grid:
// the code, its supplier and its model change through the boxes above.
Qt::ItemFlags ModelloBarcode::flags(const QModelIndex &i) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(i);
    if (i.isValid() && (i.column() == ean01::NrE || i.column() == ean01::Fconv))
        f |= Qt::ItemIsEditable;
    return f;
}

bool ModelloBarcode::setData(const QModelIndex &i, const QVariant &v, int role)
{
    if (role != Qt::EditRole || !(flags(i) & Qt::ItemIsEditable))
        return false;
    return scrittore_(i.row(), i.column(), v.toString());
}

} // namespace items

ean01::ean01(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Gestione Barcode"));
    costruisci();
}

void ean01::costruisci()
{
    codarw = kit::casellaGrigia(this, u"codarw");
    desarw = kit::casellaGrigia(this, u"desarw");
    eanw = kit::casella(this, u"eanw", 13);
    DBCombo1 = kit::combo(this, u"DBCombo1", true);
    DBCombo1->lineEdit()->setMaxLength(15);
    DBCombo1->setInsertPolicy(QComboBox::NoInsert);
    tagliaw = kit::casella(this, u"tagliaw", 3);
    DBCombo2 = kit::combo(this, u"DBCombo2", true);
    DBCombo2->lineEdit()->setMaxLength(45);
    DBCombo2->setInsertPolicy(QComboBox::NoInsert);
    desforw = kit::casella(this, u"desforw", 45);
    econvw = kit::casella(this, u"econvw", 15);

    DBGrid1 = kit::griglia(this, u"DBGrid1");
    DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    modello_ = new items::ModelloBarcode(
        [this](int riga, int colonna, const QString &testo) { return scriviCella(riga, colonna, testo); }, this);
    DBGrid1->setModel(modello_);

    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogSaveButton, QStringLiteral("Salva"));
    Command1 = kit::pulsanteImmagine(this, u"Command1", QStyle::SP_DialogCloseButton,
                                     QStringLiteral("Uscita programma"));
    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Elimina"));
    Command4 = kit::pulsante(this, u"Command4", QStringLiteral("Stampa Ean"));
    Command5 = kit::pulsante(this, u"Command5", QStringLiteral("Crea Ean"));
    Command6 = kit::pulsante(this, u"Command6", QStringLiteral("Blocca/Sblocca"));

    auto *v = new QVBoxLayout(this);
    auto *testa = new QGridLayout;
    kit::righe(testa, {{QStringLiteral("Codice Articolo"), codarw},
                       {QStringLiteral("Descrizione Articolo"), desarw},
                       {QStringLiteral("Codice Ean"), eanw},
                       {QStringLiteral(" Modello"), DBCombo1},
                       {QStringLiteral("Taglia"), tagliaw}});
    kit::righe(testa, {{QStringLiteral("Fornitore"), DBCombo2}});
    testa->addWidget(desforw, testa->rowCount() - 1, 2);
    kit::righe(testa, {{QStringLiteral("Fat.Co."), econvw}});
    v->addLayout(testa);

    auto *pulsanti = new QHBoxLayout;
    for (QPushButton *p : {Command2, Command5, Command6, Command3, Command4})
        pulsanti->addWidget(p);
    pulsanti->addStretch();
    pulsanti->addWidget(Command1);
    v->addLayout(pulsanti);
    v->addWidget(DBGrid1, 1);

    kit::ordineTab({eanw, DBCombo1, tagliaw, DBCombo2, desforw, econvw, Command2, Command5, Command6, Command3,
                    Command4, Command1, DBGrid1});

    connect(Command2, &QPushButton::clicked, this, &ean01::salva);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    connect(Command3, &QPushButton::clicked, this, &ean01::elimina);
    connect(Command4, &QPushButton::clicked, this, &ean01::stampaEan);
    connect(Command5, &QPushButton::clicked, this, &ean01::creaEan);
    connect(Command6, &QPushButton::clicked, this, &ean01::bloccaSblocca);
    connect(DBCombo1, &QComboBox::currentTextChanged, this, &ean01::sceltoColore);
    connect(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex &i) { scegliRiga(i.row()); });
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &i) {
                if (i.isValid())
                    scegliRiga(i.row());
            });
}

// The grid's layout: the widths of the shown columns, the hidden ones.
void ean01::vedo()
{
    const std::pair<int, int> larghezze[] = {{CodiceEan, 1700}, {Fornitore, 1800}, {Modello, 700}, {Taglia, 700},
                                             {Inv, 700},        {Acq, 700},        {Resi, 700},    {Ven, 800},
                                             {Giac, 800},       {NrE, 400},        {Fconv, 700}};
    for (const auto &[colonna, twips] : larghezze)
        DBGrid1->setColumnWidth(colonna, kit::twip(twips));
    for (int c = CodiceArticolo; c <= Stato; ++c)
        DBGrid1->setColumnHidden(c, true);
    kit::allargaAlleIntestazioni(DBGrid1);
}

} // namespace vesk
