#include "customers/prt07.h"

#include "core/contesto.h"
#include "core/elenco_tabella.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/stampanti.h"
#include "customers/scelta_clienti.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <initializer_list>

namespace vesk {

namespace {

constexpr int EtichetteInRiga = 3;
constexpr int RigheEtichettePerPagina = 6;
// The left edges of the three label columns and the top of the first row,
// in units of the 450 x 650 scale; rows are 110 units apart.
const double colonneEtichette[EtichetteInRiga] = {15, 165, 310};
constexpr double CimaEtichette = 30;
constexpr double PassoEtichette = 110;

QString fissoPrt07(const data::Row &r, const QString &campo, int larghezza)
{
    return testoStampa(r.value(campo)).left(larghezza).leftJustified(larghezza, QLatin1Char(' '));
}

// One line of the row of labels: each label's text at its column, the
// line 2 units under where the previous one ended.
void rigaEtichette(Stampa &s, const QList<Etichetta> &riga, QString Etichetta::*campo)
{
    s.impostaY(std::nearbyint(s.posizioneY()) + 2);
    const double y = s.posizioneY();
    for (int i = 0; i < EtichetteInRiga; ++i) {
        s.impostaPosizione(colonneEtichette[i], y);
        const QString testo = i < riga.size() ? riga.at(i).*campo : QString();
        if (i + 1 < EtichetteInRiga)
            s.scrivi(testo);
        else
            s.scriviRiga(testo);
    }
}

// The postcode, then the town 2 units after where the postcode ended.
void rigaCapCitta(Stampa &s, const QList<Etichetta> &riga)
{
    s.impostaY(std::nearbyint(s.posizioneY()) + 2);
    const double y = s.posizioneY();
    for (int i = 0; i < EtichetteInRiga; ++i) {
        const Etichetta e = i < riga.size() ? riga.at(i) : Etichetta{};
        s.impostaPosizione(colonneEtichette[i], y);
        s.scrivi(e.cap);
        s.impostaX(std::nearbyint(s.posizioneX()) + 2);
        if (i + 1 < EtichetteInRiga)
            s.scrivi(e.citta);
        else
            s.scriviRiga(e.citta);
    }
}

// One row of up to three labels at row `n` of the page.
void etiche(Stampa &s, const QList<Etichetta> &riga, int n)
{
    const double cima = CimaEtichette + PassoEtichette * n;
    s.impostaCarattere(Carattere{QStringLiteral("times new roman"), 12, false, false, false});
    for (int i = 0; i < EtichetteInRiga; ++i) {
        s.impostaPosizione(colonneEtichette[i], cima);
        const QString saluto = QStringLiteral("Gent.mo/ma");
        if (i + 1 < EtichetteInRiga)
            s.scrivi(saluto);
        else
            s.scriviRiga(saluto);
    }
    s.impostaGrassetto(true);
    rigaEtichette(s, riga, &Etichetta::nome);
    s.impostaGrassetto(false);
    rigaEtichette(s, riga, &Etichetta::indirizzo);
    rigaCapCitta(s, riga);
    rigaEtichette(s, riga, &Etichetta::provincia);
}

} // namespace

void stampaEtichette(Stampa &s, const QList<Etichetta> &etichette)
{
    s.impostaScala(0, 0, 450, 650);
    int righe = 0;
    for (qsizetype da = 0; da < etichette.size(); da += EtichetteInRiga) {
        if (righe == RigheEtichettePerPagina) {
            s.nuovaPagina();
            righe = 0;
        }
        etiche(s, etichette.mid(da, EtichetteInRiga), righe);
        ++righe;
    }
}

prt07::prt07(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Clienti"));
    Label1 = kit::etichetta(this, u"Label1", QStringLiteral("Stampa Etichette Clienti"));
    QFont f = Label1->font();
    f.setPointSize(18);
    f.setBold(true);
    Label1->setFont(f);
    label5 = kit::etichetta(this, u"label5", QStringLiteral("(Etichette su Formato A4 3  col. x 6 righe)"));
    Label2 = kit::etichetta(this, u"Label2", QStringLiteral("Dal nominativo................"));
    clidaw = kit::casella(this, u"clidaw");
    Label3 = kit::etichetta(this, u"Label3", QStringLiteral("Al   nominativo................"));
    cliaaw = kit::casella(this, u"cliaaw");
    Label6 = kit::etichetta(this, u"Label6", QStringLiteral("(Blanks=Tutti)"));
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_FileDialogDetailedView, QStringLiteral("Stampa"));
    Command6 = kit::pulsanteImmagine(this, u"Command6", QStyle::SP_ArrowBack, QStringLiteral("Chiudi"));
    Label4 = kit::etichetta(this, u"Label4", QStringLiteral("Stampa Dati Clienti terminata..."));

    auto *g = new QGridLayout;
    g->addWidget(Label2, 0, 0);
    g->addWidget(clidaw, 0, 1);
    g->addWidget(Label3, 1, 0);
    g->addWidget(cliaaw, 1, 1);
    g->addWidget(Label6, 2, 1);
    g->addWidget(Command2, 3, 0);
    g->addWidget(Label4, 3, 1);
    g->addWidget(Command6, 4, 0);
    auto *v = new QVBoxLayout(this);
    v->addWidget(Label1, 0, Qt::AlignHCenter);
    v->addWidget(label5, 0, Qt::AlignHCenter);
    v->addLayout(g);

    connect(Command2, &QPushButton::clicked, this, &prt07::stampa);
    connect(Command6, &QPushButton::clicked, this, &QWidget::close);
    Command2->setFocus();
}

bool prt07::carica()
{
    Label4->hide();
    clidaw->clear();
    cliaaw->clear();
    return true;
}

Result<QList<Etichetta>> prt07::etichette() const
{
    auto db = archivioSocieta();
    if (!db)
        return db.failure();
    data::Transaction lettura(*db, data::Transaction::Read);
    auto righe = customers::clientiDaEtichettare(*db, clidaw->text(), cliaaw->text());
    if (!righe)
        return righe.failure();
    QList<Etichetta> out;
    for (const data::Row &r : *righe)
        out.append({fissoPrt07(r, QStringLiteral("dsccliente"), 30), fissoPrt07(r, QStringLiteral("indirizzo"), 30),
                    fissoPrt07(r, QStringLiteral("cap"), 5), fissoPrt07(r, QStringLiteral("citta"), 20),
                    fissoPrt07(r, QStringLiteral("provincia"), 2)});
    return out;
}

void prt07::stampa()
{
    if (!cliaaw->text().isEmpty() && clidaw->text().compare(cliaaw->text(), Qt::CaseInsensitive) > 0) {
        kit::rifiuta(this, QStringLiteral("Il nominativo iniziale segue quello finale: nessuna etichetta stampata"), clidaw,
                     Icona::Avviso);
        return;
    }
    auto elenco = etichette();
    if (!elenco) {
        errore(QStringLiteral("Stampa non eseguita: ") + elenco.error());
        return;
    }
    if (elenco->isEmpty()) {
        avviso(QStringLiteral("Nessun cliente nei nominativi scelti: nessuna etichetta stampata"));
        return;
    }
    auto lavoro = apriStampante(QString(), LavoroStampa{QStringLiteral("ETICHETTE CLIENTI"), 1});
    if (!lavoro) {
        avviso(lavoro.error());
        return;
    }
    stampaEtichette(**lavoro, *elenco);
    auto fatto = (*lavoro)->fine();
    if (!fatto) {
        errore(QStringLiteral("Stampa non eseguita: ") + fatto.error());
        return;
    }
    for (QWidget *w : std::initializer_list<QWidget *>{Command2, Label2, Label3, clidaw, cliaaw, Label6})
        w->hide();
    Label4->show();
}

} // namespace vesk
