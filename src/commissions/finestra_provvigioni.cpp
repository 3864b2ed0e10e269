#include "commissions/finestra_provvigioni.h"

#include "core/griglia_righe.h"
#include "core/kit.h"
#include "core/tasti.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

namespace {

ImpostazioneGriglia soloConsultazione(ImpostazioneGriglia g)
{
    for (int i = 0; i < g.campi.size(); ++i)
        g.solaLettura << i;
    g.aggiunta = false;
    g.iconaDomanda = Icona::Domanda;
    g.righeIntere = true;
    return g;
}

} // namespace

FinestraProvvigioni::FinestraProvvigioni(ImpostazioneGriglia griglia, QString chiave, QWidget *parent)
    : QWidget(parent), chiave_(std::move(chiave))
{
    setWindowTitle(QStringLiteral("Provvigioni Agente"));
    Label2 = kit::etichetta(this, u"Label2", QString());
    DBGrid1 = new GrigliaRighe(soloConsultazione(std::move(griglia)), this);
    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Elimina"));
    Command4 = kit::pulsanteImmagine(this, u"Command4", QStyle::SP_DialogSaveButton, QStringLiteral("Salva"));
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));
    pulsanti_ = new QHBoxLayout;
    pulsanti_->addWidget(Command4);
    pulsanti_->addWidget(Command3);
    pulsanti_->addStretch();
    pulsanti_->addWidget(Command2);
    connect(Command3, &QPushButton::clicked, this, &FinestraProvvigioni::elimina);
    connect(Command4, &QPushButton::clicked, this, [this] { salva(); });
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex &i) { rigaCliccata(DBGrid1->riga(i.row())); });
    connect(DBGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex &i) { apriRiga(i.row()); });
    DBGrid1->impostazione().invio = [this](int riga) { apriRiga(riga); };
    connect(DBGrid1, &GrigliaRighe::rigaEliminata, this, [this] {
        scelta_.clear();
        Command3->setVisible(false);
        svuota();
    });
}

FinestraProvvigioni::~FinestraProvvigioni() = default;

void FinestraProvvigioni::disponi(const QList<std::pair<QString, QWidget *>> &caselle)
{
    auto *griglia = new QGridLayout;
    kit::colonne(griglia, caselle);
    griglia->setColumnStretch(1, 1);
    auto *corpo = new QVBoxLayout(this);
    corpo->addWidget(Label2);
    corpo->addWidget(DBGrid1, 1);
    corpo->addLayout(griglia);
    corpo->addLayout(pulsanti_);
}

bool FinestraProvvigioni::leggi(const QVariantList &parametri)
{
    Command3->setVisible(false);
    if (!DBGrid1->apriArchivioSocieta(parametri))
        return false;
    OpzioniTasti tasti;
    tasti.invioAvanza = false;
    tasti.griglia = DBGrid1;
    installaTasti(this, tasti);
    kit::adattaAllaGriglia(this, DBGrid1);
    return true;
}

void FinestraProvvigioni::apriRiga(int riga)
{
    if (riga < 0 || riga >= DBGrid1->righe())
        return;
    rigaCliccata(DBGrid1->riga(riga));
    if (QWidget *w = primoValore())
        w->setFocus(Qt::OtherFocusReason);
}

void FinestraProvvigioni::scelta(const QString &chiave)
{
    scelta_ = chiave;
    Command3->setVisible(true);
}

void FinestraProvvigioni::elimina()
{
    // The row clicked, whatever was typed in the boxes since.
    if (!scelta_.isEmpty())
        DBGrid1->chiediEliminazione(DBGrid1->rigaDi(chiave_, scelta_));
}

} // namespace vesk
