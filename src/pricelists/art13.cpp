#include "pricelists/art13.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "items/barcode_articolo.h"
#include "pricelists/listini_articolo.h"
#include "pricelists/testata_listini.h"
#include "suppliers/contesto_fornitori.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

namespace {

const QString MascheraPrezzo = QStringLiteral("###,###,##0.00");
const QString MascheraMargine = QStringLiteral("##0.00");

// A number typed in a box; an empty box is 0, text that is no number none.
std::optional<double> numero(const QLineEdit *casella)
{
    if (casella->text().trimmed().isEmpty())
        return 0.0;
    return leggiNumero(casella->text());
}

// An amount or a percentage box, read exactly: empty is 0.
std::optional<Decimal> importo(const QLineEdit *casella)
{
    if (casella->text().trimmed().isEmpty())
        return Decimal();
    return leggiImporto(casella->text());
}

Decimal importoOZero(const QLineEdit *casella) { return importo(casella).value_or(Decimal()); }

// The code chosen in a list, blanks aside; empty when nothing is chosen.
QString codiceScelto(const QComboBox *combo)
{
    return combo->currentIndex() < 0 ? QString() : combo->currentData().toString().trimmed();
}

} // namespace

// The editor's boxes: the list, the item and the row's two frames, in
// the order Enter goes through them.
QList<Campo> art13::campiRiga()
{
    using Finestra = art13;
    return {
        // The list and the year of the row's validity date: shown, not typed.
        Campo{VESK_CASELLA(codlisw), {}, u"Listino"}.conLarghezza(3).soloLettura(),
        Campo{VESK_CASELLA(deslisw), {}, u"Listino"}.conLarghezza(25).accantoAlPrecedente().soloLettura(),
        Campo::riquadro([](QWidget *g) { return kit::didascalia(g, QStringLiteral("Anno")); }).accantoAlPrecedente(),
        Campo{VESK_CASELLA(Annocw), {}, u"Anno"}.conLarghezza(4).accantoAlPrecedente().soloLettura(),
        Campo{VESK_CASELLA(codarw), u"codart", u"Codice"}.conLarghezza(15).soloLettura(),
        Campo{VESK_CASELLA(desarw), u"desart", u"Descrizione Articolo"}.conLarghezza(35),
        Campo{VESK_CASELLA(imbarw), u"imbart", u"Imballo", Formato::Intero}.conLarghezza(10),
        Campo{VESK_CASELLA(DBCombo1), u"umart", u"Unità di misura"}.daTabella(u"unitam", u"coduni", u"dscunita"),
        Campo{VESK_CASELLA(DBCombo2), u"desgru", u"Gruppo Merceologico"}.daTabella(u"gruppi", u"codgru",
                                                                                    u"dscgruppo"),
        Campo{VESK_CASELLA(DBCombo3), u"desfor", u"Fornitore"}.daTabella(u"fornitori", u"codfornitore",
                                                                         u"dscfornitore"),
        Campo{VESK_CASELLA(DBCombo4), u"ivart", u"Aliquota Iva"}.daTabella(u"aliquote", u"codali", u"dscaliquo"),
        Campo{VESK_CASELLA(cosfinw), u"cofart", u"Costo fin.", Formato::Numero}
            .conLarghezza(20)
            .inCornice(u"Frame1", u"Prezzo di Vendita"),
        Campo{VESK_CASELLA(ricw), u"ricart", u"Ricar.", Formato::Numero}
            .conLarghezza(10)
            .inCornice(u"Frame1", {})
            .conInvio([this] { calcola(); }),
        Campo{VESK_CASELLA(prezzow), u"przart", u"Prezzo Ven.", Formato::Numero}.conLarghezza(20).inCornice(u"Frame1", {}),
        Campo{VESK_CASELLA(margw), {}, u"Marg."}.conLarghezza(10).inCornice(u"Frame1", {}),
        Campo{VESK_CASELLA(datvalw), u"datval", u"Data Validità", Formato::Data}.conLarghezza(10).inCornice(u"Frame1", {}),
        Campo{VESK_CASELLA(scoprow), u"scopro", u"Sconto", Formato::Numero}
            .conLarghezza(10)
            .inCornice(u"Frame2", u"Promozione")
            .conInvio([this] { calcola(); }),
        Campo{VESK_CASELLA(preprow), u"przpro", u"Prezzo Prom.", Formato::Numero}.conLarghezza(20).inCornice(u"Frame2", {}),
        Campo{VESK_CASELLA(margpw), {}, u"Marg."}.conLarghezza(10).inCornice(u"Frame2", {}),
        Campo{VESK_CASELLA(datpriw), u"datpri", u"Valido dal", Formato::Data}.conLarghezza(10).inCornice(u"Frame2", {}),
        Campo{VESK_CASELLA(datprfw), u"datprf", u" Al", Formato::Data}.conLarghezza(10).inCornice(u"Frame2", {}),
    };
}

art13::art13(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Gestione Listini"));
    campi_.crea(this, campiRiga());
    // The group and the supplier are descriptions one may type.
    for (QComboBox *c : {DBCombo2, DBCombo3}) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
    }
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogSaveButton, QStringLiteral("Salva"));
    Command5 = kit::pulsanteImmagine(this, u"Command5", QStyle::SP_BrowserReload, QStringLiteral("Ricalcola Prezzi/Costi"));
    Command6 = kit::pulsante(this, u"Command6", QStringLiteral("Elimina"), QStringLiteral("Elimina Articolo"));
    Command1 = kit::pulsanteImmagine(this, u"Command1", QStyle::SP_FileDialogDetailedView, QStringLiteral("Codici a barre"));
    Cmdann = kit::pulsanteImmagine(this, u"Cmdann", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));

    auto *tutto = new QVBoxLayout(this);
    campi_.disponi(tutto);
    auto *bottoni = new QHBoxLayout;
    for (QPushButton *b : {Command2, Command5, Command6, Command1})
        bottoni->addWidget(b);
    bottoni->addStretch();
    bottoni->addWidget(Cmdann);
    tutto->addLayout(bottoni);
    campi_.ordineTab();
    // Enter in the last box goes on to the save button.
    campi_.allaFine([this] { Command2->setFocus(Qt::TabFocusReason); });
    campi_.installa(this);

    for (QWidget *w : std::initializer_list<QWidget *>{desarw, ricw})
        w->installEventFilter(this);
    connect(Command5, &QPushButton::clicked, this, &art13::calcola);
    connect(Command2, &QPushButton::clicked, this, &art13::salva);
    connect(Command6, &QPushButton::clicked, this, &art13::elimina);
    connect(Command1, &QPushButton::clicked, this, &art13::barcode);
    connect(Cmdann, &QPushButton::clicked, this, &QWidget::close);
    // A VAT code chosen computes the prices again.
    connect(DBCombo4, &QComboBox::activated, this, &art13::calcola);
    // The markup and the price follow each other as either is typed, and
    // the margin follows both; a new cost keeps the markup.
    connect(ricw, &QLineEdit::textEdited, this, &art13::prezzoDalRicarico);
    connect(cosfinw, &QLineEdit::textEdited, this, &art13::prezzoDalRicarico);
    connect(prezzow, &QLineEdit::textEdited, this, &art13::ricaricoDalPrezzo);
}

bool art13::carica()
{
    if (!apriArchivioSocieta(db_))
        return false;
    if (auto r = campi_.riempi(this, db_); !r) {
        messaggio(r.error(), Icona::Errore);
        return false;
    }
    campi_.azzera();
    if (!scegliRiga())
        return true;
    auto riga = pricelists::leggiRigaListino(db_, chiave_);
    if (!riga) {
        messaggio(riga.error(), Icona::Errore);
        return false;
    }
    // No row: the boxes stay empty and saving stops at the first check.
    if (riga->has_value())
        mostraRiga(**riga);
    return true;
}

bool art13::apri(const pricelists::ChiaveRigaListino &chiave)
{
    chiave_ = chiave;
    data_ = true;
    return true;
}

// The row: the one the opener gave, or else the session's list and item
// (its first date).
bool art13::scegliRiga()
{
    if (data_)
        return true;
    const QString codlis = contesto().listino_corrente.trimmed();
    const QString codart = contesto().codice_articolo.trimmed();
    if (codlis.isEmpty() || codart.isEmpty())
        return false;
    auto prima = pricelists::primaRigaListino(db_, codlis, codart);
    if (!prima || !prima->has_value())
        return false;
    chiave_ = **prima;
    return true;
}

// The row's boxes as stored; the unit and the VAT code show in their
// lists, the group and the supplier as their descriptions.
void art13::mostraRiga(const data::Row &r)
{
    campi_.carica(r);
    codafo_ = r.text(QStringLiteral("codafo"));
    // The promotion's markup is reckoned on this row's cost, as loaded.
    costoArticolo_ = r.decimal(QStringLiteral("cofart"));
    codlisw->setText(chiave_.codlis);
    Annocw->setText(chiave_.datval.isValid() ? QString::number(chiave_.datval.year()) : QString());
    if (auto testata = pricelists::leggiTestataListinoVendita(db_, chiave_.codlis); testata && testata->has_value())
        deslisw->setText((**testata).text(QStringLiteral("dsclistino")));
    if (auto margine = pricelists::margineListino(importoOZero(prezzow), importoOZero(cosfinw)))
        margw->setText(formatta(*margine, MascheraMargine));
}

void art13::calcola()
{
    const Decimal costo = importoOZero(cosfinw);
    const Decimal ricarico = importoOZero(ricw);
    const auto c = pricelists::calcolaPrezzoListino(costo, ricarico, importoOZero(scoprow), costoArticolo_);
    prezzow->setText(formatta(pricelists::prezzoDaRicarico(costo, ricarico), MascheraPrezzo));
    if (c.margine)
        margw->setText(formatta(*c.margine, MascheraMargine));
    if (c.prezzoPromo)
        preprow->setText(formatta(*c.prezzoPromo, MascheraPrezzo));
    if (c.marginePromo)
        margpw->setText(formatta(*c.marginePromo, MascheraMargine));
}

void art13::prezzoDalRicarico()
{
    const auto costo = importo(cosfinw);
    const auto ricarico = importo(ricw);
    if (!costo || !ricarico)
        return;
    const Decimal prezzo = pricelists::prezzoDaRicarico(*costo, *ricarico);
    if (!prezzo.isValid())
        return;
    prezzow->setText(formatta(prezzo, MascheraPrezzo));
    mostraMargine();
}

void art13::ricaricoDalPrezzo()
{
    const auto costo = importo(cosfinw);
    const auto prezzo = importo(prezzow);
    if (!costo || !prezzo)
        return;
    if (auto ricarico = pricelists::ricaricoDaPrezzo(*costo, *prezzo))
        ricw->setText(formatta(*ricarico, MascheraMargine));
    mostraMargine();
}

// The margin of the price shown over the cost shown; with no price to
// reckon it on, the box keeps what it shows.
void art13::mostraMargine()
{
    if (auto margine = pricelists::margineListino(importoOZero(prezzow), importoOZero(cosfinw)))
        margw->setText(formatta(*margine, MascheraMargine));
}

void art13::chiaro()
{
    for (QWidget *w : std::initializer_list<QWidget *>{imbarw, desarw, cosfinw, datvalw, scoprow, ricw, preprow,
                                                       prezzow, datpriw, datprfw, DBCombo1, DBCombo2, DBCombo3,
                                                       DBCombo4})
        coloreNormale(w);
    contro();
}

void art13::contro()
{
    if (!datvalw->text().trimmed().isEmpty() && !leggiData(datvalw->text()))
        messaggio(DataListinoNonCorretta, Icona::Informazione);
}

void art13::salva()
{
    auto rifiuta = [this](const QString &testo, QWidget *casella = nullptr) {
        messaggio(testo, Icona::Errore);
        chiaro();
        if (casella)
            coloraGiallo(casella);
    };
    if (desarw->text().trimmed().isEmpty())
        return rifiuta(DescrizioneListinoMancante, desarw);
    if (codarw->text().trimmed().isEmpty())
        return rifiuta(CodiceListinoMancante);
    const QString iva = codiceScelto(DBCombo4);
    const QString unita = codiceScelto(DBCombo1);
    if (iva.isEmpty())
        return rifiuta(IvaListinoMancante);
    if (importoOZero(cosfinw).isZero())
        return rifiuta(CostoListinoZero);
    if (importoOZero(prezzow).isZero())
        return rifiuta(PrezzoListinoZero);
    if (unita.isEmpty())
        return rifiuta(UnitaListinoMancante);

    pricelists::ValoriRigaListino v;
    v.desart = desarw->text();
    v.umart = unita;
    v.ivart = iva;
    const auto ricarico = importo(ricw);
    const auto prezzo = importo(prezzow);
    const auto imballo = numero(imbarw);
    std::optional<QDate> data;
    if (!datvalw->text().trimmed().isEmpty())
        data = leggiData(datvalw->text());
    // Text that is no number or no date is refused as the database would.
    if (!ricarico || !prezzo || !imballo || (!datvalw->text().trimmed().isEmpty() && !data)) {
        messaggio(DatiListinoNonCorretti, Icona::Errore);
        return;
    }
    v.ricart = *ricarico;
    v.przart = *prezzo;
    if (!imbarw->text().trimmed().isEmpty())
        v.imbart = arrotondaIntero(*imballo);
    if (data)
        v.data = *data;
    if (auto scritta = pricelists::salvaRigaListino(db_, chiave_, v); !scritta) {
        messaggio(DatiListinoNonCorretti + QLatin1Char('\n') + scritta.error(), Icona::Errore);
        return;
    }
    contesto<ContestoFornitori>().filtro_lista = QStringLiteral(" ");
    tornaIndietro();
    close();
}

// The lists showing the row read it again from the change notice of the
// save; the user goes back where he came from.
void art13::tornaIndietro() { registro().tornaAChiHaAperto(nome); }

void art13::elimina()
{
    if (messaggio(pricelists::DomandaEliminaArticoloListino, Icona::Nessuna, Pulsanti::SiNo) != Risposta::Si)
        return;
    auto esito = pricelists::eliminaRigaListino(db_, chiave_.codlis, chiave_.codart, chiave_.datval);
    if (!esito) {
        messaggio(esito.error(), Icona::Errore);
        return;
    }
    tornaIndietro();
    close();
}

// The barcodes of the row's item, recorded with the row's list.
void art13::barcode()
{
    if (codarw->text().trimmed().isEmpty())
        return;
    registro().mostraCon(QStringLiteral("ean01"), this,
                         items::ArticoloBarcode{codarw->text().trimmed(), desarw->text(), codafo_,
                                                DBCombo3->currentText(), chiave_.codlis});
}

bool art13::eventFilter(QObject *obj, QEvent *ev)
{
    if ((obj == desarw || obj == ricw) && ev->type() == QEvent::MouseButtonPress) {
        chiaro();
        coloraGiallo(static_cast<QWidget *>(obj));
    }
    return QWidget::eventFilter(obj, ev);
}

} // namespace vesk
