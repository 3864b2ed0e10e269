#include "statistics/sta11.h"

#include "admin/comandi.h"
#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "items/Art14.h"
#include "items/Art14b.h"
#include "items/articoli.h"
#include "statistics/contesto_statistiche.h"
#include "statistics/sta03.h"
#include "statistics/sta04.h"
#include "statistics/statistiche_acquisti.h"

#include <QCoreApplication>
#include <QEvent>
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

sta11::sta11(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Statistiche Acquisti"));
    Label1 = kit::etichetta(this, u"Label1", QStringLiteral("Selezionare le voci desiderate"));
    using Finestra = sta11;
    const auto date = [](Campo c) { return c.inCornice(u"Frame1", u"Data"); };
    const auto articoli = [](Campo c) { return c.inCornice(u"Frame2", u"Articoli"); };
    const auto ordine = [](Campo c) { return c.inCornice(u"Frame3", u"Ordinamento"); };
    campi_.crea(this, {
        date(Campo{VESK_CASELLA(data1w), {}, u"  Dal"}.conLarghezza(10)),
        date(Campo{VESK_CASELLA(data2w), {}, u"Al"}.conLarghezza(10).affiancatoAlPrecedente()),
        articoli(Campo{VESK_CASELLA(codar1w), {}, u"Dall'Articolo"}.conLarghezza(15).conInvio([this] {
            if (codar2w->text().isEmpty()) {
                codar2w->setText(codar1w->text());
                desar2w->setText(desar1w->text());
            }
        })),
        articoli(Campo{VESK_CASELLA(desar1w), {}, u"Descrizione"}.conLarghezza(35).soloLettura()
                     .affiancatoAlPrecedente()),
        articoli(Campo{VESK_CASELLA(codar2w), {}, u"All'Articolo"}.conLarghezza(15)),
        articoli(Campo{VESK_CASELLA(desar2w), {}, u"Descrizione"}.conLarghezza(35).soloLettura()
                     .affiancatoAlPrecedente()),
        ordine(Campo{VESK_CASELLA(selalf), {}, u"Alfabetico"}),
        ordine(Campo{VESK_CASELLA(selqua), {}, u"Quantità"}.accantoAlPrecedente()),
        ordine(Campo{VESK_CASELLA(selval), {}, u"Valore"}.accantoAlPrecedente().conInvioQui()),
    });
    for (QLineEdit *box : {desar1w, desar2w})
        kit::ingrigisci(box);

    Label6 = kit::etichetta(this, u"Label6", QString());
    ProgressBar1 = kit::avanzamento(this, u"ProgressBar1", 0);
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
    Frame2 = campi_.cornice(u"Frame2");
    Frame3 = campi_.cornice(u"Frame3");
    v->addWidget(Label6);
    v->addWidget(ProgressBar1);
    v->addLayout(pulsanti);

    campi_.ordineTab(nullptr, {Command2, Command6});
    campi_.allaFine(Command2);
    OpzioniTasti tasti;
    tasti.invioAvanza = false;
    tasti.colora = false;
    tasti.f3 = [this](QWidget *box) { f3(box); };
    campi_.installa(this, std::move(tasti));
    verdeAlFuoco(this, {data1w, data2w}, grigioChiaro());

    connect(Command2, &QPushButton::clicked, this, &sta11::elabora);
    connect(Command6, &QPushButton::clicked, this, &QWidget::close);
}

bool sta11::carica()
{
    if (!svuota())
        return false;
    contesto<ContestoStatistiche>() = ContestoStatistiche{};
    data1w->setText(dataBreve(QDate(2001, 1, 1)));
    selalf->setChecked(true);
    Label6->hide();
    ProgressBar1->hide();
    return true;
}

bool sta11::svuota()
{
    auto db = archivioSocieta();
    Status s = db ? statistics::svuotaTotaliArticoli(*db, contesto().commesso_attivo) : Status(db.failure());
    if (!s) {
        errore(s.error());
        return false;
    }
    return true;
}



void sta11::articoloScelto(QLineEdit *codice, QLineEdit *descrizione, const SceltaArticolo &scelta)
{
    const QString codart = rtrim(scelta.codice);
    codice->setText(codart);
    QString testo = scelta.descrizione;
    if (auto db = archivioSocieta(); testo.isEmpty() && db) {
        auto r = items::rigaArticolo(*db, codart);
        if (r && *r)
            testo = (**r).text(QStringLiteral("desart"));
    }
    descrizione->setText(testo);
}

void sta11::f3(QWidget *casella)
{
    const bool primo = casella == codar1w;
    if (!primo && casella != codar2w)
        return;
    QLineEdit *codice = primo ? codar1w : codar2w;
    QLineEdit *descrizione = primo ? desar1w : desar2w;
    const QString da = codice->text().leftJustified(15, QLatin1Char(' '), true);
    contesto().codice_articolo = da;
    auto ricevi = [this, codice, descrizione](const SceltaArticolo &s) { articoloScelto(codice, descrizione, s); };
    const QString codlis = contesto().listino_corrente.value();
    if (primo)
        Art14::apri(this, da, ricevi, codlis);
    else
        Art14b::apri(this, da, ricevi, codlis);
}

void sta11::elabora()
{
    statistics::SelezioneArticoli s;
    s.societa = contesto().codice_societa;
    if (s.societa == 0) {
        messaggio(MsgSocietaNonSelezionata, Icona::Informazione);
        return;
    }
    s.commesso = contesto().commesso_attivo;
    // A refused date keeps the window open, the focus in its box.
    for (auto [box, limite] : {std::pair{data1w, &s.dal}, std::pair{data2w, &s.al}}) {
        if (box->text().trimmed().isEmpty())
            continue;
        const auto d = leggiData(box->text().trimmed());
        if (!d) {
            kit::rifiuta(this, MsgDataErrata, box, Icona::Informazione);
            return;
        }
        *limite = *d;
    }
    s.articoloDal = codar1w->text();
    s.articoloAl = codar2w->text();
    const auto dato = [](const QString &c) { return !c.isEmpty() && !c.at(0).isSpace(); };
    if (dato(s.articoloDal) && dato(s.articoloAl)
        && rtrim(s.articoloAl).compare(rtrim(s.articoloDal), Qt::CaseInsensitive) < 0) {
        kit::rifiuta(this, MsgIntervalloArticoli, codar2w, Icona::Informazione);
        return;
    }

    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return;
    }
    Label6->setText(MsgAttesaSelezione);
    Label6->show();
    ProgressBar1->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    auto esito = statistics::elaboraArticoli(*db, s);
    ProgressBar1->hide();
    Label6->hide();
    // A failed run wrote nothing: the window stays, with the reason.
    if (!esito) {
        errore(esito.error());
        return;
    }
    if (*esito == statistics::EsitoStatistica::NessunMovimento)
        messaggio(MsgNessunMovimentoArticoli, Icona::Informazione);
    contesto<ContestoStatistiche>().data_dal = s.dal;
    contesto<ContestoStatistiche>().data_al = s.al;
    contesto().tabella_lavoro = statistics::TabellaTotaliArticoli;
    QWidget *apertaDa = registro().apertaDa(nome);
    close();
    if (registro().aperta(sta04::nome))
        registro().ricarica(sta04::nome);
    else
        registro().mostra(sta04::nome, apertaDa);
}

} // namespace vesk
