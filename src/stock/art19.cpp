#include "stock/art19.h"

#include "core/kit.h"
#include "core/messaggi.h"
#include "items/giacenze.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace vesk {

namespace {

constexpr int MassimoBarraAzzeramento = 20005;
constexpr int PassiBarraAzzeramento = 20000;

} // namespace

art19::art19(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Inventari"));
    Label2 = kit::titolo(this, u"Label2", QStringLiteral("AZZERAMENTO QUANTITA"));
    QList<QCheckBox *> opzioni;
    Frame1 = kit::corniceSpunte(this, u"Frame1", QString::fromUtf8("Quantità"),
                                {{QStringLiteral("Check1"), QStringLiteral("Inventario"), QString()},
                                 {QStringLiteral("Check2"), QStringLiteral("Movimenti"), QString()}},
                                2, opzioni);
    Check1 = opzioni.value(0);
    Check2 = opzioni.value(1);
    Command3 = kit::pulsanteImmagine(this, u"Command3", QStyle::SP_DialogApplyButton,
                                     QString::fromUtf8("Azzeramento quantità"));
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
    ProgressBar1 = kit::avanzamento(this, u"ProgressBar1", MassimoBarraAzzeramento);
    Label3 = kit::etichetta(this, u"Label3", items::MessaggioElaborazioneTerminata);

    auto *v = new QVBoxLayout(this);
    v->addWidget(Label2, 0, Qt::AlignHCenter);
    v->addWidget(Frame1);
    v->addWidget(ProgressBar1);
    v->addWidget(Label3);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command3);
    pulsanti->addStretch();
    pulsanti->addWidget(Command2);
    v->addLayout(pulsanti);

    connect(Command3, &QPushButton::clicked, this, &art19::elabora);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

bool art19::carica()
{
    Check1->setChecked(false);
    Check2->setChecked(false);
    ProgressBar1->hide();
    Label3->hide();
    return true;
}

void art19::elabora()
{
    if (messaggio(items::DomandaAzzeramento, Icona::Nessuna, Pulsanti::SiNo) != Risposta::Si)
        return;
    data::Database db;
    if (!apriArchivioSocieta(db))
        return;
    // Only a ticked box counts; a greyed one does not.
    const bool inventario = Check1->checkState() == Qt::Checked;
    const bool movimenti = Check2->checkState() == Qt::Checked;
    Label3->hide();
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    auto esito = items::azzeramento_giacenze(db, inventario, movimenti, [this](int fatte, int totale) {
        // The bar keeps within its range whatever the count.
        const qint64 passo = totale > 0 ? qint64(fatte) * PassiBarraAzzeramento / totale : PassiBarraAzzeramento;
        ProgressBar1->setValue(int(std::clamp<qint64>(passo, 0, MassimoBarraAzzeramento)));
        ProgressBar1->repaint();
    });
    ProgressBar1->hide();
    // A failed run wrote nothing: the counters are as they were.
    if (!esito) {
        errore(esito.error());
        return;
    }
    Label3->show();
}

} // namespace vesk
