#include "items/art13.h"

#include "admin/contesto_admin.h"
#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "items/contesto_articoli.h"
#include "items/listini_articolo.h"
#include "suppliers/contesto_fornitori.h"
#include "suppliers/definizioni_fornitori.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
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

double numeroOZero(const QLineEdit *casella) { return numero(casella).value_or(0.0); }

QString comeMemorizzato(const data::Row &r, const QString &campo)
{
    return r.isNull(campo) ? QString() : valoreComeMemorizzato(r.value(campo));
}

QString dataMostrata(const data::Row &r, const QString &campo)
{
    return r.isNull(campo) ? QString() : dataBreve(r.text(campo));
}

} // namespace

art13::art13(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Gestione Listini"));
    codarw = kit::casella(this, u"codarw", 15);
    codarw->setReadOnly(true);
    desarw = kit::casella(this, u"desarw", 35);
    imbarw = kit::casella(this, u"imbarw", 10);
    DBCombo1 = kit::combo(this, u"DBCombo1");
    DBCombo2 = kit::combo(this, u"DBCombo2", true);
    DBCombo3 = kit::combo(this, u"DBCombo3", true);
    DBCombo4 = kit::combo(this, u"DBCombo4");
    DBCombo5 = kit::combo(this, u"DBCombo5");
    DBCombo5->hide();
    auto *prezzo = kit::cornice(this, u"Frame1", QStringLiteral("Prezzo di Vendita"));
    cosfinw = kit::casella(prezzo, u"cosfinw", 20);
    ricw = kit::casella(prezzo, u"ricw", 10);
    prezzow = kit::casella(prezzo, u"prezzow", 20);
    margw = kit::casella(prezzo, u"margw", 10);
    datvalw = kit::casella(prezzo, u"datvalw", 10);
    auto *promo = kit::cornice(this, u"Frame2", QStringLiteral("Promozione"));
    scoprow = kit::casella(promo, u"scoprow", 10);
    preprow = kit::casella(promo, u"preprow", 20);
    margpw = kit::casella(promo, u"margpw", 10);
    datpriw = kit::casella(promo, u"datpriw", 10);
    datprfw = kit::casella(promo, u"datprfw", 10);
    codlisw = kit::casella(this, u"codlisw", 3);
    deslisw = kit::casella(this, u"deslisw", 25);
    Annocw = kit::casella(this, u"Annocw", 4);
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogSaveButton, QStringLiteral("Salva"));
    Command5 = kit::pulsanteImmagine(this, u"Command5", QStyle::SP_BrowserReload, QStringLiteral("Ricalcola Prezzi/Costi"));
    Command6 = kit::pulsante(this, u"Command6", QStringLiteral("Elimina"), QStringLiteral("Elimina Articolo"));
    Command1 = kit::pulsanteImmagine(this, u"Command1", QStyle::SP_FileDialogDetailedView, QStringLiteral("Codici a barre"));
    Cmdann = kit::pulsanteImmagine(this, u"Cmdann", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));

    auto *articolo = new QGridLayout;
    kit::righe(articolo, {{QStringLiteral("Codice"), codarw},
                          {QStringLiteral("Descrizione Articolo"), desarw},
                          {QStringLiteral("Imballo"), imbarw},
                          {QStringLiteral("Unità di misura"), DBCombo1},
                          {QStringLiteral("Gruppo Merceologico"), DBCombo2},
                          {QStringLiteral("Fornitore"), DBCombo3},
                          {QStringLiteral("Aliquota Iva"), DBCombo4}});
    auto *griglia = new QGridLayout(prezzo);
    kit::righe(griglia, {{QStringLiteral("Costo fin."), cosfinw},
                         {QStringLiteral("Ricar."), ricw},
                         {QStringLiteral("Prezzo Ven."), prezzow},
                         {QStringLiteral("Marg."), margw},
                         {QStringLiteral("Data Validità"), datvalw}});
    auto *grigliaPromo = new QGridLayout(promo);
    kit::righe(grigliaPromo, {{QStringLiteral("Sconto"), scoprow},
                              {QStringLiteral("Prezzo Prom."), preprow},
                              {QStringLiteral("Marg."), margpw},
                              {QStringLiteral("Valido dal"), datpriw},
                              {QStringLiteral(" Al"), datprfw}});
    auto *listino = new QHBoxLayout;
    listino->addWidget(kit::didascalia(this, QStringLiteral("Listino")));
    listino->addWidget(codlisw);
    listino->addWidget(deslisw, 1);
    listino->addWidget(kit::didascalia(this, QStringLiteral("Anno")));
    listino->addWidget(Annocw);
    auto *cornici = new QHBoxLayout;
    cornici->addWidget(prezzo);
    cornici->addWidget(promo);
    auto *bottoni = new QHBoxLayout;
    for (QPushButton *b : {Command2, Command5, Command6, Command1})
        bottoni->addWidget(b);
    bottoni->addStretch();
    bottoni->addWidget(Cmdann);
    auto *tutto = new QVBoxLayout(this);
    tutto->addLayout(listino);
    tutto->addLayout(articolo);
    tutto->addLayout(cornici);
    tutto->addLayout(bottoni);

    for (QWidget *w : std::initializer_list<QWidget *>{ricw, scoprow, desarw})
        w->installEventFilter(this);
    connect(Command5, &QPushButton::clicked, this, &art13::calcola);
    connect(Command2, &QPushButton::clicked, this, &art13::salva);
    connect(Command6, &QPushButton::clicked, this, &art13::elimina);
    connect(Command1, &QPushButton::clicked, this, &art13::barcode);
    connect(Cmdann, &QPushButton::clicked, this, &QWidget::close);
    connect(DBCombo1, &QComboBox::activated, this, [this] {
        chiaro();
        coloraGiallo(DBCombo1);
        contesto<ContestoArticoli>().unita_misura_acquisto = DBCombo1->currentData().toString();
    });
    connect(DBCombo2, &QComboBox::activated, this, [this] {
        chiaro();
        coloraGiallo(DBCombo2);
        contesto<ContestoArticoli>().descrizione_gruppo = DBCombo2->currentText();
    });
    connect(DBCombo3, &QComboBox::activated, this, [this] {
        chiaro();
        coloraGiallo(DBCombo3);
        contesto<ContestoFornitori>().descrizione_fornitore = DBCombo3->currentText();
    });
    connect(DBCombo4, &QComboBox::activated, this, &art13::ivaScelta);
}

bool art13::carica()
{
    if (!apriArchivioSocieta(db_))
        return false;
    if (!riempiListe())
        return false;
    if (!scegliRiga())
        return true;
    auto riga = items::leggiRigaListino(db_, chiave_);
    if (!riga) {
        messaggio(riga.error(), Icona::Errore);
        return false;
    }
    // No row: the boxes stay empty and saving stops at the first check.
    if (riga->has_value())
        mostraRiga(**riga);
    return true;
}

bool art13::apri(const items::ChiaveRigaListino &chiave)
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
    auto prima = items::primaRigaListino(db_, codlis, codart);
    if (!prima || !prima->has_value())
        return false;
    chiave_ = **prima;
    return true;
}

bool art13::riempiListe()
{
    const std::pair<QComboBox *, QString> liste[] = {
        {DBCombo1, QStringLiteral("SELECT coduni, dscunita FROM unitam ORDER BY dscunita")},
        {DBCombo5, QStringLiteral("SELECT coduni, dscunita FROM unitam ORDER BY dscunita")},
        {DBCombo2, QStringLiteral("SELECT codgru, dscgruppo FROM gruppi ORDER BY dscgruppo")},
        {DBCombo3, suppliers::FornitoriPerNome},
        {DBCombo4, QStringLiteral("SELECT codali, dscaliquo FROM aliquote ORDER BY dscaliquo")},
    };
    for (const auto &[combo, sql] : liste) {
        if (auto r = kit::riempiCodici(combo, db_, sql); !r) {
            messaggio(r.error(), Icona::Errore);
            return false;
        }
        combo->setCurrentIndex(-1);
    }
    return true;
}

void art13::mostraRiga(const data::Row &r)
{
    const QString umart = r.text(QStringLiteral("umart"));
    const QString ivart = r.text(QStringLiteral("ivart"));
    codarw->setText(r.text(QStringLiteral("codart")));
    contesto<ContestoArticoli>().unita_misura_acquisto = umart;
    contesto<ContestoAdmin>().codice_iva = ivart;
    desarw->setText(r.text(QStringLiteral("desart")));
    imbarw->setText(comeMemorizzato(r, QStringLiteral("imbart")));
    datvalw->setText(dataMostrata(r, QStringLiteral("datval")));
    DBCombo3->setEditText(r.text(QStringLiteral("desfor")));
    contesto<ContestoFornitori>().descrizione_fornitore = r.text(QStringLiteral("desfor"));
    DBCombo2->setEditText(r.text(QStringLiteral("desgru")));
    cosfinw->setText(comeMemorizzato(r, QStringLiteral("cofart")));
    ricw->setText(comeMemorizzato(r, QStringLiteral("ricart")));
    prezzow->setText(comeMemorizzato(r, QStringLiteral("przart")));
    scoprow->setText(comeMemorizzato(r, QStringLiteral("scopro")));
    preprow->setText(comeMemorizzato(r, QStringLiteral("przpro")));
    datpriw->setText(dataMostrata(r, QStringLiteral("datpri")));
    datprfw->setText(dataMostrata(r, QStringLiteral("datprf")));
    codafo_ = r.text(QStringLiteral("codafo"));
    if (auto margine = items::margineListino(numeroOZero(prezzow), numeroOZero(cosfinw)))
        margw->setText(formatta(*margine, MascheraMargine));
    DBCombo1->setCurrentIndex(DBCombo1->findData(umart));
    DBCombo4->setCurrentIndex(DBCombo4->findData(ivart));
}

void art13::ivaScelta(int indice)
{
    chiaro();
    coloraGiallo(DBCombo4);
    const QString codali = DBCombo4->itemData(indice).toString();
    contesto<ContestoAdmin>().codice_iva = codali;
    auto perce = db_.first(QStringLiteral("SELECT perce FROM aliquote WHERE codali = ?"), {codali});
    percentualeIva_ = perce && perce->has_value() ? arrotondaIntero((**perce).real(QStringLiteral("perce"))) : 0;
    calcola();
}

void art13::calcola()
{
    const double costo = numeroOZero(cosfinw);
    const auto c = items::calcolaPrezzoListino(costo, numeroOZero(ricw), numeroOZero(scoprow),
                                               contesto<ContestoArticoli>().costo_articolo);
    prezzow->setText(formatta(c.prezzo, MascheraPrezzo));
    if (c.margine)
        margw->setText(formatta(*c.margine, MascheraMargine));
    if (c.prezzoPromo)
        preprow->setText(formatta(*c.prezzoPromo, MascheraPrezzo));
    if (c.marginePromo)
        margpw->setText(formatta(*c.marginePromo, MascheraMargine));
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
    if (contesto<ContestoAdmin>().codice_iva.trimmed().isEmpty())
        return rifiuta(IvaListinoMancante);
    if (numeroOZero(cosfinw) == 0)
        return rifiuta(CostoListinoZero);
    if (numeroOZero(prezzow) == 0)
        return rifiuta(PrezzoListinoZero);
    if (contesto<ContestoArticoli>().unita_misura_acquisto.trimmed().isEmpty())
        return rifiuta(UnitaListinoMancante);

    items::ValoriRigaListino v;
    v.desart = desarw->text();
    v.umart = contesto<ContestoArticoli>().unita_misura_acquisto.trimmed();
    v.ivart = contesto<ContestoAdmin>().codice_iva.trimmed();
    const auto ricarico = numero(ricw);
    const auto prezzo = numero(prezzow);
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
    if (auto scritta = items::salvaRigaListino(db_, chiave_, v); !scritta) {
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
    if (messaggio(items::DomandaEliminaArticoloListino, Icona::Nessuna, Pulsanti::SiNo) != Risposta::Si)
        return;
    auto esito = items::eliminaRigaListino(db_, chiave_.codlis, chiave_.codart, chiave_.datval);
    if (!esito) {
        messaggio(esito.error(), Icona::Errore);
        return;
    }
    tornaIndietro();
    close();
}

void art13::barcode()
{
    contesto().codice_articolo = codarw->text().leftJustified(15, QLatin1Char(' '), true);
    contesto<ContestoArticoli>().descrizione_articolo = desarw->text();
    contesto<ContestoArticoli>().codice_fornitore_articolo = codafo_;
    if (codarw->text().trimmed().isEmpty())
        return;
    // The barcode window stores the session's list with the barcode.
    contesto().listino_corrente = chiave_.codlis;
    registro().chiudi(QStringLiteral("ean01"));
    registro().mostra(QStringLiteral("ean01"), this);
}

bool art13::eventFilter(QObject *obj, QEvent *ev)
{
    if ((obj == ricw || obj == scoprow) && eInvio(ev)) {
        calcola();
        return true;
    }
    if ((obj == desarw || obj == ricw) && ev->type() == QEvent::MouseButtonPress) {
        chiaro();
        coloraGiallo(static_cast<QWidget *>(obj));
    }
    return QWidget::eventFilter(obj, ev);
}

} // namespace vesk
