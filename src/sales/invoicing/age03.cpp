#include "sales/invoicing/age03.h"

#include "core/contesto.h"
#include "core/elenco.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "customers/contesto_clienti.h"
#include "customers/scheda_cliente.h"
#include "suppliers/contesto_fornitori.h"
#include "suppliers/definizioni_fornitori.h"
#include "pricelists/testata_listini.h"
#include "sales/invoicing/age01.h"
#include "sales/invoicing/age01b.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;
using sales::invoicing::SelezioneFatturato;

namespace {

const QString FinestraClienti = QStringLiteral("cli04");

// A whole number typed in a box: empty is 0, anything else not a whole
// number is refused.
std::optional<qint64> intero(const QLineEdit *box)
{
    const QString t = box->text().trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

// A typed date bound: none when the box is empty; a date typed as
// day/month/year, never six or eight bare digits.
std::optional<std::optional<QDate>> limiteData(const QLineEdit *box)
{
    const QString t = box->text().trimmed();
    if (t.isEmpty())
        return std::optional<QDate>();
    bool cifre = false;
    t.toLongLong(&cifre);
    if (cifre)
        return std::nullopt;
    auto d = leggiData(t);
    if (!d)
        return std::nullopt;
    return std::optional<QDate>(*d);
}

} // namespace

age03::age03(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Fatturato Agenti"));
    // The boxes in Tab order; Enter goes from the code to the name, and
    // from the first date to the last number and on to Command1.
    using Finestra = age03;
    const auto cliente = [](Campo c) { return c.inCornice(u"Frame1", u"Selezione Cliente"); };
    const auto limiti = [](Campo c) { return c.inCornice(u"Frame2", u"Selezione Numeri e Date"); };
    const auto calcolo = [](Campo c) { return c.inCornice(u"Frame3", u"Calcolo provviggione"); };
    campi_.crea(this, {
        // Enter in the agent does nothing: an agent is chosen from the list.
        Campo{VESK_CASELLA(DBCombo1), {}, u"Agente"}.senzaInvio(),
        cliente(Campo{VESK_CASELLA(codcliw), {}, u"Cliente"}.conLarghezza(10).conInvio([this] { cercaCliente(); })),
        // Enter in the name stays there: a name is looked up with F3.
        cliente(Campo{VESK_CASELLA(descliw)}.conLarghezza(45).accantoAlPrecedente().conVerifica([] { return false; })),
        cliente(Campo{VESK_CASELLA(indirw), {}, u"Indirizzo"}.conLarghezza(45).soloLettura()),
        cliente(Campo{VESK_CASELLA(capw), {}, u"C.A.P."}.conLarghezza(10).soloLettura()),
        cliente(Campo{VESK_CASELLA(localiw), {}, u"Località"}.conLarghezza(30).soloLettura().affiancatoAlPrecedente()),
        limiti(Campo{VESK_CASELLA(data1w), {}, u"Dalla Data"}.conLarghezza(10)),
        limiti(Campo{VESK_CASELLA(data2w), {}, u"Alla Data"}.conLarghezza(10).affiancatoAlPrecedente()),
        limiti(Campo{VESK_CASELLA(numer1w), {}, u"Dal Numero"}.conLarghezza(10)),
        limiti(Campo{VESK_CASELLA(numer2w), {}, u"Al Numero"}.conLarghezza(10).affiancatoAlPrecedente()),
        limiti(Campo{VESK_CASELLA(Annow), {}, u"Anno"}.conLarghezza(4).senzaInvio()),
        calcolo(Campo{VESK_CASELLA(Option1), {}, u"Da listini"}),
        calcolo(Campo{VESK_CASELLA(Option2), {}, u"Da tabella"}.accantoAlPrecedente()),
    });
    for (QLineEdit *box : {indirw, capw, localiw})
        kit::ingrigisci(box);
    DBCombo1->setMinimumContentsLength(30);

    Command1 = kit::pulsanteImmagine(this, u"Command1", QStyle::SP_DialogApplyButton, QStringLiteral("Conferma"));
    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Uscita"));
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command1);
    pulsanti->addStretch();
    pulsanti->addWidget(Command3);

    auto *v = new QVBoxLayout(this);
    campi_.disponi(v);
    Frame1 = campi_.cornice(u"Frame1");
    Frame2 = campi_.cornice(u"Frame2");
    Frame3 = campi_.cornice(u"Frame3");
    v->addLayout(pulsanti);

    campi_.ordineTab(nullptr, kit::nellOrdine(pulsanti));
    campi_.allaFine(Command1);
    // Enter only goes along the chain; the window colours its own boxes.
    OpzioniTasti tasti;
    tasti.invioAvanza = false;
    tasti.colora = false;
    tasti.f3 = [this](QWidget *box) {
        if (box == codcliw || box == descliw)
            apriClienti(static_cast<QLineEdit *>(box));
    };
    campi_.installa(this, std::move(tasti));
    for (QWidget *w : {static_cast<QWidget *>(codcliw), static_cast<QWidget *>(descliw),
                       static_cast<QWidget *>(data1w), static_cast<QWidget *>(data2w),
                       static_cast<QWidget *>(numer1w), static_cast<QWidget *>(numer2w),
                       static_cast<QWidget *>(Command1)})
        w->installEventFilter(this);

    connect(DBCombo1, &QComboBox::activated, this, &age03::agenteScelto);
    connect(Command1, &QPushButton::clicked, this, &age03::conferma);
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
}

bool age03::carica()
{
    // The year shown is the working year's; the selection travels to the
    // report, the working year stays as it is.
    const int anno = contesto().anno_lavoro != 0 ? contesto().anno_lavoro : QDate::currentDate().year();
    Annow->setText(QString::number(anno));
    codcliw->setText(QStringLiteral("0"));
    Option1->setChecked(true);
    contesto().numero_documento = 0;
    agente_ = 0;
    descrizioneAgente_.clear();
    Database db;
    if (!apriArchivioSocieta(db))
        return false;
    // Every agent, blocked ones included.
    if (Status s = kit::riempiCodici(DBCombo1, db, suppliers::AgentiPerNome);
        !s) {
        errore(s.error());
        return false;
    }
    return true;
}

void age03::agenteScelto(int indice)
{
    if (indice < 0)
        return;
    coloraVerdeChiaro(DBCombo1);
    agente_ = DBCombo1->itemData(indice).toInt();
    descrizioneAgente_ = DBCombo1->itemText(indice);
    contesto<ContestoFornitori>().codice_agente = agente_;
    contesto<ContestoFornitori>().descrizione_agente = descrizioneAgente_;
}

// The date or number box with the focus shows light green; the focus
// on another box of the selection gives them back their colour.
bool age03::eventFilter(QObject *obj, QEvent *ev)
{
    if (ev->type() == QEvent::FocusIn) {
        for (QLineEdit *box : {data1w, data2w, numer1w, numer2w})
            if (box == obj)
                coloraVerdeChiaro(box);
            else
                coloreNormale(box);
    }
    return QWidget::eventFilter(obj, ev);
}

void age03::cercaCliente()
{
    const auto codice = intero(codcliw);
    contesto().codice_cliente = codice ? int(*codice) : 0;
    if (!codice || *codice == 0)
        return;
    Database db;
    if (!apriArchivioSocieta(db))
        return;
    auto trovato = customers::leggiCliente(db, *codice);
    if (!trovato) {
        errore(trovato.error());
        return;
    }
    // Not found: the boxes stay as they are, with no message.
    if (*trovato)
        mostraCliente(**trovato);
}

void age03::apriClienti(QLineEdit *da)
{
    if (da == codcliw) {
        contesto<ContestoClienti>().descrizione_cliente = QString();
        const auto codice = intero(codcliw);
        contesto().codice_cliente = codice ? int(*codice) : 0;
    } else {
        contesto<ContestoClienti>().descrizione_cliente = descliw->text();
        contesto().codice_cliente = 0;
    }
    apriScelta(FinestraClienti, this, [this](const Row &scelta) { mostraCliente(scelta); });
}

void age03::mostraCliente(const Row &cliente)
{
    codcliw->setText(QString::number(cliente.integer(QStringLiteral("codcliente"))));
    descliw->setText(cliente.text(QStringLiteral("dsccliente")));
    indirw->setText(cliente.text(QStringLiteral("indirizzo")));
    capw->setText(cliente.text(QStringLiteral("cap")));
    localiw->setText(cliente.text(QStringLiteral("citta")));
}

// The selection as the boxes give it now; a refusal shows its message and
// gives nothing.  Each empty box is no bound, at every confirmation.
std::optional<SelezioneFatturato> age03::selezione()
{
    if (agente_ == 0) {
        messaggio(AgenteNonSelezionato, Icona::Informazione);
        return std::nullopt;
    }
    SelezioneFatturato s;
    s.agente = agente_;
    s.descrizioneAgente = descrizioneAgente_;
    for (auto [box, limite] : {std::pair{data1w, &s.dal}, std::pair{data2w, &s.al}}) {
        const auto d = limiteData(box);
        if (!d) {
            messaggio(pricelists::MessaggioDataErrata, Icona::Informazione);
            return std::nullopt;
        }
        *limite = *d;
    }
    const auto anno = intero(Annow);
    const auto dal = intero(numer1w);
    const auto al = intero(numer2w);
    for (auto [valore, box] : {std::pair{&anno, Annow}, std::pair{&dal, numer1w}, std::pair{&al, numer2w}})
        if (!*valore) {
            kit::rifiuta(this, NumeroNonIntero, box, Icona::Informazione);
            return std::nullopt;
        }
    s.anno = int(*anno);
    s.numeroDal = *dal;
    s.numeroAl = *al;
    const auto cliente = intero(codcliw);
    if (!cliente) {
        messaggio(customers::ClienteNonTrovato, Icona::Errore);
        return std::nullopt;
    }
    s.cliente = int(*cliente);
    if (s.cliente != 0) {
        Database db;
        if (!apriArchivioSocieta(db))
            return std::nullopt;
        auto n = db.count(QStringLiteral("clienti"), {{QStringLiteral("codcliente"), s.cliente}});
        if (!n) {
            errore(n.error());
            return std::nullopt;
        }
        if (*n == 0) {
            messaggio(customers::ClienteNonTrovato, Icona::Errore);
            return std::nullopt;
        }
    }
    s.daTabella = Option2->isChecked();
    return s;
}

void age03::conferma()
{
    const auto s = selezione();
    if (!s)
        return;
    contesto().codice_cliente = s->cliente;
    if (s->daTabella) {
        if (auto *report = registro().mostra<age01b>(this))
            report->seleziona(*s);
    } else if (auto *report = registro().mostra<age01>(this)) {
        report->seleziona(*s);
    }
}

} // namespace vesk
