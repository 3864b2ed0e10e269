#include "sales/delivery/bol10.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "sales/delivery/bolle.h"
#include "sales/delivery/contesto_bolle.h"
#include "sales/delivery/elenco_bolle.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vesk {

using namespace vesk::sales::delivery;

namespace {

const QString EditorBolle = QStringLiteral("bol04");
const QString StampaBolle = QStringLiteral("prt11");

// The notes by number; customer 2200 twips wide, packages as stored.
documents::DefinizioneDocumenti elencoBolle()
{
    documents::DefinizioneDocumenti d = documents::elencoDocumenti(
        disposizioneBolle(), documents::colonneDaCampi(campiElencoBolle(), {{QStringLiteral("dsccliente"), {2200, Formato::Testo}},
                                                                 {CampoColli, {1000, Formato::NumeroLibero}},
                                                                 {QStringLiteral("anno"), {1000, Formato::Intero}}}),
        OrdineElencoBolle);
    d.somme = {CampoColli};
    return d;
}

// A number as an unformatted print shows it: a blank before and after.
QString numeroStampato(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return {};
    return QLatin1Char(' ') + numeroComeMemorizzato(data::decimalValue(v)) + QLatin1Char(' ');
}

// The cells of a note in the printed list: number, date, customer and
// site, packages, status, type.
documents::CelleDocumento celleBolla()
{
    documents::CelleDocumento c;
    c.numeri = {CampoColli};
    c.testi = {QStringLiteral("flagfa"), QStringLiteral("tipodoc")};
    c.numero = numeroStampato;
    return c;
}

} // namespace

bol10::bol10(QWidget *parent)
    : documents::ElencoConPulsanti(
          elencoBolle(), {.editore = EditorBolle, .stampa = StampaBolle, .conStampa = true, .conTotali = true}, parent)
{
    setWindowTitle(QStringLiteral("Gestione DDT"));
    Command2->setToolTip(QStringLiteral("Stampa elenco Fattura"));
    std::tie(Label2, timpw) = voceTotale(u"Label2", QStringLiteral("Totale Colli"), u"timpw", 1500);
    std::tie(Label3, totaw) = voceTotale(u"Label3", QStringLiteral("Totale Bolle"), u"totaw", 1500);
    // Each total under its label.
    auto *totali = new QGridLayout;
    totali->addWidget(Label2, 0, 0);
    totali->addWidget(timpw, 1, 0);
    totali->addWidget(Label3, 0, 1);
    totali->addWidget(totaw, 1, 1);
    pulsanti()->addWidget(Command5);
    pulsanti()->addLayout(totali);
    pulsanti()->addWidget(Command2);
    pulsanti()->addStretch();
    pulsanti()->addWidget(Command1);
    pulsanti()->addWidget(Command4);
    pulsanti()->addWidget(Command3);
    ordineTab(kit::nellOrdine(pulsanti()));
}

bool bol10::carica()
{
    timpw->clear();
    totaw->clear();
    return documents::ElencoConPulsanti::carica();
}

void bol10::scriviTotali(const documents::SommeDocumenti &s)
{
    timpw->setText(formatta(s.somme.value(0), MascheraTotaleColli));
    totaw->setText(formatta(Decimal::fromInt(s.documenti), MascheraTotaleBolle));
}

ImpostazioneElenco bol10::impostazioneStampa() const
{
    return documents::impostazioneDocumenti(
        QStringLiteral("  ELENCO BOLLE "),
        {{2, 40, QStringLiteral("Numero")},
         {40, 80, QStringLiteral(" Data ")},
         {80, 190, QStringLiteral(" Cliente  ")},
         {190, 290, QStringLiteral("  Sede   ")},
         {290, 330, QStringLiteral(" Nr.Colli")},
         {330, 370, QStringLiteral(" Stato ")},
         {370, 405, QStringLiteral("  Tipo ")}},
        TestataRiquadri{contesto().descrizione_societa, selezione().dal, selezione().al},
        {{QStringLiteral("Totale Colli ="), timpw->text()}, {}, {QStringLiteral("Totale bolle ="), totaw->text()}});
}

void bol10::stampa()
{
    const documents::CelleDocumento celle = celleBolla();
    stampaRighe(impostazioneStampa(), [&celle](const data::Row &r) { return documents::celleDocumento(r, celle); },
                QStringLiteral("ELENCO BOLLE"));
}

void bol10::stampaDocumento()
{
    if (!Command1->isEnabled())
        return;
    const auto d = documentoDi(rigaCorrente(), documents::MsgScegliDocumento);
    if (!d)
        return;
    const int numero = int(d->numero);
    registro().mostraCon(StampaBolle, this, AperturaStampaBolle{numero, numero, d->anno, 0, false});
}

void bol10::gestione() { apriEditor(rigaCorrente()); }

void bol10::rigaConfermata(const data::Row &riga) { apriEditor(riga); }

void bol10::apriEditor(const std::optional<data::Row> &riga)
{
    if (!Command4->isEnabled())
        return;
    if (const auto d = documentoDi(riga, documents::MsgScegliDocumento))
        registro().mostraCon(EditorBolle, this, AperturaBolla{*d, false});
}

} // namespace vesk
