#include "stock/sta06.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/righe_griglia.h"
#include "core/tasti.h"
#include "items/Art14.h"
#include "purchases/orders/ricalcolo_acquisti.h"
#include "stock/ricalcoli.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vesk {

using namespace vesk::data;

namespace {

constexpr int MassimoBarraMovimenti = 50004;
constexpr int PassiBarraMovimenti = 50000;

} // namespace

sta06::sta06(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QString::fromUtf8("Correzioni quantità movimentate"));
    Label1 = kit::etichetta(this, u"Label1", QStringLiteral("Selezionare le voci desiderate"));
    using Finestra = sta06;
    const auto elaborazioni = [](Campo c) { return c.inCornice(u"Frame2", u"Elaborazioni"); };
    const auto articolo = [](Campo c) { return c.inCornice(u"Frame1", u"Selezione Articolo"); };
    const auto stato = [](Campo c) { return c.inCornice(u"Frame4", u"Stato"); };
    campi_.crea(this, {
        elaborazioni(Campo{VESK_CASELLA(acq), {}, u"Acquisti"}),
        articolo(Campo{VESK_CASELLA(codar1w), {}, u"Codice"}.conLarghezza(15).conScelta([this](QWidget *) {
            sceltaArticolo();
        })),
        articolo(Campo{VESK_CASELLA(desartw), {}, u"Descrizione"}.conLarghezza(35).soloLettura()
                     .affiancatoAlPrecedente()),
        stato(Campo{VESK_CASELLA(solopri), {}, u"Solo Primari"}),
        stato(Campo{VESK_CASELLA(Option2), {}, u"Fuori Listino"}.accantoAlPrecedente()),
        stato(Campo{VESK_CASELLA(Option1), {}, u"Listino"}.accantoAlPrecedente()),
        stato(Campo{VESK_CASELLA(tutti), {}, u"Tutti"}.accantoAlPrecedente().conInvioQui()),
        Campo{VESK_CASELLA(data1w), {}, u"  Dalla Data "}.conLarghezza(10),
        Campo{VESK_CASELLA(data2w), {}, u"  Alla Data"}.conLarghezza(10).affiancatoAlPrecedente(),
    });
    kit::ingrigisci(desartw);

    Label6 = kit::etichetta(this, u"Label6", QString());
    ProgressBar1 = kit::avanzamento(this, u"ProgressBar1", MassimoBarraMovimenti);
    Command2 = kit::pulsante(this, u"Command2", QStringLiteral("Elabora"));
    Command6 = kit::pulsante(this, u"Command6", QStringLiteral("Uscita"));
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command2);
    pulsanti->addStretch();
    pulsanti->addWidget(Command6);

    auto *v = new QVBoxLayout(this);
    v->addWidget(Label1, 0, Qt::AlignHCenter);
    campi_.disponi(v);
    Frame1 = campi_.cornice(u"Frame1");
    Frame2 = campi_.cornice(u"Frame2");
    Frame4 = campi_.cornice(u"Frame4");
    v->addWidget(Label6);
    v->addWidget(ProgressBar1);
    v->addLayout(pulsanti);
    // The phase and the bar keep their room while hidden, so a run does
    // not make the window grow.
    for (QWidget *w : {static_cast<QWidget *>(Label6), static_cast<QWidget *>(ProgressBar1)}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }

    campi_.ordineTab(nullptr, kit::nellOrdine(pulsanti));
    campi_.allaFine(Command2);
    OpzioniTasti tasti;
    tasti.invioAvanza = false;
    // The date boxes take their own colours (grey, light green with the focus).
    tasti.coloriPropri = {data1w, data2w};
    campi_.installa(this, std::move(tasti));
    verdeAlFuoco(this, {data1w, data2w}, grigioChiaro());

    connect(Command2, &QPushButton::clicked, this, &sta06::elabora);
    connect(Command6, &QPushButton::clicked, this, &QWidget::close);
}

bool sta06::carica()
{
    const QDate oggi = QDate::currentDate();
    data1w->setText(dataBreve(QDate(oggi.year(), 1, 1)));
    data2w->setText(dataBreve(oggi));
    tutti->setChecked(true);
    Label6->hide();
    ProgressBar1->hide();
    return true;
}



void sta06::sceltaArticolo()
{
    const QString da = codar1w->text().leftJustified(15, QLatin1Char(' '), true);
    contesto().codice_articolo = da;
    Art14::apri(
        this, da,
        [this](const SceltaArticolo &s) {
            codar1w->setText(rtrim(s.codice));
            desartw->setText(s.descrizione);
        },
        contesto().listino_corrente.value());
}

void sta06::avanza(const QString &fase, qint64 fatto, qint64 totale)
{
    if (Label6->text() != fase || !Label6->isVisible()) {
        Label6->setText(fase);
        Label6->show();
        Label6->repaint();
    }
    ProgressBar1->show();
    // The bar keeps within its range whatever the count.
    const qint64 passo = totale > 0 ? fatto * PassiBarraMovimenti / totale : PassiBarraMovimenti;
    ProgressBar1->setValue(int(std::clamp<qint64>(passo, 0, MassimoBarraMovimenti)));
    ProgressBar1->repaint();
}

void sta06::elabora()
{
    // A date that is not a date stops the run before anything changes;
    // an empty box is no bound.
    QDate dal, al;
    for (auto [box, limite] : {std::pair{data1w, &dal}, std::pair{data2w, &al}}) {
        if (box->text().trimmed().isEmpty())
            continue;
        const auto d = leggiData(box->text().trimmed());
        if (!d) {
            kit::rifiuta(this, MessaggioDataNonCorretta, box, Icona::Informazione);
            return;
        }
        *limite = *d;
    }
    Database db;
    if (!apriArchivioSocieta(db))
        return;
    Status esito;
    if (tutti->isChecked()) {
        avanza(stock::FaseDdtFornitori, 0, 1);
        esito = purchases::orders::ricalcolo_acquisti(db, dal, al, [this](int fatto, int totale) {
            avanza(stock::FaseDdtFornitori, fatto, totale);
        });
    } else {
        stock::SelezioneMovimenti s;
        s.societa = contesto().codice_societa;
        s.operatore = contesto().commesso_attivo;
        s.dal = dal;
        s.al = al;
        s.articolo = codar1w->text();
        auto scritte = stock::elencoMovimenti(db, s, [this](const QString &fase, qint64 fatto, qint64 totale) {
            avanza(fase, fatto, totale);
        });
        if (!scritte)
            esito = scritte.failure();
    }
    ProgressBar1->hide();
    // A failed run wrote nothing: the counters and the rows are as they were.
    if (!esito) {
        errore(esito.error());
        return;
    }
    messaggio(items::MessaggioElaborazioneTerminata, Icona::Informazione);
}

} // namespace vesk
