#include "statistics/sta12.h"

#include "admin/comandi.h"
#include "cashbook/contesto_scadenze.h"
#include "core/contesto.h"
#include "core/fogli.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/stato.h"
#include "core/tasti.h"
#include "statistics/contesto_statistiche.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vesk {

namespace {

const QString DataErrataVendite = QStringLiteral("La data inserita non è corretta !!!");
const QString TerminataVendite = QStringLiteral("Elaborazione terminata");
const QColor GrigioRiposo(224, 224, 224);
const QColor VerdeScelta(128, 255, 128);

void coloraScelta(QWidget *w, const QColor &colore)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, colore);
    p.setColor(QPalette::Button, colore);
    w->setPalette(p);
}

// A pair of option buttons in a frame of their own.
QGroupBox *coppiaOpzioni(QWidget *genitore, QStringView nome, const QString &titolo, QRadioButton *a, QRadioButton *b)
{
    auto *f = kit::cornice(genitore, nome, titolo);
    auto *h = new QHBoxLayout(f);
    a->setParent(f);
    b->setParent(f);
    h->addWidget(a);
    h->addWidget(b);
    return f;
}

// The text of a lookup combo's pick; empty while nothing is picked.
QString sceltaCombo(const QComboBox *c) { return c->currentIndex() < 0 ? QString() : c->currentText(); }

} // namespace

sta12::sta12(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Statistiche Fatturato"));
    Label1 = kit::titolo(this, u"Label1", QStringLiteral("Selezionare le voci desiderate"));
    txtStatus = new QPlainTextEdit(this);
    txtStatus->setObjectName(QStringLiteral("txtStatus"));
    txtStatus->setReadOnly(true);
    ProgressBar1 = kit::avanzamento(this, u"ProgressBar1", 0);
    ProgressBar1->hide();
    Command2 = kit::pulsante(this, u"Command2", QStringLiteral("Elabora"));
    Command6 = kit::pulsante(this, u"Command6", QStringLiteral("Uscita"));

    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(costruisciDate());
    sinistra->addWidget(costruisciAgente());
    sinistra->addWidget(txtStatus, 1);
    auto *corpo = new QHBoxLayout;
    corpo->addLayout(sinistra);
    corpo->addWidget(costruisciSelezione(), 1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(ProgressBar1, 1);
    pulsanti->addStretch();
    pulsanti->addWidget(Command2);
    pulsanti->addWidget(Command6);
    auto *v = new QVBoxLayout(this);
    v->addWidget(Label1);
    v->addLayout(corpo, 1);
    v->addLayout(pulsanti);

    kit::ordineTab({data1w, data2w, ftesto, fexce, Option1, Option2, DBCombo1, DBCombo5, DBCombo7, DBCombo8,
                    DBCombo9, DBCombo10, DBCombo11, DBCombo12, DBCombo2, DBCombo3, simod, nomod, tu, at, tart, tcli,
                    Command2, Command6});
    OpzioniTasti tasti;
    tasti.invioAvanza = false;
    tasti.colora = false;
    installaTasti(this, std::move(tasti));
    // `chiaro` gives these light grey; the one with the focus turns green.
    verdeAlFuoco(this, {DBCombo1, DBCombo2, data1w, data2w}, GrigioRiposo);
    collegaScelte();
    connect(Command2, &QPushButton::clicked, this, &sta12::elabora);
    connect(Command6, &QPushButton::clicked, this, &QWidget::close);
}

QGroupBox *sta12::costruisciDate()
{
    auto *f = kit::cornice(this, u"CorniceDate", QStringLiteral("Selezione Date di consegna merci"));
    data1w = kit::casella(f, u"data1w", 10);
    data2w = kit::casella(f, u"data2w", 10);
    ftesto = kit::opzione(f, u"ftesto", QStringLiteral("file Testo"));
    fexce = kit::opzione(f, u"fexce", QStringLiteral("file Excel"));
    auto *g = new QGridLayout(f);
    kit::righe(g, {{QStringLiteral("  Dalla Data "), data1w}, {QStringLiteral("  Alla Data"), data2w}});
    g->addWidget(ftesto, 0, 2);
    g->addWidget(fexce, 1, 2);
    return f;
}

QGroupBox *sta12::costruisciAgente()
{
    auto *f = kit::cornice(this, u"CorniceAgente", QStringLiteral("Selezione Agente"));
    Frame1 = kit::cornice(f, u"Frame1", QStringLiteral("Agente"));
    DBCombo1 = kit::combo(Frame1, u"DBCombo1");
    auto *h1 = new QHBoxLayout(Frame1);
    h1->addWidget(DBCombo1);
    Option1 = kit::opzione(f, u"Option1", QStringLiteral("Singolo"));
    Option2 = kit::opzione(f, u"Option2", QStringLiteral("Tutti"));
    auto *h = new QHBoxLayout(f);
    h->addWidget(Frame1, 1);
    h->addWidget(Option1);
    h->addWidget(Option2);
    return f;
}

QGroupBox *sta12::costruisciSelezione()
{
    auto *f = kit::cornice(this, u"CorniceSelezione", QStringLiteral("Selezione"));
    const std::pair<QComboBox **, const char16_t *> combo[] = {
        {&DBCombo5, u"DBCombo5"},   {&DBCombo7, u"DBCombo7"},   {&DBCombo8, u"DBCombo8"}, {&DBCombo9, u"DBCombo9"},
        {&DBCombo10, u"DBCombo10"}, {&DBCombo11, u"DBCombo11"}, {&DBCombo12, u"DBCombo12"},
        {&DBCombo2, u"DBCombo2"},   {&DBCombo3, u"DBCombo3"}};
    for (const auto &[membro, nome] : combo)
        *membro = kit::combo(f, nome);
    auto *g = new QGridLayout(f);
    kit::righe(g, {{QStringLiteral("Giorno di visita"), DBCombo5},
                   {QStringLiteral("Tipologia cliente"), DBCombo7},
                   {QStringLiteral("Pos.geografica"), DBCombo8},
                   {QStringLiteral("Zona"), DBCombo9},
                   {QStringLiteral("Insegna"), DBCombo10},
                   {QStringLiteral("Gruppo di app.nza"), DBCombo11},
                   {QStringLiteral("Frequ. Visita"), DBCombo12},
                   {QStringLiteral("Cap"), DBCombo2},
                   {QStringLiteral("Cliente"), DBCombo3}});
    simod = kit::opzione(f, u"simod", QStringLiteral("Mod."));
    nomod = kit::opzione(f, u"nomod", QStringLiteral("Tutti"));
    tu = kit::opzione(f, u"tu", QStringLiteral("Tutti"));
    at = kit::opzione(f, u"at", QStringLiteral("Solo Attivi"));
    tart = kit::opzione(f, u"tart", QStringLiteral("Totali per Articoli"));
    tcli = kit::opzione(f, u"tcli", QStringLiteral("Totali per cliente"));
    // The option frames go under the last row the combos took.
    const auto sotto = [g](QGroupBox *cornice) { g->addWidget(cornice, g->rowCount(), 0, 1, 2); };
    sotto(coppiaOpzioni(f, u"CorniceModificati", QStringLiteral("Selezione Clienti"), simod, nomod));
    sotto(coppiaOpzioni(f, u"CorniceAttivi", QStringLiteral("Selezione Clienti"), tu, at));
    sotto(coppiaOpzioni(f, u"CorniceTotali", QStringLiteral("Tipo foglio Excel"), tart, tcli));
    g->setColumnStretch(1, 1);
    return f;
}

void sta12::collegaScelte()
{
    connect(Option1, &QRadioButton::toggled, Frame1, &QWidget::setEnabled);
    connect(DBCombo1, &QComboBox::activated, this, [this](int i) {
        coloraScelta(DBCombo1, VerdeScelta);
        agente_ = DBCombo1->itemData(i).toLongLong();
    });
    connect(DBCombo3, &QComboBox::activated, this, [this](int i) {
        coloraScelta(DBCombo3, VerdeScelta);
        cliente_ = DBCombo3->itemData(i).toLongLong();
    });
}

bool sta12::riempi()
{
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return false;
    }
    auto agenti = statistics::agentiDaScegliere(*db);
    auto clienti = agenti ? statistics::clientiDaScegliere(*db) : Result<QList<statistics::VoceScelta>>(agenti.failure());
    if (!clienti) {
        errore(clienti.error());
        return false;
    }
    for (const auto &[combo, voci] : {std::pair{DBCombo1, &*agenti}, std::pair{DBCombo3, &*clienti}}) {
        combo->clear();
        for (const statistics::VoceScelta &v : *voci)
            combo->addItem(v.testo, v.codice);
        combo->setCurrentIndex(-1);
    }
    const std::pair<QComboBox *, const char *> visite[] = {
        {DBCombo5, "giorni"},   {DBCombo7, "tipologia"},  {DBCombo8, "posizione"}, {DBCombo9, "zone"},
        {DBCombo10, "insegna"}, {DBCombo11, "gruppoapp"}, {DBCombo12, "frequenza"}, {DBCombo2, "cap"}};
    for (const auto &[combo, tabella] : visite) {
        auto testi = statistics::voci(*db, QString::fromLatin1(tabella));
        if (!testi) {
            errore(testi.error());
            return false;
        }
        combo->clear();
        combo->addItems(*testi);
        combo->setCurrentIndex(-1);
    }
    return true;
}

bool sta12::carica()
{
    Option2->setChecked(true);
    Frame1->setEnabled(false);
    agente_ = 0;
    cliente_ = 0;
    tu->setChecked(true);
    ftesto->setChecked(true);
    simod->setChecked(true);
    if (!riempi())
        return false;
    txtStatus->clear();
    aggiungi_stato(QStringLiteral("Effettuare le selezioni e cliccare su Elabora"));
    tcli->setChecked(true);
    data1w->setText(dataBreve(QDate(QDate::currentDate().year(), 1, 1)));
    data2w->setText(dataBreve(QDate::currentDate()));
    contesto().codice_cliente = 0;
    contesto<ContestoStatistiche>() = ContestoStatistiche{};
    ProgressBar1->hide();
    return true;
}

void sta12::aggiungi_stato(const QString &testo) { scrivi_stato(txtStatus, testo); }

statistics::SceltaClienti sta12::scelte() const
{
    statistics::SceltaClienti s;
    s.giorno = sceltaCombo(DBCombo5);
    s.tipologia = sceltaCombo(DBCombo7);
    s.posizione = sceltaCombo(DBCombo8);
    s.zona = sceltaCombo(DBCombo9);
    s.insegna = sceltaCombo(DBCombo10);
    s.gruppo = sceltaCombo(DBCombo11);
    s.frequenza = sceltaCombo(DBCombo12);
    s.cap = sceltaCombo(DBCombo2);
    // "Tutti" drops the agent, whatever was picked under "Singolo".
    s.agente = Option1->isChecked() ? int(agente_) : 0;
    s.cliente = cliente_;
    s.soloAttivi = at->isChecked();
    s.soloModificati = simod->isChecked();
    return s;
}

void sta12::elabora()
{
    // Each run reads its own bounds: an empty box is no bound, a blank
    // is not a date.
    statistics::Periodo p;
    for (auto [box, limite] : {std::pair{data1w, &p.dal}, std::pair{data2w, &p.al}}) {
        if (box->text().isEmpty())
            continue;
        const auto d = leggiData(box->text().trimmed());
        if (!d) {
            kit::rifiuta(this, DataErrataVendite, box, Icona::Informazione);
            return;
        }
        *limite = *d;
    }
    const int societa = contesto().codice_societa;
    if (societa == 0) {
        messaggio(MsgSocietaNonSelezionata, Icona::Informazione);
        return;
    }
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return;
    }
    const statistics::SceltaClienti s = scelte();
    const auto stato = [this](const QString &t) { aggiungi_stato(t); };
    ProgressBar1->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const bool cartella = tcli->isChecked() && fexce->isChecked();
    Result<statistics::EsitoEsportazione> esito =
        cartella ? statistics::totaliClienti(*db, societa, s, p, stato)
        : tcli->isChecked() ? statistics::totaliClientiTesto(*db, societa, s, p, stato)
                            : statistics::totaliArticoliTesto(*db, societa, s, p, stato);
    ProgressBar1->hide();
    contesto<ContestoStatistiche>().data_dal = p.dal;
    contesto<ContestoStatistiche>().data_al = p.al;
    if (!esito) {
        // The window stays open with its choices; the earlier file stays.
        aggiungi_stato(esito.error());
        messaggio(esito.error(), Icona::Errore);
        return;
    }
    const QString percorso = QDir::toNativeSeparators(esito->percorso);
    cashbook::agendeSulMeseCorrente();
    close();
    if (cartella) {
        if (!fogli::apri(esito->percorso)) {
            messaggio(QStringLiteral("Il foglio è stato salvato in %1\nma non è stato possibile aprirlo").arg(percorso),
                      Icona::Avviso);
            return;
        }
        messaggio(TerminataVendite + QStringLiteral("\nIl foglio è stato salvato in ") + percorso, Icona::Informazione);
        return;
    }
    // The user is told where the file is, to take it on.
    messaggio(TerminataVendite + QStringLiteral("\nIl file è stato salvato in ") + percorso, Icona::Informazione);
}

} // namespace vesk
