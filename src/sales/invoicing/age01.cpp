#include "sales/invoicing/age01.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/stampa.h"
#include "core/stampanti.h"
#include "core/tasti.h"
#include "sales/invoicing/age03.h"
#include "sales/invoicing/contesto_fatture.h"

#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::sales::invoicing;

namespace {

const QString FinestraSelezione = QStringLiteral("age03");
const QString FinestraFattura = QStringLiteral("fat02");

enum ColonnaGriglia { Data, Numero, Cliente, Sede, Imponibile, Iva, Totale, Tipo, Anno, Codlis };

QString importo(const std::optional<Decimal> &v) { return v ? formatta(*v, MascheraImporto) : QString(); }

} // namespace

ReportFatturato::ReportFatturato(int larghezzaCliente, QWidget *parent) : QWidget(parent)
{
    Label4 = kit::etichetta(this, u"Label4", QStringLiteral("Agente"));
    Label5 = kit::etichetta(this, u"Label5", QString());
    auto *agente = new QHBoxLayout;
    agente->addWidget(Label4);
    agente->addWidget(Label5, 1);

    flex1 = kit::griglia(this, u"flex1");
    modello_ = new QStandardItemModel(0, 10, this);
    modello_->setHorizontalHeaderLabels({QStringLiteral("Data"), QStringLiteral("Numero"), QStringLiteral("Cliente"),
                                         QStringLiteral("Sede"), QStringLiteral("Imponibile"), QStringLiteral("Iva"),
                                         QStringLiteral("Totale"), QStringLiteral("Tipo doc."), QStringLiteral("Esercizio"),
                                         QStringLiteral("Listino")});
    flex1->setModel(modello_);
    flex1->verticalHeader()->setFixedWidth(kit::twip(250));
    const std::pair<int, int> larghezze[] = {{Data, 1000}, {Numero, 800}, {Cliente, larghezzaCliente}, {Sede, 2500}};
    for (const auto &[colonna, twip] : larghezze)
        flex1->setColumnWidth(colonna, kit::twip(twip));
    flex1->installEventFilter(this);
    connect(flex1, &QTableView::doubleClicked, this, &ReportFatturato::gestione);

    timpw = kit::casella(this, u"timpw");
    tivaw = kit::casella(this, u"tivaw");
    totaw = kit::casella(this, u"totaw");
    for (QLineEdit *box : {timpw, tivaw, totaw})
        box->setAlignment(Qt::AlignRight);
    auto *somme = new QGridLayout;
    somme->addWidget(kit::etichetta(this, u"Label2", QStringLiteral(" Imponibile")), 0, 0);
    somme->addWidget(kit::etichetta(this, u"Label1", QStringLiteral(" Iva")), 0, 1);
    somme->addWidget(kit::etichetta(this, u"Label3", QStringLiteral(" Totale")), 0, 2);
    somme->addWidget(timpw, 1, 0);
    somme->addWidget(tivaw, 1, 1);
    somme->addWidget(totaw, 1, 2);

    Command2 = kit::pulsante(this, u"Command2", QStringLiteral("Stampa "));
    Command4 = kit::pulsante(this, u"Command4", QStringLiteral("Gestione "));
    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Uscita"));
    comandi_ = new QHBoxLayout;
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addLayout(comandi_);
    pulsanti->addStretch();
    pulsanti->addWidget(Command2);
    pulsanti->addWidget(Command4);
    pulsanti->addWidget(Command3);

    auto *v = new QVBoxLayout(this);
    v->addLayout(agente);
    v->addWidget(flex1, 1);
    v->addLayout(somme);
    v->addLayout(pulsanti);

    connect(Command2, &QPushButton::clicked, this, &ReportFatturato::stampa);
    connect(Command4, &QPushButton::clicked, this, &ReportFatturato::gestione);
    connect(Command3, &QPushButton::clicked, this, &ReportFatturato::esci);
}

bool ReportFatturato::carica()
{
    // The invoice editor opens from here only once it exists.
    Command4->setEnabled(registro().registrata(FinestraFattura));
    contesto().modo_documento = QStringLiteral("N");
    if (windowTitle().isEmpty())
        setWindowTitle(QStringLiteral("Fatturato Agenti"));
    // The report opens wide enough to show every column whole.
    kit::allargaAlleIntestazioni(flex1);
    kit::adattaAllaGriglia(this, flex1);
    return true;
}

void ReportFatturato::seleziona(const SelezioneFatturato &selezione)
{
    selezione_ = selezione;
    fatture_.clear();
    const Contesto &c = contesto();
    setWindowTitle(QStringLiteral("Fatturato Agenti ") + QString::number(c.codice_societa) + QStringLiteral("  ") +
                   c.descrizione_societa.value().leftJustified(30, QLatin1Char(' ')) + QLatin1Char(' ') +
                   QString::number(selezione.anno));
    Label5->setText(QString::number(selezione.agente) + QStringLiteral("   ") +
                    selezione.descrizioneAgente.leftJustified(35, QLatin1Char(' ')).left(35));
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        riempi();
        return;
    }
    auto lette = leggiFatturato(*db, selezione);
    if (!lette) {
        errore(lette.error());
        riempi();
        return;
    }
    fatture_ = std::move(*lette);
    riempi();
    if (fatture_.isEmpty())
        messaggio(NessunMovimentoAgente, Icona::Informazione);
}

void ReportFatturato::riempi()
{
    modello_->removeRows(0, modello_->rowCount());
    for (const FatturaAgente &f : std::as_const(fatture_)) {
        QList<QStandardItem *> riga;
        for (const QString &testo :
             {dataBreve(f.data), QString::number(f.numero), f.cliente, f.sede, importo(f.imponibile), importo(f.iva),
              importo(f.totale), f.tipodoc, QString::number(selezione_.anno), f.codlis}) {
            auto *cella = new QStandardItem(testo);
            cella->setEditable(false);
            riga.append(cella);
        }
        for (int c : {Numero, Imponibile, Iva, Totale, Anno})
            riga[c]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        modello_->appendRow(riga);
    }
    if (fatture_.isEmpty()) {
        for (QLineEdit *box : {timpw, tivaw, totaw})
            box->clear();
        return;
    }
    flex1->setCurrentIndex(modello_->index(0, 0));
    const TotaliFatturato t = totaliFatturato(fatture_);
    timpw->setText(formatta(t.imponibile, QStringLiteral("#,###,###0.00")));
    tivaw->setText(formatta(t.iva, QStringLiteral("#,###,###0.00")));
    totaw->setText(formatta(t.totale, QStringLiteral("###,##0.00")));
}

void ReportFatturato::gestione()
{
    if (!registro().registrata(FinestraFattura))
        return;
    const int r = flex1->currentIndex().row();
    const qint64 numero = r >= 0 && r < fatture_.size() ? fatture_.at(r).numero : 0;
    if (numero == 0 || selezione_.anno == 0) {
        messaggio(FatturaNonScelta, Icona::Nessuna);
        return;
    }
    // The editor opens on this invoice of the session's company; nothing
    // is handed over through the working context.
    registro().mostraCon(FinestraFattura, this,
                         AperturaDocumento{{contesto().codice_societa, selezione_.anno, numero},
                                           fatture_.at(r).tipodoc.trimmed()});
}

void ReportFatturato::stampa()
{
    auto lavoro = apriStampante(QString(), LavoroStampa{QStringLiteral("FATTURATO AGENTE"), 1});
    if (!lavoro) {
        messaggio(lavoro.error(), Icona::Avviso);
        return;
    }
    Stampa &s = **lavoro;
    disegna(s, contesto().descrizione_societa.value(), QDate::currentDate());
    if (auto fatto = s.fine(); !fatto)
        messaggio(fatto.error(), Icona::Errore);
}

void ReportFatturato::esci()
{
    close();
    registro().mostra(FinestraSelezione);
}

bool ReportFatturato::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == flex1 && ev->type() == QEvent::KeyPress) {
        if (eInvio(ev)) {
            gestione();
            return true;
        }
        if (static_cast<QKeyEvent *>(ev)->key() == Qt::Key_Escape) {
            esci();
            return true;
        }
    }
    return QWidget::eventFilter(obj, ev);
}

void ReportFatturato::closeEvent(QCloseEvent *ev)
{
    // Back to the selection, which stays open behind the report.
    registro().tornaAChiHaAperto(registro().nomeDi(this));
    QWidget::closeEvent(ev);
}

age01::age01(QWidget *parent) : ReportFatturato(3300, parent) {}

void age01::disegna(Stampa &s, const QString &societa, const QDate &oggi) const
{
    stampaFatturatoListini(s, fatture(), selezione(), societa, oggi);
}

} // namespace vesk
