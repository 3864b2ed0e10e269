#include "tables/num02.h"

#include "core/contesto.h"
#include "core/messaggi.h"
#include "core/percorsi.h"
#include "tables/numerazione.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vesk {

namespace {

// A year of 0 (none chosen yet) means the current calendar year; the
// session's working year itself is left alone.
int annoOCorrente(int anno) { return anno != 0 ? anno : QDate::currentDate().year(); }

} // namespace

num02::num02(QWidget *parent) : num02(QStringLiteral("numeri"), parent) {}

num02::num02(QString tabella, QWidget *parent) : QWidget(parent), tabella_(std::move(tabella))
{
    setWindowTitle(QStringLiteral(" Crea Numeratori"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    DBGrid1 = new QTableWidget(0, 2, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("tipo"), QStringLiteral("descrizione")});
    DBGrid1->setColumnWidth(0, 600 / 15);
    DBGrid1->setColumnWidth(1, 4500 / 15);
    Label3 = new QLabel(QStringLiteral("I numeratori per il nuovo anno sono stati creati..."), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setToolTip(QStringLiteral("Uscita programma"));

    // The label lies beneath the grid and shows when the grid is hidden.
    auto *pila = new QStackedLayout;
    pila->setStackingMode(QStackedLayout::StackAll);
    pila->addWidget(DBGrid1);
    pila->addWidget(Label3);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addLayout(pila, 1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(Command1);
    pulsanti->addWidget(Command2);
    layout->addLayout(pulsanti);

    connect(Command1, &QPushButton::clicked, this, &num02::crea);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

int num02::anno() const { return annoOCorrente(contesto().anno_lavoro); }

bool num02::carica()
{
    auto db = data::Database::open(percorsi::risolvi(contesto().percorso_archivio.trimmed()));
    if (!db) {
        messaggio(db.error(), Icona::Errore);
        return false;
    }
    db_ = *db;
    Label2->setText(contesto().descrizione_societa.value());
    auto tipi = db_.query(QStringLiteral("SELECT tipo, descrizione FROM numtipo ORDER BY tipo"));
    if (!tipi) {
        messaggio(tipi.error(), Icona::Errore);
        return false;
    }
    DBGrid1->setRowCount(int(tipi->size()));
    for (int i = 0; i < tipi->size(); ++i) {
        DBGrid1->setItem(i, 0, new QTableWidgetItem(tipi->at(i).text(QStringLiteral("tipo"))));
        DBGrid1->setItem(i, 1, new QTableWidgetItem(tipi->at(i).text(QStringLiteral("descrizione"))));
    }
    return true;
}

void num02::crea()
{
    auto aggiunte = tables::apriSerie(db_, tabella_, contesto().codice_societa, anno());
    if (!aggiunte) {
        messaggio(aggiunte.error(), Icona::Errore);
        return;
    }
    DBGrid1->hide();
}

pnu02::pnu02(QWidget *parent) : num02(QStringLiteral("pregistri"), parent) {}

// The register series are looked up and added for one year, the
// accounting year that pnu01 shows.
int pnu02::anno() const { return annoOCorrente(contesto().anno_contabile); }

} // namespace vesk
