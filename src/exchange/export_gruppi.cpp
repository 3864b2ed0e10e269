#include "exchange/export_gruppi.h"

#include "admin/controlli.h"
#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "exchange/bol08.h"
#include "exchange/contesto_esportazioni.h"
#include "exchange/esportazione_gruppi.h"

#include <QCoreApplication>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace vesk {

using namespace vesk::exchange;

namespace {
// The bar's range: progress is shown in fifty-thousandths.
constexpr int ScalaBarra = 50004;
} // namespace

FinestraExport::FinestraExport(GruppoExport gruppo, QWidget *parent)
    : QWidget(parent), variante_(varianteExport(gruppo))
{
    setWindowTitle(QStringLiteral("Utilità"));
    Label3 = kit::titolo(this, u"Label3", variante_.titolo);
    Label2 = kit::etichetta(this, u"Label2", QStringLiteral(" Società"));
    Label4 = kit::etichetta(this, u"Label4", QString());
    Label6 = kit::etichetta(this, u"Label6", QStringLiteral("  Anno"));
    Annow = kit::casellaGrigia(this, u"Annow");
    Label5 = kit::etichetta(this, u"Label5", QStringLiteral("Dalla Data"));
    data1w = kit::casella(this, u"data1w", 10);
    Label7 = kit::etichetta(this, u"Label7", QStringLiteral("Alla Data"));
    data2w = kit::casella(this, u"data2w", 10);
    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Controllo"));
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Elabora"));
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));
    ProgressBar1 = kit::avanzamento(this, u"ProgressBar1", ScalaBarra);
    Label1 = kit::etichetta(this, u"Label1", MsgFilePreparato);

    auto *g = new QGridLayout;
    g->addWidget(Label2, 0, 0);
    g->addWidget(Label4, 0, 1, 1, 3);
    g->addWidget(Label6, 1, 0);
    g->addWidget(Annow, 1, 1);
    g->addWidget(Label5, 2, 0);
    g->addWidget(data1w, 2, 1);
    g->addWidget(Label7, 2, 2);
    g->addWidget(data2w, 2, 3);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command3);
    pulsanti->addWidget(Command1);
    pulsanti->addStretch();
    pulsanti->addWidget(Command2);
    auto *v = new QVBoxLayout(this);
    v->addWidget(Label3);
    v->addLayout(g);
    v->addWidget(ProgressBar1);
    v->addWidget(Label1);
    v->addLayout(pulsanti);

    installaTasti(this);
    connect(data1w, &QLineEdit::textEdited, this, [this] { dataDigitata(data1w); });
    connect(data2w, &QLineEdit::textEdited, this, [this] { dataDigitata(data2w); });
    connect(Command1, &QPushButton::clicked, this, &FinestraExport::elabora);
    connect(Command3, &QPushButton::clicked, this, &FinestraExport::controllo);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

// Loading opens no file: the last export stays as it is until a run ends
// well.
bool FinestraExport::carica()
{
    Contesto &c = contesto();
    Command1->show();
    Command3->show();
    Label1->hide();
    Label4->setText(c.descrizione_societa.trimmed());
    if (c.anno_lavoro == 0)
        c.anno_lavoro = QDate::currentDate().year();
    Annow->setText(QString::number(c.anno_lavoro));
    ProgressBar1->hide();
    ProgressBar1->setValue(0);
    return true;
}

// Day and month typed as four digits: the working year completes them
// and the focus moves on.  A date typed with its slashes is left as typed.
void FinestraExport::dataDigitata(QLineEdit *casella)
{
    const QString testo = casella->text();
    if (testo.size() != 4 || !std::all_of(testo.cbegin(), testo.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return;
    auto data = normalizzaData(casella->text(), contesto().anno_lavoro);
    if (!data) {
        messaggio(data.error(), Icona::Informazione);
        return;
    }
    casella->setText(*data);
    (casella == data1w ? static_cast<QWidget *>(data2w) : Command3)->setFocus();
}

std::optional<std::pair<QDate, QDate>> FinestraExport::intervallo()
{
    QDate date[2];
    int i = 0;
    for (QLineEdit *box : {data1w, data2w}) {
        const auto d = leggiData(box->text().trimmed());
        if (box->text().trimmed().isEmpty() || !d) {
            kit::rifiuta(this, MsgDataExportErrata, box, Icona::Informazione);
            return std::nullopt;
        }
        date[i++] = *d;
    }
    auto &ce = contesto<ContestoEsportazioni>();
    ce.data_dal = date[0];
    ce.data_al = date[1];
    return std::pair{date[0], date[1]};
}

void FinestraExport::elabora()
{
    const auto date = intervallo();
    if (!date)
        return;
    const Contesto &c = contesto();
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return;
    }
    RichiestaExport r;
    r.societa = c.codice_societa;
    r.ragioneSociale = c.descrizione_societa.value();
    r.dal = date->first;
    r.al = date->second;
    Label1->hide();
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    const auto avanzamento = [this](int fatte, int totale) {
        if (totale > 0)
            ProgressBar1->setValue(int(qint64(fatte) * (ScalaBarra - 4) / totale));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    auto esito = esportaGruppo(*db, variante_, r, avanzamento);
    if (!esito) {
        messaggio(esito.error() + QStringLiteral("\n") + MsgNessunFileScritto, Icona::Errore);
        return;
    }
    if (variante_.bolla == LetturaBolla::SedeStampa) {
        auto &ce = contesto<ContestoEsportazioni>();
        ce.codice_sede_stampa = esito->sedeStampa;
        ce.descrizione_sede = esito->descrizioneSede;
        ce.indirizzo_sede = esito->indirizzoSede;
    }
    if (!esito->scritto) {
        messaggio(msgNienteDaEsportare(*esito, r.dal, r.al), Icona::Informazione);
        return;
    }
    ProgressBar1->hide();
    Label1->show();
    Command1->hide();
    Command3->hide();
    if (!esito->troncate.isEmpty())
        messaggio(MsgBollaMancante + QStringLiteral("\n") + esito->troncate.join(QStringLiteral(", ")),
                  Icona::Avviso);
}

void FinestraExport::controllo()
{
    const auto date = intervallo();
    if (!date)
        return;
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return;
    }
    auto fatto = controllaExport(*db, variante_, contesto().codice_societa, date->first, date->second);
    if (!fatto) {
        messaggio(fatto.error(), Icona::Errore);
        return;
    }
    if (auto *aperta = qobject_cast<bol08 *>(registro().aperta(bol08::nome))) {
        aperta->carica();
        aperta->raise();
        aperta->activateWindow();
        return;
    }
    registro().mostra(bol08::nome, this);
}

} // namespace vesk
