#include "sales/register/prt09.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/stampa.h"
#include "core/stampanti.h"
#include "core/tasti.h"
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

prt09::prt09(QWidget *parent)
    : FinestraStampa(parent, Forma{QStringLiteral("Confermi Stampa Fatture"), 11, false, false})
{
    Label2 = kit::etichetta(this, u"Label2", QStringLiteral("Dal Numero"));
    Label5 = kit::etichetta(this, u"Label5", QStringLiteral("Al Numero"));
    Label6 = kit::etichetta(this, u"Label6", QStringLiteral("  Anno"));

    auto *layout = new QVBoxLayout(this);
    disponiTestata(layout);
    auto *g = new QGridLayout;
    const std::pair<QLabel *, QLineEdit *> caselle[] = {{Label6, Annow}, {Label2, ninizw}, {Label5, Nfiniw}};
    for (const auto &[etichetta, casella] : caselle) {
        const int riga = g->rowCount();
        etichetta->setBuddy(casella);
        g->addWidget(etichetta, riga, 0);
        g->addWidget(casella, riga, 1);
    }
    layout->addLayout(g);
    disponiPulsanti(layout, {Command1, Command2, Command6});

    connect(Command1, &QPushButton::clicked, this, &prt09::stampaA4);
    connect(Command2, &QPushButton::clicked, this, &prt09::stampaModuloContinuo);
}

bool prt09::apri(const AperturaStampaFatture &apertura)
{
    apertura_ = apertura;
    return true;
}

bool prt09::carica()
{
    const auto &ultimo = contesto<IntervalloPrt09>().numero_stampa_dal_al;
    mostraApertura(contesto().descrizione_societa.trimmed(), apertura_, ultimo[0], ultimo[1]);
    return true;
}

std::optional<std::pair<int, int>> prt09::intervallo()
{
    const auto numeri = FinestraStampa::intervallo(IntervalloIntero32, true);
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
    const auto esito = vesk::stampaIntervallo(dal, al, [&](int numero) -> EsitoNumero {
        auto fattura = emesse::leggiFatturaStampa(*db, societa, anno_, numero);
        if (!fattura)
            return fattura.failure();
        if (!fattura->has_value())
            return std::optional<QString>(motivoNonInArchivio());
        auto lavoro = apriStampante(QString(), LavoroStampa{QStringLiteral("Fattura %1/%2").arg(numero).arg(anno_)});
        if (!lavoro)
            return lavoro.failure();
        disegna(**lavoro, **fattura, datiDitta);
        if (auto fine = (*lavoro)->fine(); !fine)
            return fine.failure();
        return std::optional<QString>();
    });
    documents::avvisaEsito(this, QStringLiteral("Fatture"), esito);
}

} // namespace vesk
