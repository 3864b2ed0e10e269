#include "items/art03a.h"

#include "admin/contesto_admin.h"
#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "core/tabella_gestita.h"
#include "items/articoli.h"
#include "items/codici_articolo.h"
#include "items/contesto_articoli.h"
#include "items/costo.h"
#include "suppliers/contesto_fornitori.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vesk {

using namespace vesk::data;

namespace {

const QString PrimaOk = QStringLiteral("ATTENZIONE !!!. Prima devi cliccare su OK ...");

QString codiceEsistente(const QString &codice)
{
    return scheda::DatiErrati + QStringLiteral("\nIl codice articolo %1 esiste già in archivio.").arg(codice);
}

} // namespace

art03a::art03a(QWidget *parent) : SchedaArticoloComune(Uso::Creazione, nome, parent)
{
    setWindowTitle(QStringLiteral("Creazione  Articoli"));
    connect(Cmdann, &QPushButton::clicked, this, &art03a::annulla);
    ordineTab();
}

art03a::~art03a() = default;

bool art03a::carica()
{
    if (!apriArchivio())
        return false;
    valoriIniziali();
    auto proposta = items::prossimoCodiceArticolo(db_, contesto().gestione_articoli == QStringLiteral("N"));
    if (!proposta) {
        errore(proposta.error());
        codarw->clear();
    } else {
        codarw->setText(*proposta);
    }
    if (!riempiListe())
        return false;
    preparaTasti();
    chiaro();
    codarw->setFocus(Qt::OtherFocusReason);
    return true;
}

void art03a::valoriIniziali()
{
    Option1->setChecked(true);
    listino_ = QStringLiteral("1");
    pri->setChecked(true);
    primario();
    Option4->setChecked(true);
    gestione_ = QStringLiteral("M");
    contesto<ContestoArticoli>().ritorno_ean = QStringLiteral(" ");
    umAcquisto_.clear();
    umVendita_.clear();
    codiceIva_.clear();
    gruppo_.clear();
    fornitore_.clear();

    // The registration date is the day the card opened, even when it is
    // saved after midnight.
    imbarw->setText(QStringLiteral("1"));
    dtregw->setText(dataBreve(QDate::currentDate()));
    for (QLineEdit *c : {qtariow, cosbaw, sco1w, sco2w, sco3w, cosfiw, qinvw, qacqw, qresw, qvenw, qgiaw, cosmpw,
                         scominw, valgiaw})
        c->setText(QStringLiteral("0"));
    for (QLineEdit *c : {codartcliw, codartcl2w, artfow})
        c->setText(QStringLiteral(" "));
    for (QLineEdit *c : {slottw, smw, conaiw})
        c->clear();
    Annocw->setText(dtregw->text().right(4));
}

// The checks of the save in their order, then the boxes read back; the
// values to write, or nothing once the refusal was shown.
std::optional<Values> art03a::leggiArticolo()
{
    if (!controllaScheda())
        return std::nullopt;

    const Lettura letta = campi_.leggi();
    if (!letta.ok()) {
        kit::rifiuta(this, letta.errore, letta.casella);
        return std::nullopt;
    }
    Values valori = letta.valori;
    valori += Values{{QStringLiteral("umart"), umAcquisto_},
                     {QStringLiteral("umvrt"), umVendita_},
                     {QStringLiteral("ivart"), codiceIva_},
                     {QStringLiteral("datval"), letta.valore(QStringLiteral("datreg"))},
                     // A new item's average cost is its final cost.
                     {QStringLiteral("cosmp"), letta.valore(QStringLiteral("cofart"))},
                     // The levy and the goods discount the final cost was
                     // computed with, so that the modification card
                     // computes the same cost again.
                     {QStringLiteral("conai"), scheda::vuoto(conaiw->text())
                                                   ? QVariant()
                                                   : QVariant(leggiImporto(conaiw->text()).value_or(Decimal()))},
                     {QStringLiteral("scomag"), scheda::vuoto(smw->text()) ? QVariant() : QVariant(smw->text())},
                     {QStringLiteral("tipart"), listino_},
                     {QStringLiteral("tipges"), gestione_},
                     {QStringLiteral("desfor"), fornitore_.left(35)},
                     {QStringLiteral("desgru"), gruppo_.left(20)},
                     {QStringLiteral("fl2art"), QStringLiteral(" ")},
                     {QStringLiteral("codarpri"), prisec_ == 2 ? primario_ : QString()},
                     {QStringLiteral("prisec"), prisec_}};
    for (const char16_t *contatore : {u"qinv", u"qacq", u"qven", u"qgia", u"qres", u"valgia"})
        valori.append({QString::fromUtf16(contatore), 0.0});
    return valori;
}

void art03a::creo()
{
    const auto valori = leggiArticolo();
    if (!valori)
        return;
    const QString codice = codarw->text().trimmed();
    // A code on file is refused as such; any other failure says its own
    // cause, never that the code exists.
    auto inserito = items::inserisciArticolo(db_, codice, *valori);
    if (!inserito) {
        errore(testoRifiuto(inserito.failure(), {}, db_.path()));
        return;
    }
    if (!*inserito) {
        errore(codiceEsistente(codice));
        return;
    }
    salvato();
}

// The hand-off to the barcode window, then back to the opener and on to
// the barcodes of the new item.
void art03a::salvato()
{
    contesto().codice_articolo = codarw->text().trimmed().leftJustified(15, QLatin1Char(' '));
    auto &articoli = contesto<ContestoArticoli>();
    articoli.descrizione_articolo = desarw->text();
    articoli.codice_fornitore_articolo = artfow->text();
    contesto<ContestoFornitori>().descrizione_fornitore = fornitore_;

    const QPointer<QWidget> opener = registro().apertaDa(nome);
    close();
    if (registro().registrata(scheda::Ean01))
        registro().mostra(scheda::Ean01, opener);
}

void art03a::annulla()
{
    if (contesto<ContestoArticoli>().ritorno_ean == QStringLiteral("A")) {
        errore(PrimaOk);
        return;
    }
    close();
}

} // namespace vesk
