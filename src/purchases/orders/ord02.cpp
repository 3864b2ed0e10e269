#include "purchases/orders/casella_fornitore.h"
#include "purchases/orders/ord02.h"

#include "admin/comandi.h"
#include "core/avvisi.h"
#include "core/contesto.h"
#include "core/formato.h"
#include "core/griglia_righe.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/righe_griglia.h"
#include "core/tasti.h"
#include "documents/aperture_editori.h"
#include "documents/selezione.h"
#include "documents/stati.h"
#include "documents/totali.h"
#include "purchases/orders/apertura_editore_acquisto.h"
#include "purchases/orders/griglia_ordini.h"
#include "purchases/orders/orders.h"
#include "purchases/orders/ordine_fornitore.h"
#include "purchases/orders/ordini_fornitori.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;
using namespace vesk::purchases::orders;
using documents::ChiaveDocumento;
using Parte = documents::CartaParte;

namespace {

const QString Titolo = QStringLiteral("Gestione Ordini a Fornitori ");
const QString MascheraQuantita = QStringLiteral("###,##0.000");
// The lines the grid shows before it opens on the last one.

QString campo(const Row &r, const QString &nome) { return !r.has(nome) || r.isNull(nome) ? QString() : rtrim(r.text(nome)); }

} // namespace

QList<Campo> ord02::campiOrdine()
{
    using Finestra = ord02;
    return {
        Campo{VESK_CASELLA(numerw), u"numero", u"Numero", Formato::Intero}.conLarghezza(10).soloLettura(),
        Campo{VESK_CASELLA(dataw), u"dataor", u"Data", Formato::Data}.conLarghezza(10).affiancatoAlPrecedente().soloLettura(),
        Campo{VESK_CASELLA(riforw), u"rifor", u"Rif.ord.for."}.affiancatoAlPrecedente()
            .conVerifica([this] { return creot(); }),
        Campo{VESK_CASELLA(datacow), u"dataco", u"Dt.di cons.", Formato::Data}.conLarghezza(10).affiancatoAlPrecedente()
            .conVerifica([this] {
                if (!datacow->text().trimmed().isEmpty() && !leggiData(datacow->text())) {
                    kit::rifiuta(this, MessaggioDataNonCorretta, datacow);
                    return false;
                }
                return creot();
            }).poiA(&codforw),
        parte_.riga(Parte::Codice, u"Fornitore", 10).nellaColonna(u"codfor", Formato::Intero)
            .conVerifica([this] { return confermaFornitore(false); }),
        parte_.riga(Parte::Nome, {}, 45).nellaColonna(u"dscfornitore", Formato::Testo).accantoAlPrecedente()
            .conVerifica([this] { return confermaFornitore(true); }).poiA(&Command5),
        Campo{VESK_CASELLA(pivaw)}.conLarghezza(16).accantoAlPrecedente().soloLettura(),
        Campo{VESK_CASELLA(Text1), {}, u"Tel."}.conLarghezza(15).affiancatoAlPrecedente().soloLettura(),
        // Street, postcode and town, as the supplier's card has them.
        parte_.riga(Parte::Indirizzo, u"Indirizzo", 45, u"indirw").soloLettura(),
        Campo{VESK_CASELLA(capw)}.conLarghezza(5).accantoAlPrecedente().soloLettura(),
        parte_.riga(Parte::Citta, {}, 30, u"cittaw").accantoAlPrecedente().soloLettura(),
        Campo{VESK_CASELLA(numbolw), u"numbol", u"Nr.Bolla "}.conLarghezza(10).soloLettura(),
        Campo{VESK_CASELLA(datbolw), u"datbol", u"Del", Formato::Data}.conLarghezza(10).affiancatoAlPrecedente().soloLettura(),
        Campo{VESK_CASELLA(numfaw), u"numfa", u"Nr.Fatt.", Formato::Intero}.conLarghezza(10).affiancatoAlPrecedente().soloLettura(),
        Campo{VESK_CASELLA(datfaw), u"datafa", u"Del", Formato::Data}.conLarghezza(10).affiancatoAlPrecedente().soloLettura(),
    };
}

ord02::ord02(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(Titolo);
    costruisci();
}

void ord02::costruisci()
{
    // The picker fills the supplier's boxes; the next Enter takes it.
    parte_.aperta = [this] { return !soloLettura_; };
    parte_.dopoScelta = [this](const Row &r) {
        capw->setText(campo(r, QStringLiteral("cap")));
        indirw->setText(campo(r, QStringLiteral("indirizzo")));
        cittaw->setText(campo(r, QStringLiteral("citta")));
        pivaw->setText(campo(r, QStringLiteral("piva")));
    };
    static const TableDecl testao = tabellaTestao();
    campi_.crea(this, campiOrdine(), &testao);
    for (QLineEdit *box : {numerw, dataw, pivaw, Text1, capw, indirw, cittaw, numbolw, datbolw, numfaw, datfaw})
        kit::ingrigisci(box);
    Command8 = kit::pulsante(this, u"Command8", QStringLiteral("EVASO"), QStringLiteral("L'ordine è stato evaso"));
    // The order's lines, read-only: they change in the line window.
    flex1 = grigliaRigheEditore(this, grigliaRigheOrdine(), [this](int riga) { apriRiga(riga); });
    Command6 = kit::pulsante(this, u"Command6", QStringLiteral("Cancella Ordine"));
    Command4 = kit::pulsante(this, u"Command4", QStringLiteral("Stampa"));
    Command5 = kit::pulsante(this, u"Command5", QStringLiteral("Inserimento Articoli "));
    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Controfattura"));
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("BOLLA"));
    Command7 = kit::pulsante(this, u"Command7", QStringLiteral("Confermi Tutte le Quantità"));
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
    auto *totali = corniceQuantita(this, QStringLiteral("Totale Quantità"), totcow, qcow);

    auto *v = new QVBoxLayout(this);
    campi_.disponi(v);
    auto *marcatore = new QHBoxLayout;
    marcatore->addStretch();
    marcatore->addWidget(Command8);
    v->addLayout(marcatore);
    v->addWidget(flex1, 1);
    auto *pulsanti = new QHBoxLayout;
    for (QPushButton *b : {Command6, Command4, Command5, Command3, Command1})
        pulsanti->addWidget(b);
    pulsanti->addWidget(totali);
    pulsanti->addWidget(Command7);
    pulsanti->addStretch();
    pulsanti->addWidget(Command2);
    v->addLayout(pulsanti);

    campi_.ordineTab(nullptr, {flex1, Command6, Command4, Command5, Command3, Command1, Command7, Command2});
    campi_.installa(this, purchases::orders::tastiEditoreAcquisto(this, db_, codforw, flex1));

    connect(Command1, &QPushButton::clicked, this, &ord02::bolla);
    connect(Command3, &QPushButton::clicked, this, &ord02::controfattura);
    connect(Command4, &QPushButton::clicked, this, &ord02::stampa);
    connect(Command5, &QPushButton::clicked, this, &ord02::inserimento);
    connect(Command6, &QPushButton::clicked, this, &ord02::cancella);
    connect(Command7, &QPushButton::clicked, this, &ord02::confermaQuantita);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    // A line stored or deleted in the line window, a conversion or another
    // desktop: the lines, totals and status are read again.
    seguiModifiche(this, {QStringLiteral("ordini"), QStringLiteral("testao")}, [this] {
        if (db_.isOpen() && !nuovo_ && leggiOrdine())
            leggiRighe();
    });
}

bool ord02::apri(const AperturaOrdineFornitore &apertura)
{
    apertura_ = apertura;
    aperturaData_ = true;
    return true;
}

bool ord02::carica()
{
    if (!apriArchivioSocieta(db_))
        return false;
    // Opened without an order: a new order of the working year.
    const auto aperto = aperturaEditoreAcquisto(
        db_, {aperturaData_, apertura_.chiave, apertura_.tipo, apertura_.numeratore, apertura_.nuovo},
        TipoOrdineFornitore);
    if (!aperto)
        return false;
    chiave_ = aperto->chiave;
    tipo_ = aperto->tipo;
    serie_ = aperto->serie;
    const bool daAprire = aperto->daAprire;
    campi_.azzera();
    fornitore_ = 0;
    listino_.clear();
    nuovo_ = true;
    if (!leggiOrdine())
        return false;
    if (nuovo_ && daAprire) {
        messaggio(ordineScomparso(chiave_), Icona::Errore);
        return false;
    }
    // The number the opener proposed was taken by another desktop: that
    // order is not this one's to change.
    if (!nuovo_ && aperturaData_ && apertura_.nuovo) {
        messaggio(numeroOrdineInUso(chiave_), Icona::Errore);
        return false;
    }
    if (nuovo_) {
        const QString data = dataBreve(dataNuovoOrdine(chiave_.anno));
        dataw->setText(data);
        datacow->setText(data);
    }
    numerw->setText(QString::number(chiave_.numero));
    leggiRighe();
    vedo();
    codforw->setFocus();
    kit::adattaAllaGriglia(this, flex1);
    return true;
}

bool ord02::leggiOrdine()
{
    auto letta = documents::leggiTestata(db_, disposizioneOrdiniFornitori(), chiave_);
    if (!letta) {
        errore(letta.error());
        return false;
    }
    const bool primaVolta = nuovo_;
    // An order another desktop deleted stays stored here: its next save
    // says it is gone rather than make it again.
    if (!primaVolta && !letta->has_value())
        return true;
    nuovo_ = !letta->has_value();
    evaso_ = false;
    soloLettura_ = false;
    stato_.clear();
    if (!nuovo_) {
        const Row &t = **letta;
        stato_ = campo(t, QStringLiteral("fl2ts"));
        evaso_ = documents::statoDi(QStringLiteral("testao"), t) != documents::Stato::Aperto;
        soloLettura_ = !documents::consentita(documents::statoDi(QStringLiteral("testao"), t), documents::Azione::Modifica);
        // The typed boxes are filled once; a later reading shows only
        // what the conversions change.
        if (primaVolta) {
            campi_.carica(t);
            fornitore_ = t.isNull(QStringLiteral("codfor")) ? 0 : t.integer(QStringLiteral("codfor"));
            anagr();
        } else {
            for (const char *c : {"numbol", "datbol", "numfa", "datafa"})
                campi_.mostra(QString::fromUtf8(c), t.value(QString::fromUtf8(c)));
        }
        // A stored order keeps its own series, for the number its
        // deletion gives back.
        if (serie_.isEmpty()) {
            auto s = serieDelTipo(db_, campo(t, QStringLiteral("tipodoc")));
            if (s)
                serie_ = *s;
        }
    }
    for (QLineEdit *box : {riforw, datacow, codforw, desforw})
        box->setReadOnly(soloLettura_);
    const bool bollaFatta = !datbolw->text().trimmed().isEmpty();
    const bool fatturato = !datfaw->text().trimmed().isEmpty();
    for (QWidget *box : {static_cast<QWidget *>(numbolw), static_cast<QWidget *>(datbolw)})
        kit::mostraConEtichetta(box, bollaFatta);
    for (QWidget *box : {static_cast<QWidget *>(numfaw), static_cast<QWidget *>(datfaw)})
        kit::mostraConEtichetta(box, fatturato);
    Command8->setVisible(evaso_);
    aggiornaPulsanti();
    return true;
}

void ord02::leggiRighe()
{
    // The columns are laid out when the window loads (`vedo`); a later
    // reading only widens them to the texts it brings.
    purchases::orders::leggiRigheOrdine(flex1, db_, chiave_);
    caltot();
}

void ord02::aggiornaPulsanti()
{
    const bool salvato = !nuovo_;
    Command1->setEnabled(salvato && registro().registrata(FinestraBolla));
    Command3->setEnabled(salvato && registro().registrata(FinestraControfattura));
    Command4->setEnabled(salvato && registro().registrata(FinestraStampa));
    Command5->setEnabled(salvato && registro().registrata(FinestraRiga));
    Command6->setEnabled(salvato);
    Command7->setEnabled(salvato);
}

void ord02::chiaro() { kit::chiaro(this); }

void ord02::vedo() { flex1->disponiColonne(); }

void ord02::caltot()
{
    consegnate_ = Decimal();
    totcow->setText(QStringLiteral("0"));
    qcow->setText(QStringLiteral("0"));
    if (nuovo_ || flex1->righe() == 0)
        return;
    // The quantities of the lines the grid has just read, summed exactly.
    const int ordinata = flex1->colonna(QStringLiteral("quantita"));
    const int consegnata = flex1->colonna(QStringLiteral("quanci"));
    Decimal quantita;
    for (int r = 0; r < flex1->righe(); ++r) {
        quantita += decimalValue(flex1->valore(r, ordinata));
        consegnate_ += decimalValue(flex1->valore(r, consegnata));
    }
    totcow->setText(formatta(quantita, MascheraQuantita));
    qcow->setText(formatta(consegnate_, MascheraQuantita));
}

} // namespace vesk
