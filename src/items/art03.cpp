#include "items/art03.h"

#include "admin/contesto_admin.h"
#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "items/articoli.h"
#include "items/contesto_articoli.h"
#include "items/modifica_articolo.h"
#include "suppliers/contesto_fornitori.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace vesk {

using namespace vesk::data;

namespace {

const QString DataRegistrazioneErrata = QStringLiteral("La data registrazione inserita non è corretta !!!");

} // namespace

art03::art03(QWidget *parent) : SchedaArticoloComune(Uso::Modifica, nome, parent)
{
    setWindowTitle(QStringLiteral("Modifica  Articoli"));
    Command1 = kit::pulsanteImmagine(this, u"Command1", QStyle::SP_FileDialogDetailedView,
                                     QStringLiteral("Codici a barre"));
    Command6 = kit::pulsante(this, u"Command6", QStringLiteral("Elimina"), QStringLiteral("Elimina Articolo"));
    pulsanti_->insertWidget(pulsanti_->indexOf(Cmdann), Command1);
    pulsanti_->insertWidget(pulsanti_->indexOf(Cmdann), Command6);

    connect(Cmdann, &QPushButton::clicked, this, &QWidget::close);
    connect(Command6, &QPushButton::clicked, this, &art03::elimina);
    connect(Command1, &QPushButton::clicked, this, &art03::codiciBarre);
    ordineTab();
}

art03::~art03() = default;

bool art03::apri(const items::CodiceArticolo &articolo)
{
    codice_ = articolo.codart.trimmed();
    return !codice_.isEmpty();
}

bool art03::carica()
{
    if (!apriArchivio() || !riempiListe())
        return false;
    if (codice_.isEmpty())
        codice_ = contesto().codice_articolo.trimmed();
    auto riga = items::rigaArticolo(db_, codice_);
    if (!riga) {
        errore(riga.error());
        return false;
    }
    // Deleted by another desktop since the list showed it.
    if (!*riga) {
        errore(items::ArticoloScomparso);
        return false;
    }
    mostra(**riga);
    preparaTasti();
    SchedaArticoloComune::chiaro();
    desarw->setFocus(Qt::OtherFocusReason);
    return true;
}

// Every box shows its field; the combos and options show the item's
// choices, which become the card's own.
void art03::mostra(const Row &r)
{
    const auto testo = [&r](const char *campo) { return r.text(QString::fromLatin1(campo)); };
    const auto nullo = [&r](const char *campo) { return r.isNull(QString::fromLatin1(campo)); };
    campi_.carica(r);
    codarw->setText(codice_.leftJustified(15, QLatin1Char(' ')));
    if (!nullo("annoco") && r.integer(QStringLiteral("annoco")) == 0)
        Annocw->clear();
    const std::pair<QLineEdit *, const char *> contatori[] = {
        {qinvw, "qinv"}, {qacqw, "qacq"}, {qvenw, "qven"}, {qgiaw, "qgia"}, {qresw, "qres"}, {valgiaw, "valgia"}};
    for (const auto &[casella, campo] : contatori)
        casella->setText(testoCampo(r.value(QString::fromLatin1(campo)), Formato::Numero));
    // The costs in their mask; an item with no average cost shows 0.
    for (const auto &[casella, campo] : {std::pair{cosbaw, "cobart"}, std::pair{cosfiw, "cofart"}})
        casella->setText(nullo(campo) ? QString() : formatta(r.decimal(QString::fromLatin1(campo)), MascheraCosto));
    cosmpw->setText(formatta(r.decimal(QStringLiteral("cosmp")), MascheraCosto));
    conaiw->setText(nullo("conai") ? QString() : formatta(r.decimal(QStringLiteral("conai")), items::MascheraConai));
    smw->setText(testo("scomag"));
    ultdatavenw->setText(nullo("ultdataven") ? QString() : dataBreve(testo("ultdataven").left(10)));

    umAcquisto_ = testo("umart").trimmed();
    umVendita_ = testo("umvrt").trimmed();
    codiceIva_ = testo("ivart").trimmed();
    campi_.mostraCodice(DBCombo1, umAcquisto_);
    campi_.mostraCodice(DBCombo5, umVendita_);
    campi_.mostraCodice(DBCombo4, codiceIva_);
    fornitore_ = testo("desfor");
    DBCombo3->setEditText(fornitore_.trimmed());
    gruppo_ = testo("desgru");
    DBCombo2->setEditText(gruppo_.trimmed());
    flag_ = testo("fl2art");

    listino_ = testo("tipart");
    if (listino_ == QLatin1String("1"))
        Option1->setChecked(true);
    else if (listino_ == QLatin1String("2"))
        Option2->setChecked(true);
    gestione_ = testo("tipges");
    if (gestione_ == QLatin1String("M"))
        Option4->setChecked(true);
    else if (gestione_ == QLatin1String("D"))
        Option3->setChecked(true);
    else if (gestione_ == QLatin1String("E"))
        Option5->setChecked(true);

    // An empty kind selects neither option and is saved as 0.
    prisec_ = 0;
    primario_.clear();
    DBCombo6->setCurrentIndex(-1);
    DBCombo6->setEnabled(false);
    if (nullo("prisec"))
        return;
    if (r.integer(QStringLiteral("prisec")) == 1) {
        pri->setChecked(true);
        primario();
        return;
    }
    sec->setChecked(true);
    secondario();
    primario_ = testo("codarpri").trimmed();
    codpriw->setText(primario_);
    umpriw->setText(testo("umpri"));
    campi_.mostraCodice(DBCombo6, primario_);
}

void art03::chiaro()
{
    SchedaArticoloComune::chiaro();
    contro();
}

// A registration date that is not a date is reported, and stays as typed.
void art03::contro()
{
    if (controllando_ || scheda::vuoto(dtregw->text()) || leggiData(dtregw->text().trimmed()))
        return;
    controllando_ = true;
    messaggio(DataRegistrazioneErrata, Icona::Informazione);
    controllando_ = false;
}

void art03::scegliPrimario(int indice)
{
    SchedaArticoloComune::scegliPrimario(indice);
    if (indice >= 0)
        codpriw->setText(primario_);
}

bool art03::eventFilter(QObject *obj, QEvent *ev)
{
    // Leaving the registration date checks it.
    if (obj == dtregw && ev->type() == QEvent::FocusOut) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(ev)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
            contro();
    }
    return SchedaArticoloComune::eventFilter(obj, ev);
}

// The checks of the save in their order, then the boxes read back; the
// values to write, or nothing once the refusal was shown.
std::optional<Values> art03::leggiArticolo()
{
    if (!controllaScheda())
        return std::nullopt;
    // The levy and the average cost are the card's own boxes, checked
    // above: an empty one is 0.
    const Decimal conai = leggiImporto(conaiw->text()).value_or(Decimal());
    const Decimal medio = leggiImporto(cosmpw->text()).value_or(Decimal());

    const Lettura letta = campi_.leggi();
    if (!letta.ok()) {
        kit::rifiuta(this, letta.errore, letta.casella);
        return std::nullopt;
    }
    Values valori;
    for (const auto &campo : letta.valori) {
        // An empty registration date keeps the stored one.
        if (campo.first == QLatin1String("datreg") && campo.second.isNull())
            continue;
        valori.append(campo);
    }
    if (const QVariant data = letta.valore(QStringLiteral("datreg")); !data.isNull())
        valori.append({QStringLiteral("datval"), data});
    valori += Values{{QStringLiteral("umart"), umAcquisto_},
                     {QStringLiteral("umvrt"), umVendita_},
                     {QStringLiteral("ivart"), codiceIva_},
                     {QStringLiteral("conai"), conai},
                     {QStringLiteral("scomag"), smw->text()},
                     {QStringLiteral("cosmp"), medio},
                     {QStringLiteral("tipart"), listino_},
                     {QStringLiteral("tipges"), gestione_},
                     {QStringLiteral("desfor"), fornitore_.left(35)},
                     {QStringLiteral("desgru"), gruppo_.left(20)},
                     {QStringLiteral("fl2art"), flag_},
                     {QStringLiteral("codarpri"), prisec_ == 2 ? primario_ : QString()},
                     {QStringLiteral("prisec"), prisec_}};
    return valori;
}

// The item row, its barcodes and its list rows in one transaction; the
// item's colour is left as stored, since the card does not show it.
void art03::creo()
{
    const auto valori = leggiArticolo();
    if (!valori)
        return;
    items::DatiRipetuti ripetuti;
    ripetuti.desart = desarw->text().trimmed();
    ripetuti.codafo = artfow->text().trimmed();
    ripetuti.desfor = fornitore_.left(45).trimmed();
    ripetuti.umvrt = umVendita_;
    ripetuti.tipges = gestione_;
    ripetuti.desgru = gruppo_.left(20).trimmed();
    for (const auto &[campo, valore] : *valori)
        if (campo == QLatin1String("imbart"))
            ripetuti.imbart = valore;
    ripetuti.ivart = codiceIva_;
    const auto esito = items::modificaArticolo(db_, codice_, *valori, ripetuti);
    if (!esito) {
        errore(scheda::DatiErrati + QLatin1Char('\n') + esito.error());
        return;
    }
    if (*esito == items::Modifica::Scomparso) {
        errore(items::ArticoloScomparso);
        close();
        return;
    }
    close();
}

void art03::elimina()
{
    if (messaggio(items::DomandaEliminaArticolo, Icona::Nessuna, Pulsanti::SiNo) != Risposta::Si)
        return;
    const auto esito = items::eliminaArticolo(db_, codice_);
    if (!esito) {
        errore(items::ArticoloMovimentato + QLatin1Char('\n') + esito.error());
        return;
    }
    switch (*esito) {
    case items::Eliminazione::Movimentato:
        errore(items::ArticoloMovimentato);
        return;
    case items::Eliminazione::Scomparso:
        errore(items::ArticoloScomparso);
        break;
    case items::Eliminazione::Eliminato:
        break;
    }
    close();
}

// The hand-off to the barcode window: the code as typed in the code box,
// the description, the supplier's item code and the supplier.
void art03::codiciBarre()
{
    const QString codice = codarw->text();
    contesto().codice_articolo = codice.trimmed().leftJustified(15, QLatin1Char(' '));
    auto &articoli = contesto<ContestoArticoli>();
    articoli.descrizione_articolo = desarw->text();
    articoli.codice_fornitore_articolo = artfow->text();
    contesto<ContestoFornitori>().descrizione_fornitore = fornitore_;
    if (!scheda::vuoto(codice) && registro().registrata(scheda::Ean01))
        registro().mostra(scheda::Ean01, this);
}

} // namespace vesk
