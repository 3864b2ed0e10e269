#include "statistics/sta03w.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/stampanti.h"
#include "statistics/contesto_statistiche.h"
#include "statistics/stampe_statistiche.h"
#include "statistics/statistiche_acquisti.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;

namespace {

const QString Selezione = QStringLiteral("sta03");

const char *const Mesi[] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                            "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};

DefinizioneElenco elencoFornitori(const int *commesso)
{
    DefinizioneElenco d;
    d.tabella = statistics::TabellaFornitoriMese;
    d.filtro = [commesso] { return statistics::condizioneFornitori(*commesso); };
    d.colonne = {{QStringLiteral("codfor"), QStringLiteral("Codice"), 750, Formato::Intero},
                 {QStringLiteral("desfor"), QStringLiteral("Descrizione"), 2500}};
    for (int m = 0; m < 12; ++m)
        d.colonne.append({QStringLiteral("ip%1").arg(m + 1, 2, 10, QLatin1Char('0')), QString::fromUtf8(Mesi[m]),
                          900, Formato::Importo});
    d.colonne.append({QStringLiteral("tota"), QStringLiteral("Totale"), 1100, Formato::Importo});
    d.ordine = QStringLiteral("desfor");
    d.griglia = QStringLiteral("flex1");
    d.margine = 200;
    return d;
}

} // namespace

sta03w::sta03w(QWidget *parent) : FinestraElenco(elencoFornitori(&commesso_), {}, parent)
{
    setWindowTitle(QStringLiteral("Statistica Fornitori "));
    flex1 = griglia();
    costruisciTestata();
    costruisciTotali();
    ordineTab({Command2});
}

void sta03w::costruisciTestata()
{
    Frame1 = kit::cornice(this, u"Frame1", QStringLiteral("Selezione Date"));
    data1w = kit::casellaGrigia(Frame1, u"data1w");
    data2w = kit::casellaGrigia(Frame1, u"data2w");
    auto *g1 = new QHBoxLayout(Frame1);
    g1->addWidget(kit::didascalia(Frame1, QStringLiteral("Dal")));
    g1->addWidget(data1w);
    g1->addWidget(kit::didascalia(Frame1, QStringLiteral("Al")));
    g1->addWidget(data2w);
    Frame2 = kit::cornice(this, u"Frame2", QStringLiteral("Società"));
    desutew = kit::casellaGrigia(Frame2, u"desutew");
    desutew->setMinimumWidth(kit::twip(4000));
    auto *g2 = new QHBoxLayout(Frame2);
    g2->addWidget(desutew);
    auto *riga = new QHBoxLayout;
    riga->addWidget(Frame1);
    riga->addWidget(Frame2);
    riga->addStretch();
    corpo()->insertLayout(0, riga);
}

void sta03w::costruisciTotali()
{
    Frame3 = kit::cornice(this, u"Frame3", QStringLiteral("Totali fatturato"));
    auto *g = new QGridLayout(Frame3);
    // Six months a row, each box under its month's name.
    for (int m = 0; m < 12; ++m) {
        mew[m] = kit::casellaGrigia(Frame3, QStringLiteral("mew%1").arg(m + 1));
        mew[m]->setAlignment(Qt::AlignRight);
        const int riga = 2 * (m / 6);
        g->addWidget(kit::didascalia(Frame3, QString::fromUtf8(Mesi[m])), riga, m % 6);
        g->addWidget(mew[m], riga + 1, m % 6);
    }
    Command2 = kit::pulsanteImmagine(Frame3, u"Command2", QStyle::SP_FileDialogDetailedView, QStringLiteral("Stampa"));
    g->addWidget(Command2, 0, 6, 4, 1);
    corpo()->addWidget(Frame3);
    connect(Command2, &QPushButton::clicked, this, &sta03w::stampa);
}

bool sta03w::carica()
{
    const Contesto &c = contesto();
    commesso_ = c.commesso_attivo;
    desutew->setText(c.descrizione_societa.trimmed());
    const ContestoStatistiche &periodo = contesto<ContestoStatistiche>();
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return false;
    }
    auto totali = statistics::righeFornitori(*db, commesso_);
    if (!totali) {
        errore(totali.error());
        return false;
    }
    // With no rows the totals and the dates stay empty.
    if (!totali->isEmpty()) {
        auto mesi = statistics::totaliMensili(*db, commesso_);
        if (!mesi) {
            errore(mesi.error());
            return false;
        }
        for (int m = 0; m < 12; ++m)
            mew[m]->setText(formatta((*mesi)[m], QStringLiteral("###,###,##0.00")));
        data1w->setText(periodo.data_dal.isValid() ? dataBreve(periodo.data_dal) : QString());
        data2w->setText(periodo.data_al.isValid() ? dataBreve(periodo.data_al) : QString());
    }
    return FinestraElenco::carica();
}

void sta03w::stampa()
{
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return;
    }
    auto righe = statistics::righeFornitori(*db, commesso_);
    if (!righe) {
        errore(righe.error());
        return;
    }
    LavoroStampa lavoro;
    lavoro.titolo = QStringLiteral("Statistica Fornitori");
    lavoro.orientamento = Orientamento::Orizzontale;
    auto s = apriStampante({}, lavoro);
    if (!s) {
        messaggio(s.error(), Icona::Informazione);
        return;
    }
    stampaFornitori(**s, *righe, QDate::currentDate());
    if (Status fatto = (*s)->fine(); !fatto)
        messaggio(fatto.error(), Icona::Errore);
}

void sta03w::closeEvent(QCloseEvent *ev)
{
    FinestraElenco::closeEvent(ev);
    if (ev->isAccepted() && !registro().chiudeTutte())
        registro().mostra(Selezione);
}

} // namespace vesk
