#include "tables/num02.h"

#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/griglia_tabella.h"
#include "tables/numerazione.h"
#include "tables/riferimento.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QTableView>
#include <QVBoxLayout>

namespace vesk {

namespace {

// A year of 0 (none chosen yet) means the current calendar year; the
// session's working year itself is left alone.
int annoOCorrente(int anno) { return anno != 0 ? anno : QDate::currentDate().year(); }

// The heading of a column of `numtipo`, as declared.
QString intestazioneTipi(const QString &campo) { return tables::tabellaNumtipo().column(campo)->intestazione(); }

// The kinds of series, each opened for the year.
DefinizioneElenco elencoTipi()
{
    DefinizioneElenco d;
    d.tabella = QStringLiteral("numtipo");
    d.colonne = {{QStringLiteral("tipo"), intestazioneTipi(QStringLiteral("tipo")), 600},
                 {QStringLiteral("descrizione"), intestazioneTipi(QStringLiteral("descrizione")), 4500}};
    d.ordine = QStringLiteral("tipo");
    d.griglia = QStringLiteral("DBGrid1");
    return d;
}

} // namespace

num02::num02(QWidget *parent) : num02(QStringLiteral("numeri"), parent) {}

num02::num02(QString tabella, QWidget *parent)
    : FinestraElenco(elencoTipi(), {}, parent), tabella_(std::move(tabella))
{
    setWindowTitle(QStringLiteral(" Crea Numeratori"));
    costruisciRicerche();
    DBGrid1 = griglia();
    Label2 = kit::etichetta(this, u"Label2", {});
    Label3 = kit::etichetta(this, u"Label3", QStringLiteral("I numeratori per il nuovo anno sono stati creati..."));
    Command1 = kit::pulsanteImmagine(this, u"Command1", QStyle::SP_DialogApplyButton,
                                     QStringLiteral("Crea i numeratori del nuovo anno"));
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));

    // The label lies beneath the grid and shows when the grid is hidden.
    auto *posto = new QWidget(this);
    auto *pila = new QStackedLayout(posto);
    pila->setContentsMargins(0, 0, 0, 0);
    pila->setStackingMode(QStackedLayout::StackAll);
    delete corpo()->replaceWidget(DBGrid1, posto);
    pila->addWidget(DBGrid1);
    pila->addWidget(Label3);
    corpo()->insertWidget(0, Label2);
    pulsanti()->addStretch();
    pulsanti()->addWidget(Command1);
    pulsanti()->addWidget(Command2);

    connect(Command1, &QPushButton::clicked, this, &num02::crea);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

int num02::anno() const { return annoOCorrente(contesto().anno_lavoro); }

bool num02::carica()
{
    Label2->setText(contesto().descrizione_societa.value());
    if (!FinestraElenco::carica())
        return false;
    return true;
}

void num02::crea()
{
    auto db = archivioSocieta();
    if (!db) {
        messaggio(db.error(), Icona::Errore);
        return;
    }
    auto aggiunte = tables::apriSerie(*db, tabella_, contesto().codice_societa, anno());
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
