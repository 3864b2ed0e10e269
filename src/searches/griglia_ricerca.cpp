#include "searches/griglia_ricerca.h"

#include "admin/comandi.h"
#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "purchases/delivery/ord02b.h"
#include "purchases/invoices/ord11.h"
#include "sales/delivery/bol04.h"
#include "sales/editor/fat02.h"
#include "searches/stati01.h"

#include <QCloseEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vesk::searches {

namespace {

DefinizioneElenco definizione(QList<ColonnaElenco> colonne, QStringList ordine, const int *operatore)
{
    DefinizioneElenco d;
    d.tabella = TabellaRicerche;
    d.condizione = QStringLiteral("codcom = ?");
    d.parametri = [operatore] { return QVariantList{*operatore}; };
    d.colonne = std::move(colonne);
    d.ordine = ordine.takeFirst();
    d.poi = ordine;
    d.griglia = QStringLiteral("flex1");
    d.margine = 100;
    return d;
}

bool eTipo(const QString &tipo, const char *codice) { return tipo.compare(QLatin1String(codice), Qt::CaseInsensitive) == 0; }

} // namespace

GrigliaRicerca::GrigliaRicerca(QList<ColonnaElenco> colonne, QStringList ordine, FormaGriglia forma, QWidget *parent)
    : FinestraElenco(definizione(std::move(colonne), std::move(ordine), &operatore_), {}, parent),
      forma_(std::move(forma))
{
    setWindowTitle(forma_.titolo);
    flex1 = griglia();
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(p);
    setAutoFillBackground(true);

    Label14 = kit::etichetta(this, u"Label14", QStringLiteral("Società"));
    // The company's name in the window's own font, as every result shows it.
    desutew = kit::casellaGrigia(this, u"desutew");
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
    auto *testa = new QHBoxLayout;
    testa->addWidget(Label14);
    testa->addWidget(desutew, 1);
    testa->addStretch();
    testa->addWidget(Command2);
    corpo()->insertLayout(0, testa);

    etichettaTotale_ = kit::etichetta(this, forma_.nomeEtichetta, forma_.etichetta);
    totale_ = kit::casellaGrigia(this, forma_.nomeTotale);
    totale_->setAlignment(Qt::AlignRight);
    QFont grassetto = totale_->font();
    grassetto.setPointSize(12);
    grassetto.setBold(true);
    totale_->setFont(grassetto);
    pulsanti()->addStretch();
    pulsanti()->addWidget(etichettaTotale_);
    pulsanti()->addWidget(totale_);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    ordineTab({Command2});
}

bool GrigliaRicerca::carica()
{
    const Contesto &c = contesto();
    if (c.codice_societa == 0) {
        messaggio(MsgSocietaNonSelezionata, Icona::Informazione);
        return false;
    }
    operatore_ = c.commesso_attivo;
    desutew->setText(c.descrizione_societa.trimmed());
    data::Database db;
    if (!apriArchivioSocieta(db))
        return false;
    // The total first: the purchase line grid leaves out the duplicates it
    // removes before the rows are read.
    auto t = totale(db, operatore_);
    if (!t) {
        errore(t.error());
        return false;
    }
    totale_->setText(formatta(*t, forma_.maschera));
    return FinestraElenco::carica();
}

void GrigliaRicerca::apriRiga(const data::Row &riga)
{
    const qint64 numero = riga.integer(QStringLiteral("numero"));
    const int anno = int(riga.integer(QStringLiteral("anno")));
    if (numero == 0 || anno == 0) {
        messaggio(forma_.avviso, Icona::Nessuna);
        return;
    }
    const int societa = riga.isNull(QStringLiteral("codutente")) ? contesto().codice_societa
                                                                 : int(riga.integer(QStringLiteral("codutente")));
    const documents::ChiaveDocumento chiave{societa, anno, numero};
    const QString tipo = riga.text(QStringLiteral("tipodoc")).trimmed();
    if (!forma_.acquisti) {
        if (eTipo(tipo, "DDTVEN"))
            registro().mostra<bol04>(this, sales::delivery::AperturaBolla{chiave, false});
        else if (eTipo(tipo, "FATTDIFF") || eTipo(tipo, "FATTIMM"))
            registro().mostra<fat02>(this, sales::invoicing::AperturaDocumento{chiave, tipo});
        return;
    }
    if (eTipo(tipo, "DDTACQ"))
        registro().mostra<ord02b>(this, chiave);
    else if (eTipo(tipo, "FATTACQDIFF") || eTipo(tipo, "FATTACQIMM"))
        registro().mostra<ord11>(this, purchases::invoices::AperturaFatturaFornitore{chiave, tipo, QString(), false});
}

void GrigliaRicerca::closeEvent(QCloseEvent *ev)
{
    FinestraElenco::closeEvent(ev);
    // Whatever closed the grid, the user is back at the search's filters.
    if (ev->isAccepted() && !registro().chiudeTutte())
        registro().mostra(forma_.ricerca);
}

} // namespace vesk::searches
