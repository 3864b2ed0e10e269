#include "exchange/art16t.h"

#include "admin/controlli.h"
#include "core/contesto.h"
#include "core/ftp.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/stato.h"
#include "exchange/canale_scambio.h"
#include "exchange/scarico_ordini.h"
#include "pricelists/variazioni.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace vesk {

art16t::art16t(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Gestione Ordini"));
    Label1 = kit::titolo(this, u"Label1", QStringLiteral("Scarico Ordini da internet"));
    Label3 = kit::etichetta(this, u"Label3", exchange::EtichettaAttesa);
    txtStatus = kit::casellaNote(this, u"txtStatus");
    txtStatus->setReadOnly(true);
    txtStatus->setMinimumSize(kit::twip(9000), kit::twip(4000));
    ProgressBar1 = kit::avanzamento(this, u"ProgressBar1", exchange::ScalaAvanzamento + 5);
    Command6 = kit::pulsante(this, u"Command6", QStringLiteral("Uscita"), QStringLiteral("Chiude la finestra"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);

    Frame1 = kit::cornice(this, u"Frame1", QStringLiteral("Date validità Offerta Vendita"));
    data1w = kit::casella(Frame1, u"data1w", 10);
    data2w = kit::casella(Frame1, u"data2w", 10);
    auto *date = new QHBoxLayout(Frame1);
    date->addWidget(kit::didascalia(Frame1, QStringLiteral("Data inizio offerta")));
    date->addWidget(data1w);
    date->addWidget(kit::didascalia(Frame1, QStringLiteral("Data fine offerta")));
    date->addWidget(data2w);
    Frame2 = kit::cornice(this, u"Frame2", QStringLiteral("Codice Punto vendita"));
    codcliw = kit::casella(Frame2, u"codcliw", 10);
    (new QHBoxLayout(Frame2))->addWidget(codcliw);
    flex1 = kit::griglia(this, u"flex1");
    flex1->setModel(new QStandardItemModel(0, 5, flex1));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label3);
    layout->addWidget(txtStatus, 1);
    layout->addWidget(ProgressBar1);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2);
    layout->addWidget(flex1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    pulsanti->addWidget(Command6);
    layout->addLayout(pulsanti);

    connect(Command6, &QPushButton::clicked, this, &QWidget::close);
    connect(Timer1, &QTimer::timeout, this, &art16t::scarica_offerta);
    connect(data1w, &QLineEdit::textEdited, this, [this] { dataDigitata(data1w); });
    connect(data2w, &QLineEdit::textEdited, this, [this] { dataDigitata(data2w); });
}

bool art16t::carica()
{
    contesto().codice_fornitore = 0;
    flex1->hide();
    ProgressBar1->hide();
    Frame1->hide();
    Frame1->setEnabled(false);
    Frame2->hide();
    Command6->setEnabled(false);
    vedo();
    scrivi_stato(exchange::StatoAttendere);
    Timer1->start(attesaAvvio);
    return true;
}

void art16t::vedo()
{
    const int larghezze[] = {250, 800, 1000, 1500, 1500};
    for (int c = 0; c < 5; ++c)
        flex1->setColumnWidth(c, kit::twip(larghezze[c]));
}

void art16t::dataDigitata(QLineEdit *casella)
{
    if (casella->text().size() != 4)
        return;
    auto data = normalizzaData(casella->text(), contesto().anno_lavoro);
    if (!data) {
        messaggio(data.error(), Icona::Informazione);
        return;
    }
    casella->setText(*data);
}

void art16t::scrivi_stato(const QString &testo) { vesk::scrivi_stato(txtStatus, testo); }

void art16t::scarica_offerta()
{
    Timer1->stop();
    const int societa = contesto().codice_societa;
    const QString cartellaRemota =
        exchange::cartellaAgenti(ftp::impostazioniSalvate(pricelists::ServerVariazioni).cartella);
    exchange::CanaleScambio canale(this);
    exchange::PassiScarico passi;
    passi.stato = [this](const QString &t) { scrivi_stato(t); };
    passi.etichetta = [this](const QString &t) {
        Label3->setText(t);
        Label3->repaint();
    };
    passi.importa = [this, societa](const QString &percorso) -> Result<exchange::EsitoImportazione> {
        auto db = archivioSocieta();
        if (!db)
            return db.failure();
        exchange::AvanzamentoImportazione av;
        av.stato = [this](const QString &t) { scrivi_stato(t); };
        av.progresso = [this](int valore) {
            ProgressBar1->setVisible(valore >= 0);
            if (valore >= 0)
                ProgressBar1->setValue(std::clamp(valore, 0, ProgressBar1->maximum()));
        };
        return exchange::importaOfferte(*db, societa, percorso, av);
    };
    exchange::scaricaOfferte(canale, cartellaRemota, exchange::cartellaOrdini(), passi);
    if (auto salvata = canale.salvaPassword(); !salvata)
        scrivi_stato(QStringLiteral("La password del server FTP non è stata salvata: ") + salvata.error());
    // However the run ended, the user can leave.
    Command6->setEnabled(true);
}

} // namespace vesk
