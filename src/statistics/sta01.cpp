#include "statistics/sta01.h"

#include "admin/comandi.h"
#include "cashbook/contesto_scadenze.h"
#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "statistics/selezione_vendite.h"
#include "statistics/statistiche_articoli.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;

sta01::sta01(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Statistiche Fatturato"));
    Label1 = kit::etichetta(this, u"Label1", QStringLiteral("Selezionare le voci desiderate"));
    using Finestra = sta01;
    const auto stato = [](Campo c) { return c.inCornice(u"Frame1", u"Stato"); };
    campi_.crea(this, {
        Campo{VESK_CASELLA(DBCombo1), {}, u"Cliente"}.senzaInvio(),
        Campo{VESK_CASELLA(DBCombo2), {}, u"Gruppo Merceologico"}.senzaInvio(),
        Campo{VESK_CASELLA(data1w), {}, u"  Dalla Data "}.conLarghezza(10),
        Campo{VESK_CASELLA(data2w), {}, u"  Alla Data"}.conLarghezza(10).affiancatoAlPrecedente(),
        stato(Campo{VESK_CASELLA(Option1), {}, u"Listino"}),
        stato(Campo{VESK_CASELLA(Option2), {}, u"Fuori Listino"}.accantoAlPrecedente()),
        stato(Campo{VESK_CASELLA(Option3), {}, u"Tutti"}.accantoAlPrecedente().conInvioQui()),
    });
    DBCombo1->setMinimumContentsLength(30);
    DBCombo2->setMinimumContentsLength(20);

    Label6 = kit::etichetta(this, u"Label6", QString());
    ProgressBar1 = kit::avanzamento(this, u"ProgressBar1", statistics::MassimoAvanzamentoVendite);
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogApplyButton, QStringLiteral("Elabora"));
    Command6 = kit::pulsanteImmagine(this, u"Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command2);
    pulsanti->addStretch();
    pulsanti->addWidget(Command6);

    auto *v = new QVBoxLayout(this);
    v->addWidget(Label1, 0, Qt::AlignHCenter);
    campi_.disponi(v);
    Frame1 = campi_.cornice(u"Frame1");
    v->addWidget(Label6);
    v->addWidget(ProgressBar1);
    v->addLayout(pulsanti);

    campi_.ordineTab(nullptr, {Command2, Command6});
    campi_.allaFine(Command2);
    OpzioniTasti tasti;
    tasti.invioAvanza = false;
    tasti.colora = false;
    campi_.installa(this, std::move(tasti));
    verdeAlFuoco(this, {DBCombo1, DBCombo2, data1w, data2w}, grigioChiaro());

    connect(DBCombo1, &QComboBox::activated, this, &sta01::clienteScelto);
    connect(DBCombo2, &QComboBox::activated, this, &sta01::gruppoScelto);
    connect(Command2, &QPushButton::clicked, this, &sta01::elabora);
    connect(Command6, &QPushButton::clicked, this, &QWidget::close);
}

bool sta01::carica()
{
    Database db;
    if (!apriArchivioSocieta(db))
        return false;
    for (auto [combo, sql] : {std::pair{DBCombo1, statistics::ClientiPerNome},
                              std::pair{DBCombo2, statistics::GruppiStatistica}}) {
        if (Status s = kit::riempiCodici(combo, db, sql); !s) {
            errore(s.error());
            return false;
        }
    }
    data1w->setText(dataBreve(QDate(2001, 1, 1)));
    data2w->clear();
    cliente_ = 0;
    gruppo_.clear();
    Option3->setChecked(true);
    Label6->hide();
    ProgressBar1->hide();
    return true;
}

void sta01::clienteScelto(int indice)
{
    if (indice < 0)
        return;
    coloraVerdeChiaro(DBCombo1);
    cliente_ = DBCombo1->itemData(indice).toLongLong();
}

void sta01::gruppoScelto(int indice)
{
    if (indice < 0)
        return;
    coloraVerdeChiaro(DBCombo2);
    gruppo_ = DBCombo2->itemText(indice).trimmed();
}

void sta01::elabora()
{
    statistics::SelezioneVendite s;
    s.societa = contesto().codice_societa;
    if (s.societa == 0) {
        messaggio(MsgSocietaNonSelezionata, Icona::Informazione);
        return;
    }
    s.commesso = contesto().commesso_attivo;
    if (!leggiPeriodo(this, data1w, data2w, s.dal, s.al, true))
        return;
    s.cliente = cliente_;
    s.gruppo = gruppo_;
    s.stato = Option1->isChecked() ? QStringLiteral("1") : Option2->isChecked() ? QStringLiteral("2") : QString();

    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return;
    }
    Label6->setText(QStringLiteral("Attendere. Selezione dati ..."));
    Label6->show();
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    auto esito = statistics::statisticaClienti(*db, s, [this](int valore) { ProgressBar1->setValue(valore); });
    ProgressBar1->hide();
    // A failed run wrote nothing: the rows of before stay, the window too.
    if (!esito) {
        Label6->hide();
        errore(esito.error());
        return;
    }
    if (!esito->scritta) {
        Label6->hide();
        messaggio(statistics::MsgNessunMovimentoVendite, Icona::Informazione);
        return;
    }
    Label6->setText(QStringLiteral("Attendere. Calcolo Totali per Articolo ..."));
    cashbook::agendeSulMeseCorrente();
    mostraRisultato(this, nome, {s.dal, s.al, s.gruppo.isEmpty() ? statistics::TuttiGruppi : s.gruppo});
}

} // namespace vesk
