#include "sales/register/prt09.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/stampa.h"
#include "core/stampanti.h"
#include "core/tasti.h"
#include "sales/delivery/finestre_stampa.h"
#include "sales/delivery/stampa_bolle.h"
#include "sales/register/fattura_prt09.h"
#include "sales/register/fatture_stampa.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

namespace vesk {

using sales::invoicing::AperturaStampaFatture;
namespace emesse = sales::emesse;

namespace {

// The range this window printed last, which it offers when it is shown
// without one.
struct IntervalloPrt09 {
    std::array<int, 2> numero_stampa_dal_al{0, 0};
};

} // namespace

prt09::prt09(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Stampe"));
    Label1 = kit::etichetta(this, u"Label1", QStringLiteral("Confermi Stampa Fatture"));
    QFont titolo = Label1->font();
    titolo.setBold(true);
    titolo.setPointSize(titolo.pointSize() + 4);
    Label1->setFont(titolo);
    Label3 = kit::etichetta(this, u"Label3", QStringLiteral(" Società"));
    Label4 = kit::etichetta(this, u"Label4", QString());
    Label2 = kit::etichetta(this, u"Label2", QStringLiteral("Dal Numero"));
    ninizw = kit::casella(this, u"ninizw", 11);
    Label5 = kit::etichetta(this, u"Label5", QStringLiteral("Al Numero"));
    Nfiniw = kit::casella(this, u"Nfiniw", 11);
    Label6 = kit::etichetta(this, u"Label6", QStringLiteral("  Anno"));
    Annow = kit::casella(this, u"Annow", 4);
    kit::ingrigisci(Annow);
    Annow->setFocusPolicy(Qt::NoFocus);
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Stampa su Foglio A4"));
    Command2 = kit::pulsante(this, u"Command2", QStringLiteral(" Modulo Continuo"));
    Command6 = kit::pulsante(this, u"Command6", {}, QStringLiteral("Uscita"), QStyle::SP_DialogCloseButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    auto *societa = new QHBoxLayout;
    societa->addWidget(Label3);
    societa->addWidget(Label4, 1);
    layout->addLayout(societa);
    auto *g = new QGridLayout;
    const std::pair<QLabel *, QLineEdit *> caselle[] = {{Label6, Annow}, {Label2, ninizw}, {Label5, Nfiniw}};
    for (const auto &[etichetta, casella] : caselle) {
        const int riga = g->rowCount();
        etichetta->setBuddy(casella);
        g->addWidget(etichetta, riga, 0);
        g->addWidget(casella, riga, 1);
    }
    layout->addLayout(g);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command1);
    pulsanti->addWidget(Command2);
    pulsanti->addWidget(Command6);
    layout->addLayout(pulsanti);
    kit::ordineTab({ninizw, Nfiniw, Command1, Command2, Command6});
    installaTasti(this);

    connect(Command1, &QPushButton::clicked, this, &prt09::stampaA4);
    connect(Command2, &QPushButton::clicked, this, &prt09::stampaModuloContinuo);
    connect(Command6, &QPushButton::clicked, this, &QWidget::close);
}

bool prt09::apri(const AperturaStampaFatture &apertura)
{
    apertura_ = apertura;
    return true;
}

bool prt09::carica()
{
    const auto &ultimo = contesto<IntervalloPrt09>().numero_stampa_dal_al;
    qint64 dal = ultimo[0];
    qint64 al = ultimo[1];
    // The year shown is the year printed: the opening's, else the working
    // year, else this year; the session's year is left as it is.
    anno_ = contesto().anno_lavoro != 0 ? contesto().anno_lavoro : QDate::currentDate().year();
    if (apertura_) {
        dal = apertura_->dal;
        al = apertura_->al;
        if (apertura_->anno != 0)
            anno_ = apertura_->anno;
    }
    Label4->setText(contesto().descrizione_societa.trimmed());
    Annow->setText(QString::number(anno_));
    ninizw->setText(QString::number(dal));
    Nfiniw->setText(QString::number(al));
    return true;
}

std::optional<std::pair<int, int>> prt09::intervallo()
{
    const auto numeri = sales::delivery::intervalloCaselle(this, ninizw, Nfiniw, IntervalloIntero32, true);
    if (numeri)
        contesto<IntervalloPrt09>().numero_stampa_dal_al = {numeri->first, numeri->second};
    return numeri;
}

void prt09::stampaA4()
{
    const QString telefonoFax = emesse::telefonoFax09();
    stampaIntervallo([&telefonoFax](Stampa &s, const emesse::FatturaStampa &f, const emesse::DittaStampa &d) {
        emesse::stampaA409(s, f, d, telefonoFax);
    });
}

void prt09::stampaModuloContinuo()
{
    const QString telefonoFax = emesse::telefonoFax09();
    stampaIntervallo([&telefonoFax](Stampa &s, const emesse::FatturaStampa &f, const emesse::DittaStampa &d) {
        emesse::stampaContinuo09(s, f, d, telefonoFax);
    });
}

void prt09::stampaIntervallo(const Disegno &disegna)
{
    const auto numeri = intervallo();
    if (!numeri)
        return;
    stampaNumeri(numeri->first, numeri->second, disegna);
    close();
}

void prt09::stampaNumeri(int dal, int al, const Disegno &disegna)
{
    const int societa = contesto().codice_societa;
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return;
    }
    auto ditta = emesse::leggiDittaStampa(*db, societa);
    if (!ditta || !ditta->has_value()) {
        errore(ditta ? QStringLiteral("ATTENZIONE !!! I dati della società %1 non sono in archivio: nessuna "
                                      "fattura è stata stampata")
                           .arg(societa)
                     : ditta.error());
        return;
    }
    const emesse::DittaStampa &datiDitta = **ditta;
    // One job per invoice on the current printer, in ascending order; a
    // job is ended only when drawn whole, so a failure leaves no half
    // invoice on paper.
    const auto esito = sales::delivery::stampaIntervallo(dal, al, [&](int numero) -> sales::delivery::EsitoNumero {
        auto fattura = emesse::leggiFatturaStampa(*db, societa, anno_, numero);
        if (!fattura)
            return fattura.failure();
        if (!fattura->has_value())
            return std::optional<QString>(sales::delivery::motivoNonInArchivio());
        auto lavoro = apriStampante(QString(), LavoroStampa{QStringLiteral("Fattura %1/%2").arg(numero).arg(anno_)});
        if (!lavoro)
            return lavoro.failure();
        disegna(**lavoro, **fattura, datiDitta);
        if (auto fine = (*lavoro)->fine(); !fine)
            return fine.failure();
        return std::optional<QString>();
    });
    if (esito.errore)
        messaggio(esito.errore->text, Icona::Errore, Pulsanti::Ok, {}, this);
    if (const QString saltate = sales::delivery::messaggioNonStampati(QStringLiteral("Fatture"), esito.saltati);
        !saltate.isEmpty())
        messaggio(saltate, Icona::Avviso, Pulsanti::Ok, {}, this);
}

} // namespace vesk
