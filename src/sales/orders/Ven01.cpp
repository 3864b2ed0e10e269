#include "sales/orders/Ven01.h"

#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "sales/orders/contesto_ordini.h"
#include "sales/orders/vendite_rapide.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::sales::orders;

Ven01::Ven01(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Gestione Vendite"));
    using Finestra = Ven01;
    campi_.crea(this, {
                          Campo{VESK_CASELLA(codarw), {}, u"Codice"}.conLarghezza(15).conVerifica([this] {
                              return cercaCodice();
                          }),
                          Campo{VESK_CASELLA(eanw), {}, u"Ean"}.conLarghezza(13).conVerifica([this] {
                              return cercaBarcode();
                          }),
                          Campo{VESK_CASELLA(descrw)}.conLarghezza(35).soloLettura(),
                          Campo{VESK_CASELLA(colliw), {}, u"Quantità"}.conLarghezza(10),
                      });
    Label1 = kit::etichetta(this, u"Label1", QString::fromUtf8("Inserire Codice Articolo e Quantità"));
    Command1 = kit::pulsanteImmagine(this, u"Command1", QStyle::SP_DialogOkButton, QString::fromUtf8("Conferma la quantità"));
    descrw->setReadOnly(true);
    coloraVerdeChiaro(descrw);

    auto *v = new QVBoxLayout(this);
    v->addWidget(Label1);
    campi_.disponi(v);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(Command1);
    v->addLayout(pulsanti);

    campi_.ordineTab();
    campi_.allaFine([this] { carica(); });
    OpzioniTasti tasti;
    tasti.invioAvanza = true;
    campi_.installa(this, tasti);
    connect(Command1, &QPushButton::clicked, this, &Ven01::carica);
}

namespace {

// The item found by a lookup of Ven01, or why none: false when the
// message was shown.
std::optional<ArticoloListino> trovatoVen01(const Result<std::optional<ArticoloListino>> &trovato)
{
    if (!trovato) {
        errore(trovato.error());
        return std::nullopt;
    }
    if (!*trovato) {
        errore(documents::MsgArticoloInesistente);
        return std::nullopt;
    }
    return **trovato;
}

} // namespace

bool Ven01::cercaCodice()
{
    if (codarw->text().trimmed().isEmpty())
        return true;
    data::Database db;
    if (!apriArchivioSocieta(db))
        return false;
    const auto a = trovatoVen01(articoloPerCodice(db, contesto().listino_corrente.value(), codarw->text().trimmed()));
    if (!a)
        return false;
    descrw->setText(a->desart);
    colliw->setFocus();
    return false;
}

bool Ven01::cercaBarcode()
{
    const QString ean = eanw->text().trimmed();
    if (ean.isEmpty())
        return true;
    data::Database db;
    if (!apriArchivioSocieta(db))
        return false;
    const auto a = trovatoVen01(articoloPerBarcode(db, contesto().listino_corrente.value(), ean));
    if (!a)
        return false;
    descrw->setText(a->desart);
    codarw->setText(a->codart);
    colliw->setFocus();
    return false;
}

// The context variable holds a currency: the quantity typed, to four decimals.
void Ven01::carica()
{
    contesto<ContestoOrdini>().colli_riga = quantitaDigitata(colliw->text()).rounded(Decimal::DecimaliImporto);
}

} // namespace vesk
