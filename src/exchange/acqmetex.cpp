#include "exchange/acqmetex.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "data/decimal.h"
#include "exchange/terminale.h"
#include "sales/orders/ven03.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

namespace {

// A number box's value: the number it starts with, halves to even; 0
// when it holds none or one beyond 32 bits.
qint64 valoreCasella(const QString &testo)
{
    const double v = exchange::valoreTerminale(testo);
    if (!(v >= 0 && v <= 2147483647.0))
        return 0;
    return arrotondaIntero(v);
}

} // namespace

acqmetex::acqmetex(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Trasferimento Dati da METEOR "));
    Label1 = kit::titolo(this, u"Label1", QStringLiteral("Programma di acquisizione Dati da terminalino METEOR a PC"));
    using Finestra = acqmetex;
    campi_.crea(this, {
        Campo{VESK_CASELLA(datorw), {}, u"Data Ordine"}.conLarghezza(10),
        Campo{VESK_CASELLA(annow), {}, u"Anno"}.conLarghezza(4).soloLettura().affiancatoAlPrecedente(),
        Campo{VESK_CASELLA(numerow), {}, u"Primo numero libero"}.conLarghezza(10),
        Campo{VESK_CASELLA(numulw), {}, u"Ultimo ordine"}.conLarghezza(10).soloLettura().affiancatoAlPrecedente(),
        Campo{VESK_CASELLA(Text3), {}, u"Quantità"}.conLarghezza(8).soloLettura(),
        Campo{VESK_CASELLA(desarw), {}, u"Descrizione"}.conLarghezza(35).soloLettura(),
        Campo{VESK_CASELLA(imbalw), {}, u"Imballo"}.conLarghezza(6).soloLettura(),
        Campo{VESK_CASELLA(prezzw), {}, u"Prezzo"}.conLarghezza(12).soloLettura().affiancatoAlPrecedente(),
        Campo{VESK_CASELLA(ivaw), {}, u"Iva"}.conLarghezza(3).soloLettura().affiancatoAlPrecedente(),
    });
    for (QLineEdit *box : {annow, numulw, Text3, desarw, imbalw, prezzw, ivaw})
        kit::ingrigisci(box);
    Check2 = kit::spunta(this, u"Check2", QStringLiteral("Primo Libero"));
    Check1 = kit::spunta(this, u"Check1", QStringLiteral("Ultimo ordine"));
    Text1 = kit::etichetta(this, u"Text1", QString());
    ProgressBar1 = kit::avanzamento(this, u"ProgressBar1", exchange::FineBarraTerminale);
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Crea nuovo Ordine"));
    Command2 = kit::pulsante(this, u"Command2", QStringLiteral("Controllo Ordine"));
    Annulla = kit::pulsante(this, u"Annulla", QStringLiteral("Annulla"), QStringLiteral("Chiude la finestra"));

    auto *v = new QVBoxLayout(this);
    v->addWidget(Label1, 0, Qt::AlignHCenter);
    campi_.disponi(v);
    auto *spunte = new QHBoxLayout;
    spunte->addWidget(Check2);
    spunte->addWidget(Check1);
    spunte->addStretch();
    v->addLayout(spunte);
    v->addWidget(Text1);
    v->addWidget(ProgressBar1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command1);
    pulsanti->addWidget(Command2);
    pulsanti->addStretch();
    pulsanti->addWidget(Annulla);
    v->addLayout(pulsanti);

    campi_.ordineTab(nullptr, {Check2, Check1, Command1, Command2, Annulla});
    campi_.allaFine(Command1);
    campi_.installa(this);

    // A box unticked by the other's handling runs its own handling too,
    // as a click would: toggled, not clicked.
    connect(Check2, &QCheckBox::toggled, this, &acqmetex::primoLibero);
    connect(Check1, &QCheckBox::toggled, this, &acqmetex::ultimoOrdine);
    connect(Command1, &QPushButton::clicked, this, &acqmetex::creaOrdini);
    connect(Command2, &QPushButton::clicked, this, &acqmetex::controllaOrdini);
    connect(Annulla, &QPushButton::clicked, this, &QWidget::close);
}

bool acqmetex::carica()
{
    datorw->setText(dataBreve(QDate::currentDate()));
    ProgressBar1->hide();
    const QFileInfo file(exchange::fileOrdiniTerminale());
    if (!file.exists()) {
        contesto().errore = 53;
        QString testo = MsgFileTerminaleMancante;
        if (!file.dir().exists())
            testo += QStringLiteral("\nLa cartella %1 non esiste.").arg(QDir::toNativeSeparators(file.dir().path()));
        messaggio(testo, Icona::Errore);
        for (QWidget *w : std::initializer_list<QWidget *>{Command1, Command2, numulw, numerow, Check1, Check2})
            kit::mostraConEtichetta(w, false);
        return true;
    }
    // The window's own year: the session's working year changes only when
    // a run ends.
    anno_ = QDate::currentDate().year();
    annow->setText(QString::number(anno_));
    auto db = archivioSocieta();
    auto primo = db ? exchange::primoNumeroLibero(*db, contesto().codice_societa, anno_) : Result<qint64>(db.failure());
    if (!primo) {
        errore(primo.error());
        return false;
    }
    numerow->setText(QString::number(*primo));
    numero_ = *primo;
    numulw->setText(QString::number(numero_ - 1));
    Check2->setChecked(true);
    Command1->show();
    return true;
}

void acqmetex::primoLibero()
{
    numero_ = valoreCasella(numerow->text());
    Check1->setChecked(false);
    Command1->show();
    // New orders only under "Primo Libero": lines never join existing orders.
    Command1->setEnabled(Check2->isChecked());
}

void acqmetex::ultimoOrdine()
{
    numero_ = valoreCasella(numulw->text());
    Check2->setChecked(false);
    Command1->hide();
    Command2->show();
    Command1->setEnabled(Check2->isChecked());
}

bool acqmetex::controllaCaselle()
{
    if (!leggiData(datorw->text().trimmed())) {
        kit::rifiuta(this, MsgDataOrdineTerminale, datorw, Icona::Nessuna);
        return false;
    }
    const QString numero = numerow->text().trimmed();
    if (numero.isEmpty() || numero == QStringLiteral("0") || valoreCasella(numero) <= 0) {
        kit::rifiuta(this, MsgNumeroOrdineTerminale, numerow, Icona::Nessuna);
        return false;
    }
    return true;
}

std::optional<QByteArray> acqmetex::leggiFile()
{
    auto contenuto = exchange::leggiFileTerminale(exchange::fileOrdiniTerminale());
    if (!contenuto) {
        errore(contenuto.error());
        return std::nullopt;
    }
    return *contenuto;
}

void acqmetex::avanza(int progresso, const QString &quantita)
{
    if (ProgressBar1->value() == progresso)
        return;
    ProgressBar1->setValue(std::clamp(progresso, 0, ProgressBar1->maximum()));
    Text3->setText(quantita);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void acqmetex::creaOrdini()
{
    if (!Check2->isChecked() || !controllaCaselle())
        return;
    if (numero_ <= 0) {
        kit::rifiuta(this, MsgNumeroOrdineTerminale, numerow, Icona::Nessuna);
        return;
    }
    const auto contenuto = leggiFile();
    if (!contenuto)
        return;
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return;
    }
    exchange::RichiestaTerminale r;
    r.societa = contesto().codice_societa;
    r.anno = anno_;
    r.data = *leggiData(datorw->text().trimmed());
    r.numero = numero_;
    r.nome = QFileInfo(exchange::fileOrdiniTerminale()).fileName();
    for (QLineEdit *box : {desarw, imbalw, Text3, prezzw, ivaw})
        box->clear();
    Text1->clear();
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    Command1->hide();
    auto esito = exchange::importaTerminale(*db, r, *contenuto, [this](int p, const Decimal &q) {
        avanza(p, numeroGenerale(q));
    });
    // A refused file wrote nothing: the window stays ready.
    if (!esito) {
        ProgressBar1->hide();
        Command1->show();
        errore(esito.error());
        return;
    }
    fine();
}

void acqmetex::controllaOrdini()
{
    if (!controllaCaselle())
        return;
    const auto contenuto = leggiFile();
    if (!contenuto)
        return;
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return;
    }
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    Command1->hide();
    auto esito = exchange::controllaTerminale(*db, contesto().codice_societa, anno_, *contenuto,
                                              [this](int p, const Decimal &q) { avanza(p, numeroGenerale(q)); });
    if (!esito) {
        ProgressBar1->hide();
        errore(esito.error());
        return;
    }
    // The boxes come once the transaction has ended.
    for (const QString &avviso : std::as_const(esito->avvisi))
        messaggio(avviso, Icona::Nessuna);
    Command2->hide();
    fine();
}

void acqmetex::fine()
{
    Text1->setText(StatoFileTerminato);
    Command1->hide();
    contesto().anno_lavoro = anno_;
    QWidget *apertaDa = registro().apertaDa(nome);
    close();
    registro().mostra<ven03>(apertaDa);
}

} // namespace vesk
