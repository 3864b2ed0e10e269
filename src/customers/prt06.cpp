#include "customers/prt06.h"

#include "core/contesto.h"
#include "core/elenco_tabella.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/stampanti.h"
#include "core/tasti.h"
#include "customers/definizioni_clienti.h"
#include "suppliers/definizioni_fornitori.h"
#include "suppliers/contesto_fornitori.h"
#include "tables/contesto_tabelle.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace vesk {

namespace {

constexpr int ClientiPerPagina = 27;
constexpr double AltezzaBandaClienti = 20;
const QString TitoloPrt06 = QStringLiteral("STAMPA DATI CLIENTI");
const QString FaccePrt06 = QStringLiteral("times new roman");

// The cells' left and right edges, in units of the 450 x 650 scale.
const double bordiPrt06[] = {10, 100, 200, 250, 300, 360, 430};

QString fissoPrt06(const QString &testo, int larghezza) { return testo.left(larghezza).leftJustified(larghezza, QLatin1Char(' ')); }

// A number as the listing prints it: a blank for the sign and one after.
QString numeroPrt06(const QVariant &valore)
{
    if (valore.isNull())
        return {};
    return testoStampa(valore, true) + QLatin1Char(' ');
}

// Rounded halves go to the even number, as every rounding of the program.
double arrotondaPrt06(double y) { return std::nearbyint(y); }

// One boxed cell of a header band, its text 5 units below the band's top.
void cellaIntestazione(Stampa &s, double da, double a, double cima, double xTesto)
{
    s.riquadro(da, cima, a, cima + AltezzaBandaClienti);
    s.impostaPosizione(xTesto, cima + 5);
}

void bandaTitolo(Stampa &s, const IntestazioneClienti &t, const QDate &oggi)
{
    s.impostaPosizione(10, 20);
    const double cima = 20 + 5;
    cellaIntestazione(s, 10, 100, cima, 35);
    s.impostaDimensione(10);
    s.impostaGrassetto(false);
    // The date goes out in the face the printer has at that moment.
    s.scrivi(dataBreve(oggi));
    s.impostaCarattere(FaccePrt06);
    cellaIntestazione(s, 100, 300, cima, 125);
    s.impostaDimensione(14);
    s.impostaGrassetto(true);
    s.scrivi(TitoloPrt06);
    cellaIntestazione(s, 300, 430, cima, 305);
    s.impostaDimensione(10);
    s.scriviRiga(fissoPrt06(t.societa, 25));
    s.scriviRiga();
    s.impostaGrassetto(false);
    s.impostaX(10);
}

void bandaAgente(Stampa &s, const IntestazioneClienti &t)
{
    const double cima = arrotondaPrt06(s.posizioneY());
    cellaIntestazione(s, 10, 100, cima, 35);
    s.impostaDimensione(10);
    s.impostaGrassetto(false);
    s.scrivi(QStringLiteral("AGENTE:  ") + numeroPrt06(t.agente));
    cellaIntestazione(s, 100, 300, cima, 125);
    s.impostaGrassetto(true);
    s.scrivi(t.nomeAgente);
    cellaIntestazione(s, 300, 430, cima, 305);
    s.impostaGrassetto(false);
    s.scriviRiga(QStringLiteral(" "));
    s.impostaX(10);
}

// The six boxes of a band with top `cima` and the two lines of texts;
// `grassetto` is the column whose first line prints bold (-1: none).
void bandaCelle(Stampa &s, double cima, const QStringList &celle, int grassetto)
{
    for (int i = 0; i < 6; ++i) {
        s.riquadro(bordiPrt06[i], cima, bordiPrt06[i + 1], cima + AltezzaBandaClienti);
        s.impostaPosizione(bordiPrt06[i] + 2, cima + 2);
        const bool base = s.carattere().grassetto;
        if (i == grassetto)
            s.impostaGrassetto(true);
        s.scrivi(celle.value(i));
        if (i == grassetto)
            s.impostaGrassetto(base);
    }
    for (int i = 0; i < 6; ++i) {
        // The payment terms' text and what follows go out in a small face.
        if (i == 4 && grassetto >= 0)
            s.impostaCarattere(Carattere{QStringLiteral("TERMINAL"), 5, false, false, false});
        const QString testo = celle.value(6 + i);
        if (testo.isEmpty())
            continue;
        s.impostaPosizione(bordiPrt06[i] + 2, cima + 12);
        s.scrivi(testo);
    }
}

// Draws the page header; returns the top of the column-head band.
double testataClienti(Stampa &s, const IntestazioneClienti &t, const QDate &oggi)
{
    s.impostaSpessore(3);
    bandaTitolo(s, t, oggi);
    if (t.agente != 0)
        bandaAgente(s, t);
    s.impostaDimensione(8);
    const double cima = arrotondaPrt06(s.posizioneY()) + 10;
    s.impostaGrassetto(true);
    bandaCelle(s, cima,
               {QStringLiteral("Ragione sociale"), QStringLiteral("Indirizzo"), QStringLiteral(" 1° Telefono"),
                QStringLiteral(" Fax"), QStringLiteral("Banca"), QStringLiteral("C/C Banca"),
                QStringLiteral("Partita Iva   Codice"), QStringLiteral(" Cap Città  Pr."), QStringLiteral(" 2° Telefono"),
                QString(), QStringLiteral("Tipo Pagamento"), QStringLiteral("ABI  CAB")},
               -1);
    s.impostaGrassetto(false);
    s.impostaSpessore(1);
    return cima;
}

// The twelve cells of a customer row.
CelleCliente cellePrt06(const data::Row &r)
{
    auto v = [&r](const char16_t *campo) { return testoStampa(r.value(QString::fromUtf16(campo))); };
    const QString dueSpazi = QStringLiteral("  ");
    return {fissoPrt06(v(u"dsccliente"), 23),
            v(u"indirizzo"),
            v(u"telefono1"),
            v(u"fax"),
            v(u"banca"),
            v(u"cc"),
            v(u"piva") + QStringLiteral("   ") + numeroPrt06(r.value(QStringLiteral("codcliente"))),
            v(u"cap") + dueSpazi + v(u"citta") + dueSpazi + v(u"provincia"),
            v(u"telefono2"),
            QStringLiteral(" "),
            fissoPrt06(v(u"tdsc_pagamento"), 30),
            v(u"abi") + dueSpazi + v(u"cab")};
}

} // namespace

void stampaClienti(Stampa &s, const IntestazioneClienti &intestazione, const QList<CelleCliente> &clienti,
                   const QDate &oggi)
{
    s.impostaScala(0, 0, 450, 650);
    double riga = testataClienti(s, intestazione, oggi);
    int righe = 0;
    for (const CelleCliente &c : clienti) {
        if (righe == ClientiPerPagina) {
            s.nuovaPagina();
            riga = testataClienti(s, intestazione, oggi);
            righe = 0;
        }
        ++righe;
        riga += AltezzaBandaClienti;
        bandaCelle(s, riga, c, 0);
        s.impostaCarattere(Carattere{FaccePrt06, 8, false, false, false});
    }
}

prt06::prt06(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Clienti"));
    Label1 = kit::etichetta(this, u"Label1", QStringLiteral("Stampa Dati Clienti"));
    QFont f = Label1->font();
    f.setPointSize(18);
    f.setBold(true);
    Label1->setFont(f);
    Frame1 = kit::cornice(this, u"Frame1", QStringLiteral("Tipo Selezione"));
    Option1 = kit::opzione(Frame1, u"Option1", QStringLiteral("In ordine alfabetico"));
    Option2 = kit::opzione(Frame1, u"Option2", QStringLiteral("In ordine di codice"));
    Option3 = kit::opzione(Frame1, u"Option3", QStringLiteral("Per Agente"));
    DBCombo1 = kit::combo(Frame1, u"DBCombo1");
    DBCombo1->setMinimumContentsLength(30);
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_FileDialogDetailedView, QStringLiteral("Stampa"));
    Command6 = kit::pulsanteImmagine(this, u"Command6", QStyle::SP_ArrowBack, QStringLiteral("Chiudi"));
    Label4 = kit::etichetta(this, u"Label4", QStringLiteral("Stampa Dati Clienti terminata..."));

    auto *opzioni = new QVBoxLayout(Frame1);
    opzioni->addWidget(Option1);
    opzioni->addWidget(Option2);
    auto *agente = new QHBoxLayout;
    agente->addWidget(Option3);
    agente->addWidget(DBCombo1);
    opzioni->addLayout(agente);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command2);
    pulsanti->addWidget(Label4);
    pulsanti->addStretch();
    pulsanti->addWidget(Command6);
    auto *v = new QVBoxLayout(this);
    v->addWidget(Label1, 0, Qt::AlignHCenter);
    v->addWidget(Frame1);
    v->addLayout(pulsanti);

    connect(Option3, &QRadioButton::clicked, DBCombo1, &QWidget::show);
    connect(DBCombo1, &QComboBox::activated, this, &prt06::agenteScelto);
    connect(Command2, &QPushButton::clicked, this, &prt06::stampa);
    connect(Command6, &QPushButton::clicked, this, &QWidget::close);
    Command2->setFocus();
}

bool prt06::carica()
{
    contesto<ContestoFornitori>().codice_agente = 0;
    DBCombo1->hide();
    Label4->hide();
    if (!apriArchivioSocieta(db_))
        return false;
    auto agenti = db_.query(suppliers::AgentiPerNome);
    if (!agenti) {
        errore(agenti.error());
        return false;
    }
    for (const data::Row &a : *agenti)
        DBCombo1->addItem(a.text(QStringLiteral("dscagente")), a.integer(QStringLiteral("codage")));
    DBCombo1->setCurrentIndex(-1);
    return true;
}

void prt06::agenteScelto(int indice)
{
    if (indice < 0)
        return;
    contesto<ContestoFornitori>().codice_agente = DBCombo1->itemData(indice).toInt();
    contesto<ContestoFornitori>().descrizione_agente = DBCombo1->itemText(indice);
    coloraGiallo(DBCombo1);
}

// The agent the window's own list shows (0 for none): an agent another
// window picked meanwhile in the working context is not this listing's.
int prt06::agenteMostrato() const { return DBCombo1->currentIndex() >= 0 ? DBCombo1->currentData().toInt() : 0; }

Result<ElencoClienti> prt06::clienti() const
{
    // The payment terms' text comes with each customer: blank when the
    // customer has no payment code or no term has it.
    const QString sql = customers::righeStampaClienti(Option3->isChecked(), Option2->isChecked());
    QVariantList valori;
    if (Option3->isChecked())
        valori << agenteMostrato();
    data::Transaction lettura(db_, data::Transaction::Read);
    auto righe = db_.query(sql, valori);
    if (!righe)
        return righe.failure();
    ElencoClienti out;
    out.celle.reserve(righe->size());
    for (const data::Row &r : *righe) {
        out.celle.append(cellePrt06(r));
        out.ultimoPagamento = int(r.integer(QStringLiteral("codpagamento")));
    }
    return out;
}

void prt06::stampa()
{
    if (!Option1->isChecked() && !Option2->isChecked() && !Option3->isChecked()) {
        avviso(QStringLiteral("Scegliere il tipo di selezione"));
        return;
    }
    auto elenco = clienti();
    if (!elenco) {
        errore(QStringLiteral("Stampa non eseguita: ") + elenco.error());
        return;
    }
    auto lavoro = apriStampante(QString(), LavoroStampa{TitoloPrt06, 1});
    if (!lavoro) {
        avviso(lavoro.error());
        return;
    }
    // The agent band goes with the agent's listing only.
    const int agente = Option3->isChecked() ? agenteMostrato() : 0;
    const IntestazioneClienti intestazione{contesto().descrizione_societa.value(), agente, DBCombo1->currentText()};
    stampaClienti(**lavoro, intestazione, elenco->celle, QDate::currentDate());
    auto fatto = (*lavoro)->fine();
    if (!fatto) {
        errore(QStringLiteral("Stampa non eseguita: ") + fatto.error());
        return;
    }
    contesto<ContestoTabelle>().codice_pagamento = elenco->ultimoPagamento;
    Command2->hide();
    Label4->show();
}

} // namespace vesk
