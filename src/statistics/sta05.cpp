#include "statistics/sta05.h"

#include "admin/anni_societa.h"
#include "admin/comandi.h"
#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/stampa.h"
#include "core/stampanti.h"
#include "core/tasti.h"
#include "statistics/contesto_statistiche.h"
#include "statistics/fatturato_mensile.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

namespace {

const QString DataErrataFatturato = QStringLiteral("La data inserita non è corretta !!!");

// The progress bar's range, as the window was drawn.
constexpr int FineAvanzamento = 50004;

// The columns' backgrounds.
const QColor VerdePallido(192, 255, 192);
const QColor CianoPallido(192, 255, 255);
const QColor RossoPallido(255, 192, 192);
const QColor BluPallido(192, 192, 255);
const QColor GialloPallido(255, 255, 192);

void coloraSfondo(QWidget *w, const QColor &colore)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, colore);
    p.setColor(QPalette::Window, colore);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

sta05::sta05(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Statistiche Fatturato"));
    using Finestra = sta05;
    campi_.crea(this, {
        Campo{VESK_CASELLA(DBCombo1), {}, u"Anno"}.senzaInvio(),
        Campo{VESK_CASELLA(data1w), {}, u"Dal"}.conLarghezza(10).affiancatoAlPrecedente(),
        Campo{VESK_CASELLA(data2w), {}, u"Al"}.conLarghezza(10).affiancatoAlPrecedente(),
    });
    Label1 = kit::etichetta(this, u"Label1", QStringLiteral("Selezionare il Periodo"));
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogApplyButton, QStringLiteral(" Elabora"));
    Command6 = kit::pulsanteImmagine(this, u"Command6", QStyle::SP_DialogCloseButton, QString());
    Command6->setToolTip(QStringLiteral("Uscita"));
    ProgressBar1 = kit::avanzamento(this, u"ProgressBar1", FineAvanzamento);
    ProgressBar1->hide();

    auto *testa = new QHBoxLayout;
    testa->addWidget(Label1);
    testa->addStretch();
    testa->addWidget(Command2);
    testa->addWidget(Command6);
    auto *mesi = new QGridLayout;
    costruisciMesi(mesi);

    auto *v = new QVBoxLayout(this);
    v->addLayout(testa);
    campi_.disponi(v);
    v->addWidget(ProgressBar1);
    v->addLayout(mesi);
    v->addStretch();

    campi_.ordineTab(nullptr, {Command2, Command6});
    OpzioniTasti tasti;
    tasti.invioAvanza = false;
    tasti.colora = false;
    campi_.installa(this, std::move(tasti));
    // The date boxes rest light grey; the one with the focus turns light green.
    verdeAlFuoco(this, {data1w, data2w}, QColor(224, 224, 224));

    connect(DBCombo1, &QComboBox::activated, this, &sta05::annoScelto);
    connect(Command2, &QPushButton::clicked, this, &sta05::elabora);
    connect(Command6, &QPushButton::clicked, this, &QWidget::close);
}

void sta05::costruisciMesi(QGridLayout *g)
{
    const char *const intestazioni[] = {"Mesi", "Costo", "Fatturato", "Utile", "% Ric", "% Var"};
    const char *const nomiIntestazioni[] = {"Label7", "Label8", "Label9", "Label10", "Label6", "Label11"};
    for (int i = 0; i < 6; ++i)
        g->addWidget(kit::etichetta(this, QString::fromLatin1(nomiIntestazioni[i]), QString::fromUtf8(intestazioni[i])),
                     0, i);
    // The month captions: January is Label4, the others the array Label5
    // in its own order; each stands on its month's row.
    const char *const mesi[] = {" Febbraio", " Marzo", " Aprile", " Maggio", " Giugno", " Luglio", " Settembre",
                                " Ottobre", " Agosto", " Novembre", " Dicembre", "   Totali"};
    const int meseDi[] = {2, 3, 4, 5, 6, 7, 9, 10, 8, 11, 12, 13};
    Label4 = kit::etichetta(this, u"Label4", QStringLiteral(" Gennaio"));
    g->addWidget(Label4, 1, 0);
    for (int i = 0; i < 12; ++i) {
        Label5[i] = kit::etichetta(this, QStringLiteral("Label5_%1").arg(i), QString::fromUtf8(mesi[i]));
        g->addWidget(Label5[i], meseDi[i], 0);
    }
    coloraSfondo(Label5[11], GialloPallido);
    const std::pair<std::array<QLineEdit *, 12> *, const char *> colonne[] = {
        {&cs, "cs"}, {&im, "im"}, {&ul, "ul"}, {&ri, "ri"}, {&va, "va"}};
    const QColor colori[] = {VerdePallido, CianoPallido, RossoPallido, BluPallido, BluPallido};
    const int larghezze[] = {1695, 1695, 1695, 735, 735};
    for (int c = 0; c < 5; ++c)
        for (int m = 0; m < 12; ++m) {
            QLineEdit *box = kit::casella(this, QStringLiteral("%1%2").arg(QString::fromLatin1(colonne[c].second))
                                                     .arg(m + 1, 2, 10, QLatin1Char('0')));
            box->setReadOnly(true);
            box->setAlignment(Qt::AlignRight);
            box->setFixedWidth(kit::twip(larghezze[c]));
            coloraSfondo(box, colori[c]);
            (*colonne[c].first)[m] = box;
            g->addWidget(box, m + 1, c + 1);
        }
    int colonna = 1;
    for (QLineEdit **box : {&totco, &totim, &totut, &rit}) {
        const char *nome = box == &totco ? "totco" : box == &totim ? "totim" : box == &totut ? "totut" : "rit";
        *box = kit::casella(this, QString::fromLatin1(nome));
        (*box)->setReadOnly(true);
        (*box)->setAlignment(Qt::AlignRight);
        (*box)->setFixedWidth(kit::twip(larghezze[colonna - 1]));
        coloraSfondo(*box, GialloPallido);
        g->addWidget(*box, 13, colonna++);
    }
    g->setColumnStretch(6, 1);
}

bool sta05::carica()
{
    contesto().codice_cliente = 0;
    contesto<ContestoStatistiche>() = ContestoStatistiche{};
    data1w->setText(dataBreve(QDate(2001, 1, 1)));
    data2w->clear();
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
    // The current year is only shown: the dates stay until a year is picked.
    DBCombo1->setCurrentIndex(DBCombo1->findData(QDate::currentDate().year()));
    return true;
}

void sta05::annoScelto(int indice)
{
    if (indice < 0)
        return;
    const int anno = DBCombo1->itemData(indice).toInt();
    data1w->setText(dataBreve(QDate(anno, 1, 1)));
    data2w->setText(dataBreve(QDate(anno, 12, 31)));
}

void sta05::svuota()
{
    for (auto *colonna : {&cs, &im, &ul, &ri, &va})
        for (QLineEdit *box : *colonna)
            box->clear();
    for (QLineEdit *box : {totco, totim, totut, rit})
        box->clear();
}

void sta05::elabora()
{
    // Each run reads its own bounds: an empty box is no bound.
    QDate dal, al;
    for (auto [box, limite] : {std::pair{data1w, &dal}, std::pair{data2w, &al}}) {
        if (box->text().isEmpty())
            continue;
        const auto d = leggiData(box->text().trimmed());
        if (!d) {
            kit::rifiuta(this, DataErrataFatturato, box, Icona::Informazione);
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
    svuota();
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    auto f = statistics::fatturatoMensile(*db, societa, dal, al);
    ProgressBar1->setValue(std::min(50000, FineAvanzamento));
    ProgressBar1->hide();
    contesto<ContestoStatistiche>().data_dal = dal;
    contesto<ContestoStatistiche>().data_al = al;
    if (!f) {
        errore(f.error());
        return;
    }
    if (f->righe == 0) {
        messaggio(MsgNessunMovimentoFatturato, Icona::Informazione);
        return;
    }
    using statistics::MascheraMese;
    using statistics::MascheraPercentuale;
    for (int m = 1; m <= 12; ++m) {
        cs[m - 1]->setText(formatta(f->costo[m], MascheraMese));
        im[m - 1]->setText(formatta(f->fatturato[m], MascheraMese));
        ul[m - 1]->setText(formatta(f->utile[m], MascheraMese));
        ri[m - 1]->setText(formatta(f->ricarico[m], MascheraPercentuale));
        va[m - 1]->setText(formatta(f->variazione[m], MascheraPercentuale));
    }
    const statistics::TotaliMostrati t = statistics::totaliMostrati(*f);
    totco->setText(t.costo);
    totim->setText(t.fatturato);
    totut->setText(t.utile);
    rit->setText(t.ricarico);
    if (!f->sospette.isEmpty())
        stampaSospette(f->sospette);
}

// The suspicious lines as one print job of their own, on the current
// printer, a line each, in a fixed-pitch font.
void sta05::stampaSospette(const QStringList &righe)
{
    auto s = apriStampante(QString(), LavoroStampa{QStringLiteral("Statistiche Fatturato - righe da controllare")});
    if (!s) {
        errore(s.error());
        return;
    }
    Stampa &p = **s;
    p.impostaCarattere(QStringLiteral("courier new"));
    p.impostaDimensione(10);
    const double fondo = p.scala().bottom();
    for (const QString &riga : righe) {
        if (p.posizioneY() + p.altezzaTesto() > fondo)
            p.nuovaPagina();
        p.scriviRiga(riga);
    }
    if (Status fatto = p.fine(); !fatto)
        errore(fatto.error());
}

} // namespace vesk
