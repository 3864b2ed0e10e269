#include "customers/cli04.h"

#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "customers/contesto_clienti.h"
#include "customers/definizioni_sedi.h"
#include "customers/scelta_clienti.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <limits>

namespace vesk {

using namespace vesk::data;
using namespace vesk::customers;

namespace {

enum RicercaCli04 { PerCodiceCli04, PerNomeCli04 };

DefinizioneElenco elencoCli04()
{
    DefinizioneElenco d;
    d.tabella = QStringLiteral("clienti");
    d.colonne = {{QStringLiteral("codcliente"), QStringLiteral("Codice"), 1000, Formato::Intero},
                 {QStringLiteral("dsccliente"), QStringLiteral("Descrizione"), 3500},
                 {QStringLiteral("indirizzo"), QStringLiteral("Indirizzo"), 3500}};
    d.ordine = QStringLiteral("dsccliente");
    d.schede = QStringLiteral("SSTab1");
    d.pagina = QStringLiteral("Clienti");
    d.sparita = ClienteNonPiuInArchivio;
    return d;
}

QList<RicercaElenco> ricercheCli04()
{
    using Finestra = cli04;
    return {{{VESK_CASELLA(codcliw), {}, u"Codice", Formato::Intero}, QStringLiteral("codcliente")},
            {{VESK_CASELLA(descliw), {}, u"Descrizione "}, QStringLiteral("dsccliente")}};
}

const QList<ColonnaElenco> &colonneSediCli04()
{
    static const QList<ColonnaElenco> colonne = {
        {QStringLiteral("codsed"), QStringLiteral("Codice"), 1500, Formato::Intero},
        {QStringLiteral("desede"), QStringLiteral("Descrizione"), 3500},
        {QStringLiteral("indirizzo"), QStringLiteral("Indirizzo"), 3500}};
    return colonne;
}

// The number a code box starts with, as the list reads it; 0 when there
// is none or it is no customer code at all.
int codiceDigitatoCli04(const QString &testo)
{
    const QString t = testo.trimmed();
    int fine = 0;
    while (fine < t.size() && t.at(fine).isDigit())
        ++fine;
    bool ok = false;
    const qint64 n = t.left(fine).toLongLong(&ok);
    return ok && n <= std::numeric_limits<int>::max() ? int(n) : 0;
}

int tastoCli04(const QEvent *ev)
{
    return ev->type() == QEvent::KeyPress ? static_cast<const QKeyEvent *>(ev)->key() : 0;
}

} // namespace

cli04::cli04(QWidget *parent) : FinestraScelta(elencoCli04(), ricercheCli04(), parent)
{
    setWindowTitle(QStringLiteral("Gestione Clienti"));
    costruisciRicerche();
    SSTab1 = schede();
    flex1 = griglia();
    etichettaRicerca(PerCodiceCli04)->setObjectName(QStringLiteral("Label1"));
    etichettaRicerca(PerNomeCli04)->setObjectName(QStringLiteral("Label2"));
    costruisciSedi();
    SSTab1->addTab(new QWidget(SSTab1), QStringLiteral("......"));
    connect(SSTab1, &QTabWidget::currentChanged, this, &cli04::elencaSedi);
    // After the list, the tabs and the sites page: its grid, then the
    // customer's name and code.
    ordineTab({SSTab1, flex2, descli2w, codcw});
}

// The "Sedi" tab: the customer's code and name, then its sites.
void cli04::costruisciSedi()
{
    auto *pagina = new QWidget(SSTab1);
    codcw = kit::casellaGrigia(pagina, u"codcw");
    descli2w = kit::casellaGrigia(pagina, u"descli2w");
    auto *testa = new QGridLayout;
    testa->addWidget(kit::etichetta(pagina, u"Label3", QStringLiteral("Codice Cliente")), 0, 0);
    testa->addWidget(kit::etichetta(pagina, u"Label4", QStringLiteral("Descrizione ")), 0, 1);
    testa->addWidget(codcw, 1, 0);
    testa->addWidget(descli2w, 1, 1);
    testa->setColumnStretch(1, 1);
    flex2 = kit::griglia(pagina, u"flex2");
    sedi_ = new ModelloElenco(colonneSediCli04(), this);
    flex2->setModel(sedi_);
    flex2->verticalHeader()->setFixedWidth(kit::twip(300));
    for (int i = 0; i < colonneSediCli04().size(); ++i)
        flex2->setColumnWidth(i, kit::twip(colonneSediCli04().at(i).twip));
    kit::allargaAlleIntestazioni(flex2);
    flex2->installEventFilter(this);
    auto *colonna = new QVBoxLayout(pagina);
    colonna->addLayout(testa);
    colonna->addWidget(flex2, 1);
    SSTab1->addTab(pagina, QStringLiteral("Sedi"));
}

bool cli04::apri(const InizioSceltaCliente &inizio)
{
    inizio_ = inizio;
    return true;
}

// The customer a row of the customer grid names; the working context
// keeps it only for a picker started from the context.
void cli04::evidenzia(const Row &riga)
{
    evidenziato_ = riga.integer(QStringLiteral("codcliente"));
    nomeEvidenziato_ = riga.text(QStringLiteral("dsccliente"));
    if (inizio_)
        return;
    contesto().codice_cliente = int(evidenziato_);
    contesto<ContestoClienti>().descrizione_cliente = nomeEvidenziato_;
}

bool cli04::carica()
{
    if (!FinestraScelta::carica())
        return false;
    // The window is wide enough for the wider of its two grids.
    const QSize perClienti = size();
    kit::adattaAllaGriglia(this, flex2);
    resize(perClienti.expandedTo(size()));
    const qint64 codice = inizio_ ? inizio_->codice : contesto().codice_cliente;
    const QString nome = inizio_ ? inizio_->nome.left(45) : contesto<ContestoClienti>().descrizione_cliente.value();
    {
        const QSignalBlocker a(codcliw);
        const QSignalBlocker b(descliw);
        codcliw->setText(QString::number(codice));
        descliw->setText(nome.leftJustified(45, QLatin1Char(' ')));
    }
    cerca(codice != 0 ? PerCodiceCli04 : PerNomeCli04);
    descliw->setFocus(Qt::OtherFocusReason);
    return true;
}

// Every change of the code box makes its number the current customer.
void cli04::primaDellaRicerca(int i)
{
    if (i == PerCodiceCli04 && !inizio_)
        contesto().codice_cliente = codiceDigitatoCli04(codcliw->text());
}

// Each listing highlights its first customer, so typing the start of a
// code or name and pressing Enter twice chooses it.
void cli04::dopoLettura()
{
    if (modello()->rowCount() > 0)
        flex1->setCurrentIndex(modello()->index(0, 0));
}

void cli04::rigaCliccata(const Row &riga) { evidenzia(riga); }

// A double click chooses the customer, as Enter does and as it does in
// every other picker.
void cli04::rigaConfermata(const Row &riga)
{
    evidenzia(riga);
    consegnaScelta(riga.integer(QStringLiteral("codcliente")), std::nullopt);
}

// Any change of tab lists the sites of the highlighted customer, who
// becomes the current one; with no customer listed, no site is listed.
void cli04::elencaSedi()
{
    const auto riga = rigaCorrente();
    clienteSedi_.reset();
    codcw->clear();
    descli2w->clear();
    sedi_->svuota();
    if (!riga)
        return;
    evidenzia(*riga);
    clienteSedi_ = evidenziato_;
    codcw->setText(QString::number(*clienteSedi_));
    descli2w->setText(nomeEvidenziato_.leftJustified(45, QLatin1Char(' ')));
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return;
    }
    if (Status s = sedi_->apri(*db, SediDelCliente, {*clienteSedi_}); !s)
        errore(s.error());
}

void cli04::scegliCliente()
{
    if (const auto riga = rigaCorrente()) {
        evidenzia(*riga);
        consegnaScelta(riga->integer(QStringLiteral("codcliente")), std::nullopt);
    }
}

void cli04::scegliSede()
{
    const QModelIndex i = flex2->currentIndex();
    if (!clienteSedi_ || !i.isValid() || i.row() >= sedi_->rowCount())
        return;
    consegnaScelta(*clienteSedi_, sedi_->riga(i.row()).integer(QStringLiteral("codsed")));
}

// Reads the chosen customer (and site) again: a row gone from the archive
// since it was listed hands nothing back and says so.
void cli04::consegnaScelta(qint64 cliente, std::optional<qint64> sede)
{
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return;
    }
    auto record = clienteScelto(*db, cliente);
    if (!record) {
        errore(record.error());
        return;
    }
    if (!*record) {
        messaggio(ClienteNonPiuInArchivio, Icona::Avviso);
        rileggi();
        return;
    }
    Row scelta = **record;
    if (sede) {
        auto s = sedeScelta(*db, cliente, *sede);
        if (!s) {
            errore(s.error());
            return;
        }
        if (!*s) {
            messaggio(SedeNonPiuInArchivio, Icona::Avviso);
            elencaSedi();
            return;
        }
        scelta = conColonne(scelta, {{QStringLiteral("codsed"), (*s)->value(QStringLiteral("codsed"))},
                                     {QStringLiteral("desede"), (*s)->value(QStringLiteral("desede"))}});
    }
    // A picker its opener started hands the choice to that opener only.
    if (!inizio_) {
        impostaCliente(scelta);
        contesto().listino_corrente = scelta.text(QStringLiteral("codlis"));
        contesto().codice_sede = sede ? int(*sede) : 0;
        if (sede)
            contesto<ContestoClienti>().descrizione_sede = scelta.text(QStringLiteral("desede"));
    }
    consegna(scelta);
    close();
}

bool cli04::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == flex1 && eInvio(ev)) {
        scegliCliente();
        return true;
    }
    if (obj == flex2 && eInvio(ev)) {
        scegliSede();
        return true;
    }
    if (obj == flex2 && tastoCli04(ev) == Qt::Key_Escape) {
        close();
        return true;
    }
    return FinestraScelta::eventFilter(obj, ev);
}

} // namespace vesk
