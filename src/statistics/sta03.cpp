#include "statistics/sta03.h"

#include "admin/anni_societa.h"
#include "admin/comandi.h"
#include "core/contesto.h"
#include "core/elenco.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "items/Art14.h"
#include "items/Art14b.h"
#include "items/articoli.h"
#include "items/contesto_articoli.h"
#include "statistics/contesto_statistiche.h"
#include "statistics/sta03w.h"
#include "statistics/statistiche_acquisti.h"
#include "suppliers/contesto_fornitori.h"
#include "suppliers/scheda_fornitore.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;

namespace {

const QString SceltaFornitori = QStringLiteral("for04");

// The number at the start of `testo` (0 when there is none).
qint64 cifreIniziali(const QString &testo)
{
    qint64 n = 0;
    for (const QChar c : testo.trimmed()) {
        if (!c.isDigit() || n > 99999999)
            break;
        n = n * 10 + c.digitValue();
    }
    return n;
}

} // namespace

sta03::sta03(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Statistiche Fornitori"));
    using Finestra = sta03;
    const auto date = [](Campo c) { return c.inCornice(u"Frame1", u"Selezione Date"); };
    const auto fornitore = [](Campo c) { return c.inCornice(u"Frame2", u"Fornitore"); };
    const auto articoli = [](Campo c) { return c.inCornice(u"Frame3", u"Articoli"); };
    campi_.crea(this, {
        date(Campo{VESK_CASELLA(data1w), {}, u"Dalla Data"}.conLarghezza(10)),
        date(Campo{VESK_CASELLA(data2w), {}, u"Alla Data"}.conLarghezza(10).affiancatoAlPrecedente()),
        date(Campo{VESK_CASELLA(DBCombo1), {}, u"Anno"}.senzaInvio().affiancatoAlPrecedente()),
        fornitore(Campo{VESK_CASELLA(codforw), {}, u"Codice"}.conLarghezza(10).conInvio([this] { anagr(); })),
        // A name is typed only to look the supplier up with F3.
        fornitore(Campo{VESK_CASELLA(desforw)}.conLarghezza(45).accantoAlPrecedente().senzaInvio()),
        fornitore(Campo{VESK_CASELLA(indirw), {}, u"Indirizzo"}.conLarghezza(45).soloLettura()),
        fornitore(Campo{VESK_CASELLA(capw), {}, u"Cap"}.conLarghezza(5).soloLettura()),
        fornitore(Campo{VESK_CASELLA(cittaw), {}, u"Città"}.conLarghezza(30).soloLettura().affiancatoAlPrecedente()),
        fornitore(Campo{VESK_CASELLA(prw), {}, u"Prov."}.conLarghezza(2).soloLettura().affiancatoAlPrecedente()),
        articoli(Campo{VESK_CASELLA(codar1w), {}, u"Dall'Articolo"}.conLarghezza(15).conInvio([this] {
            if (codar2w->text().isEmpty())
                codar2w->setText(codar1w->text());
        })),
        articoli(Campo{VESK_CASELLA(desar1w), {}, u"Descrizione"}.conLarghezza(35).soloLettura()
                     .affiancatoAlPrecedente()),
        articoli(Campo{VESK_CASELLA(codar2w), {}, u"All'Articolo"}.conLarghezza(15)),
        articoli(Campo{VESK_CASELLA(desar2w), {}, u"Descrizione"}.conLarghezza(35).soloLettura()
                     .affiancatoAlPrecedente()),
    });
    for (QLineEdit *box : {indirw, capw, cittaw, prw, desar1w, desar2w})
        kit::ingrigisci(box);

    Command1 = kit::pulsanteImmagine(this, u"Command1", QStyle::SP_DialogApplyButton, QStringLiteral("Elabora"));
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));
    ProgressBar1 = kit::avanzamento(this, u"ProgressBar1", 0);
    ProgressBar1->hide();
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command1);
    pulsanti->addWidget(ProgressBar1, 1);
    pulsanti->addStretch();
    pulsanti->addWidget(Command2);

    auto *v = new QVBoxLayout(this);
    campi_.disponi(v);
    Frame1 = campi_.cornice(u"Frame1");
    Frame2 = campi_.cornice(u"Frame2");
    Frame3 = campi_.cornice(u"Frame3");
    v->addLayout(pulsanti);

    campi_.ordineTab(nullptr, {Command1, Command2});
    campi_.allaFine(Command1);
    // The window colours its own boxes light green.
    OpzioniTasti tasti;
    tasti.invioAvanza = false;
    tasti.colora = false;
    tasti.f3 = [this](QWidget *box) { f3(box); };
    campi_.installa(this, std::move(tasti));
    verdeAlFuoco(this, {data1w, data2w, codforw, codar1w, codar2w});

    connect(DBCombo1, &QComboBox::activated, this, &sta03::annoScelto);
    connect(Command1, &QPushButton::clicked, this, &sta03::elabora);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

bool sta03::carica()
{
    codforw->clear();
    contesto().codice_fornitore = 0;
    contesto<ContestoStatistiche>() = ContestoStatistiche{};
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return false;
    }
    auto anni = anniElencati(*db);
    if (!anni) {
        errore(anni.error());
        return false;
    }
    DBCombo1->clear();
    for (int anno : *anni)
        DBCombo1->addItem(QString::number(anno), anno);
    const int corrente = DBCombo1->findData(QDate::currentDate().year());
    DBCombo1->setCurrentIndex(corrente);
    return true;
}



void sta03::annoScelto(int indice)
{
    if (indice < 0)
        return;
    const int anno = DBCombo1->itemData(indice).toInt();
    data1w->setText(dataBreve(QDate(anno, 1, 1)));
    data2w->setText(dataBreve(QDate(anno, 12, 31)));
}

void sta03::anagr()
{
    bool numero = false;
    const qint64 codice = codforw->text().trimmed().toLongLong(&numero);
    if (codforw->text().trimmed().isEmpty() || !numero)
        return;
    contesto().codice_fornitore = int(codice);
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return;
    }
    auto r = suppliers::leggiFornitore(*db, codice);
    if (!r) {
        errore(r.error());
        return;
    }
    // An unknown code changes nothing.
    if (*r)
        mostraFornitore(**r);
}

void sta03::mostraFornitore(const Row &r)
{
    codforw->setText(QString::number(r.integer(QStringLiteral("codfornitore"))));
    desforw->setText(r.text(QStringLiteral("dscfornitore")));
    indirw->setText(r.text(QStringLiteral("indirizzo")));
    capw->setText(r.text(QStringLiteral("cap")));
    cittaw->setText(r.text(QStringLiteral("citta")));
    prw->setText(r.text(QStringLiteral("provincia")));
    contesto<ContestoFornitori>().descrizione_fornitore = r.text(QStringLiteral("dscfornitore"));
}

// The picker's choice names the item; without a description of its own
// it takes the item card's.
void sta03::articoloScelto(QLineEdit *codice, QLineEdit *descrizione, const SceltaArticolo &scelta)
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

void sta03::f3(QWidget *casella)
{
    if (casella == codforw || casella == desforw) {
        if (casella == codforw) {
            contesto<ContestoFornitori>().descrizione_fornitore = QString();
            contesto().codice_fornitore = int(cifreIniziali(codforw->text()));
        } else {
            contesto().codice_fornitore = 0;
            contesto<ContestoFornitori>().descrizione_fornitore = desforw->text();
        }
        apriScelta(SceltaFornitori, this, [this](const Row &r) { mostraFornitore(r); });
        return;
    }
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

void sta03::elabora()
{
    statistics::SelezioneFornitori s;
    s.societa = contesto().codice_societa;
    if (s.societa == 0) {
        messaggio(MsgSocietaNonSelezionata, Icona::Informazione);
        return;
    }
    s.commesso = contesto().commesso_attivo;
    s.annoLavoro = contesto().anno_lavoro;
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
    if (const QString codice = codforw->text().trimmed(); !codice.isEmpty()) {
        bool numero = false;
        s.fornitore = codice.toLongLong(&numero);
        if (!numero || s.fornitore < 0) {
            kit::rifiuta(this, MsgCodiceFornitoreNumerico, codforw, Icona::Informazione);
            return;
        }
    }
    s.articoloDal = rtrim(codar1w->text());
    s.articoloAl = rtrim(codar2w->text());
    if (!s.articoloDal.trimmed().isEmpty() && !s.articoloAl.trimmed().isEmpty()
        && s.articoloAl.trimmed().compare(s.articoloDal.trimmed(), Qt::CaseInsensitive) < 0) {
        kit::rifiuta(this, MsgIntervalloArticoli, codar2w, Icona::Informazione);
        return;
    }
    contesto().codice_fornitore = int(s.fornitore);
    contesto().codice_articolo = s.articoloDal.leftJustified(15, QLatin1Char(' '), true);
    contesto<ContestoArticoli>().codice_articolo_al = s.articoloAl;

    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return;
    }
    ProgressBar1->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    auto esito = statistics::elaboraFornitori(*db, s);
    ProgressBar1->hide();
    if (!esito) {
        errore(esito.error());
        return;
    }
    contesto<ContestoStatistiche>().data_dal = s.dal;
    contesto<ContestoStatistiche>().data_al = s.al;
    if (*esito == statistics::EsitoStatistica::NessunMovimento) {
        messaggio(MsgNessunMovimentoFornitori, Icona::Errore);
        return;
    }
    // A result window already open shows the new rows.
    if (registro().aperta(sta03w::nome))
        registro().ricarica(sta03w::nome);
    else
        registro().mostra(sta03w::nome, this);
}

} // namespace vesk
