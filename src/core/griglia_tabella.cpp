#include "core/griglia_tabella.h"

#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/schema_programma.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;

GrigliaTabella::GrigliaTabella(ImpostazioneGriglia impostazione, QWidget *parent) : QWidget(parent)
{
    setWindowTitle(impostazione.titolo);
    // The grid's default write and delete run the window's checks.
    impostazione.controlli = {
        [this](Values &riga) { return controllaRiga(riga); },
        [this](const Database &db, const Row &prima, const Values &dopo) { return controllaModifica(db, prima, dopo); },
        [this](const Database &db, const Row &riga) { return controllaEliminazione(db, riga); }};
    Label2 = kit::etichetta(this, u"Label2", QString());
    DBGrid1 = new GrigliaRighe(std::move(impostazione), this);
    // A window adds its own keys to the grid's.
    DBGrid1->installEventFilter(this);
    Command1 = kit::pulsanteImmagine(this, u"Command1", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));

    corpo_ = new QVBoxLayout(this);
    corpo_->addWidget(Label2);
    corpo_->addWidget(DBGrid1, 1);
    pulsanti_ = new QHBoxLayout;
    pulsanti_->addStretch();
    pulsanti_->addWidget(Command1);
    pulsanti_->addWidget(Command2);
    corpo_->addLayout(pulsanti_);

    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

void GrigliaTabella::ordineTab(const QList<QWidget *> &ricerche)
{
    kit::ordineTab(ricerche + QList<QWidget *>{DBGrid1} + kit::nellOrdine(pulsanti_));
}

GrigliaTabella::~GrigliaTabella() = default;

bool GrigliaTabella::carica()
{
    Label2->setText(contesto().descrizione_societa.value());
    if (!DBGrid1->apriArchivioSocieta(impostazione().parametri))
        return false;
    kit::adattaAllaGriglia(this, DBGrid1);
    return true;
}

Status GrigliaTabella::controllaEliminazione(const Database &db, const Row &riga)
{
    const TableDecl &tabella = impostazione().tabella;
    const Index *chiave = tabella.uniqueKey();
    if (!chiave)
        return {};
    QVariantList valori;
    for (const QString &campo : chiave->columns)
        valori << riga.value(campo);
    // The referrers declared with the program's schema (later folders add
    // theirs there); the table's own declaration when none was registered.
    if (schemaProgramma().table(tabella.name, tabella.store))
        return checkNotReferenced(db, schemaProgramma(), tabella.name, valori);
    Schema proprio;
    proprio.add(tabella);
    return checkNotReferenced(db, proprio, tabella.name, valori);
}

void GrigliaTabella::closeEvent(QCloseEvent *ev)
{
    // Closing writes the row being edited; a row the table refuses is
    // reported and dropped, as closing leaves nothing in edit.
    DBGrid1->salvaRiga(DBGrid1->currentIndex().row());
    QWidget::closeEvent(ev);
}

} // namespace vesk
