#include "admin/lis03.h"

#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/percorsi.h"
#include "admin/riparazioni.h"
#include "data/database.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;

lis03::lis03(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Controllo e aggiorna archivi"));
    Label2 = kit::titolo(this, u"Label2", QStringLiteral("Controllo  e aggiorna Archivi"));
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Metto tutti gli articoli primari "));
    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Aggiorno gruppo merceologico su fatture"));
    Command4 = kit::pulsante(this, u"Command4", QStringLiteral("Sistemo Costo M.P. Negativo"));
    Command6 = kit::pulsante(this, u"Command6", QStringLiteral("Aggiorna tipo Pagamento su fatture "));
    Command2 = kit::pulsante(this, u"Command2", {}, QStringLiteral("Uscita programma"), QStyle::SP_DialogCloseButton);
    ProgressBar1 = kit::avanzamento(this, u"ProgressBar1", 20005);
    Label3 = kit::etichetta(this, u"Label3", QStringLiteral("Elaborazione terminata con successo ...."));

    auto *v = new QVBoxLayout(this);
    v->addWidget(Label2);
    for (QPushButton *b : {Command1, Command3, Command4, Command6})
        v->addWidget(b);
    v->addWidget(ProgressBar1);
    v->addWidget(Label3);
    v->addWidget(Command2, 0, Qt::AlignRight);

    connect(Command1, &QPushButton::clicked, this, &lis03::primari);
    connect(Command3, &QPushButton::clicked, this, &lis03::gruppi);
    connect(Command4, &QPushButton::clicked, this, &lis03::costi);
    connect(Command6, &QPushButton::clicked, this, &lis03::pagamenti);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

bool lis03::carica()
{
    // A repair no folder offers has no button.
    for (const auto &[pulsante, nome] : {std::pair{Command1, admin::RiparazioneArticoliPrimari},
                                         std::pair{Command3, admin::RiparazioneGruppiFatture},
                                         std::pair{Command4, admin::RiparazioneCostiNegativi},
                                         std::pair{Command6, admin::RiparazionePagamentiFatture}})
        pulsante->setVisible(bool(admin::riparazione(nome)));
    Command2->show();
    Label3->hide();
    ProgressBar1->hide();
    return true;
}

void lis03::esegui(QPushButton *pulsante, const QString &nome)
{
    // The run works on copies of the company and year, so the working
    // context stays as it was.
    const admin::AmbitoRiparazione ambito{contesto().codice_societa, contesto().anno_lavoro};
    const admin::Riparazione riparazione = admin::riparazione(nome);
    if (!riparazione)
        return;
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    ProgressBar1->repaint();
    auto db = Database::open(percorsi::risolvi(contesto().percorso_archivio.trimmed()));
    Result<bool> fatto = db ? riparazione(*db, ambito) : Result<bool>(db.failure());
    if (!fatto) {
        ProgressBar1->hide();
        errore(QStringLiteral("Attenzione !!! Nessuna modifica è stata fatta: %1").arg(fatto.error()));
        return;
    }
    ProgressBar1->setValue(ProgressBar1->maximum());
    // An empty table keeps its button: there was nothing to repair yet.
    if (*fatto)
        pulsante->hide();
}

void lis03::primari() { esegui(Command1, admin::RiparazioneArticoliPrimari); }

void lis03::gruppi() { esegui(Command3, admin::RiparazioneGruppiFatture); }

void lis03::costi() { esegui(Command4, admin::RiparazioneCostiNegativi); }

void lis03::pagamenti() { esegui(Command6, admin::RiparazionePagamentiFatture); }

} // namespace vesk
