#include "statistics/sta10.h"

#include "admin/comandi.h"
#include "cashbook/contesto_scadenze.h"
#include "core/contesto.h"
#include "core/fogli.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/percorsi.h"
#include "core/tasti.h"
#include "statistics/selezione_vendite.h"
#include "statistics/statistiche_articoli.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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

sta10::sta10(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Statistiche Fatturato"));
    Label1 = kit::etichetta(this, u"Label1", QStringLiteral("Statistiche fatturato articoli"));
    using Finestra = sta10;
    const auto stato = [](Campo c) { return c.inCornice(u"Frame1", u"Stato"); };
    const auto selezioni = [](Campo c) { return c.inCornice(u"Frame2", u"Selezioni"); };
    const auto ordine = [](Campo c) { return c.inCornice(u"Frame3", u"Ordinamento"); };
    const auto articoli = [](Campo c) { return c.inCornice(u"Frame4", u"Selezione Articoli"); };
    campi_.crea(this, {
        Campo{VESK_CASELLA(data1w), {}, u"  Dalla Data "}.conLarghezza(10),
        Campo{VESK_CASELLA(data2w), {}, u"  Alla Data"}.conLarghezza(10).affiancatoAlPrecedente(),
        Campo{VESK_CASELLA(DBCombo2), {}, u"Gruppo Merceologico"}.senzaInvio(),
        stato(Campo{VESK_CASELLA(Option1), {}, u"Listino"}),
        stato(Campo{VESK_CASELLA(Option2), {}, u"Fuori Listino"}.accantoAlPrecedente()),
        stato(Campo{VESK_CASELLA(Option3), {}, u"Tutti"}.accantoAlPrecedente()),
        selezioni(Campo{VESK_CASELLA(seltut), {}, u"Tutto"}),
        selezioni(Campo{VESK_CASELLA(selbol), {}, u"Bolle"}.accantoAlPrecedente()),
        selezioni(Campo{VESK_CASELLA(selfat), {}, u"Fatture"}.accantoAlPrecedente()),
        ordine(Campo{VESK_CASELLA(selval), {}, u"Valore"}),
        ordine(Campo{VESK_CASELLA(selqua), {}, u"Quantità"}.accantoAlPrecedente()),
        ordine(Campo{VESK_CASELLA(selalf), {}, u"Alfabetico"}.accantoAlPrecedente()),
        articoli(Campo{VESK_CASELLA(mov), {}, u"Movimentati"}),
        articoli(Campo{VESK_CASELLA(nomov), {}, u"Non Movimentati"}.accantoAlPrecedente().conInvioQui()),
    });
    DBCombo2->setMinimumContentsLength(20);

    Label6 = kit::etichetta(this, u"Label6", QString());
    ProgressBar1 = kit::avanzamento(this, u"ProgressBar1", statistics::MassimoAvanzamentoVendite);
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
    Frame3 = campi_.cornice(u"Frame3");
    Frame4 = campi_.cornice(u"Frame4");
    v->addWidget(Label6);
    v->addWidget(ProgressBar1);
    v->addLayout(pulsanti);

    campi_.ordineTab(nullptr, {Command2, Command6});
    campi_.allaFine(Command2);
    OpzioniTasti tasti;
    tasti.invioAvanza = false;
    tasti.colora = false;
    campi_.installa(this, std::move(tasti));
    verdeAlFuoco(this, {data1w, data2w, DBCombo2}, grigioChiaro());

    connect(DBCombo2, &QComboBox::activated, this, &sta10::gruppoScelto);
    connect(Command2, &QPushButton::clicked, this, &sta10::elabora);
    connect(Command6, &QPushButton::clicked, this, &QWidget::close);
}

bool sta10::carica()
{
    Database db;
    if (!apriArchivioSocieta(db))
        return false;
    if (Status s = kit::riempiCodici(DBCombo2, db, statistics::GruppiStatistica); !s) {
        errore(s.error());
        return false;
    }
    mov->setChecked(true);
    data1w->setText(dataBreve(QDate(QDate::currentDate().year(), 1, 1)));
    data2w->clear();
    gruppo_.clear();
    Option3->setChecked(true);
    // "Tutto" is shown and is what a run reads: both passes.
    seltut->setChecked(true);
    selalf->setChecked(true);
    Label6->hide();
    ProgressBar1->hide();
    const Contesto &c = contesto();
    setWindowTitle(QStringLiteral("Statistiche fatturato Articoli   %1  %2  %3")
                       .arg(c.codice_societa)
                       .arg(c.descrizione_societa.value().leftJustified(30, QLatin1Char(' '), true))
                       .arg(c.anno_lavoro));
    return true;
}

void sta10::gruppoScelto(int indice)
{
    if (indice < 0)
        return;
    coloraVerdeChiaro(DBCombo2);
    gruppo_ = DBCombo2->itemText(indice).trimmed();
}

void sta10::stato(const QString &testo)
{
    Label6->setText(testo);
    Label6->show();
    Label6->repaint();
}

void sta10::elabora()
{
    statistics::SelezioneVendite s;
    // "Non Movimentati" lists items whatever order its bounds come in.
    if (!leggiPeriodo(this, data1w, data2w, s.dal, s.al, !nomov->isChecked()))
        return;
    if (nomov->isChecked()) {
        non_movimentati(s.dal, s.al);
        return;
    }
    s.societa = contesto().codice_societa;
    if (s.societa == 0) {
        messaggio(MsgSocietaNonSelezionata, Icona::Informazione);
        return;
    }
    s.commesso = contesto().commesso_attivo;
    s.gruppo = gruppo_;
    s.stato = Option1->isChecked() ? QStringLiteral("1") : Option2->isChecked() ? QStringLiteral("2") : QString();
    const statistics::FontiVendite fonti = selbol->isChecked()   ? statistics::FontiVendite::Bolle
                                           : selfat->isChecked() ? statistics::FontiVendite::Fatture
                                                                 : statistics::FontiVendite::Tutto;
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return;
    }
    stato(fonti == statistics::FontiVendite::Bolle ? QStringLiteral("Attendere. Selezione dati Bolle ...")
                                                   : QStringLiteral("Attendere. Selezione dati Fatture..."));
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    auto esito = statistics::statisticaArticoli(*db, s, fonti, [this](int valore) { ProgressBar1->setValue(valore); });
    ProgressBar1->hide();
    if (!esito) {
        Label6->hide();
        errore(esito.error());
        return;
    }
    // One message for each pass that selected nothing.
    if (!esito->fattureTrovate)
        messaggio(statistics::MsgNessunMovimentoVendite, Icona::Informazione);
    if (!esito->bolleTrovate)
        messaggio(statistics::MsgNessunMovimentoVendite, Icona::Informazione);
    // Nothing selected at all: the rows of before stay, and so does the window.
    if (!esito->scritta) {
        Label6->hide();
        return;
    }
    stato(QStringLiteral("Attendere. Calcolo Totali Bolle per Articolo ..."));
    cashbook::agendeSulMeseCorrente();
    mostraRisultato(this, nome, {s.dal, s.al, s.gruppo.isEmpty() ? statistics::TuttiGruppi : s.gruppo});
}

void sta10::non_movimentati(const QDate &dal, const QDate &al)
{
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return;
    }
    stato(QStringLiteral("Attendere qualche minuto. Inizio elaborazione,controllo date..."));
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    auto aggiornate = statistics::aggiornaUltimeVendite(*db);
    if (!aggiornate) {
        ProgressBar1->hide();
        errore(aggiornate.error());
        return;
    }
    ProgressBar1->setValue(statistics::MassimoAvanzamentoVendite / 2);
    stato(QStringLiteral("Fine elaborazione,controllo date..."));
    auto righe = statistics::articoliNonVenduti(*db, dal, al);
    if (!righe) {
        ProgressBar1->hide();
        errore(righe.error());
        return;
    }
    stato(QStringLiteral(" Scrivo su foglio EXCEL ..."));
    const QString percorso = percorsi::daWindows(FileNonVenduti);
    // The folder is the program's own: made when missing.
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    const QString titolo = QStringLiteral("CONTROLLO ARTICOLI NON VENDUTI DAL  ") + data1w->text()
                           + QStringLiteral(" AL  ") + data2w->text();
    Status scritta = statistics::scriviCartellaNonVenduti(percorso, titolo, *righe);
    ProgressBar1->hide();
    // A workbook that could not be written: the window stays, with the reason.
    if (!scritta) {
        messaggio(scritta.error(), Icona::Errore);
        return;
    }
    cashbook::agendeSulMeseCorrente();
    if (!fogli::apri(percorso))
        messaggio(QStringLiteral("Il foglio è stato salvato in ") + QDir::toNativeSeparators(percorso)
                      + QStringLiteral("\nma non è stato possibile aprirlo"),
                  Icona::Avviso);
    close();
}

} // namespace vesk
