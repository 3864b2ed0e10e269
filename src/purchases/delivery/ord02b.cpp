#include "purchases/orders/casella_fornitore.h"
#include "purchases/delivery/ord02b.h"

#include "core/avvisi.h"
#include "core/formato.h"
#include "core/griglia_righe.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/righe_griglia.h"
#include "core/tasti.h"
#include "documents/aperture_editori.h"
#include "documents/stati.h"
#include "purchases/orders/griglia_ordini.h"
#include "purchases/orders/orders.h"
#include "purchases/orders/ordini_fornitori.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;
using namespace vesk::purchases::delivery;
using documents::ChiaveDocumento;
using Parte = documents::CartaParte;

namespace {

const QString Titolo = QStringLiteral("Gestione Bolle Fornitori ");
// The lines the grid shows before it opens on the last one.

QString campo(const Row &r, const QString &nome) { return !r.has(nome) || r.isNull(nome) ? QString() : rtrim(r.text(nome)); }

} // namespace

QList<Campo> ord02b::campiBolla()
{
    using Finestra = ord02b;
    return {
        Campo{VESK_CASELLA(numbolw), u"numbol", u"Nr.Bolla "}.conLarghezza(10).soloLettura(),
        Campo{VESK_CASELLA(datbolw), u"datbol", u"Del", Formato::Data}.conLarghezza(10).affiancatoAlPrecedente().soloLettura(),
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
        Campo{VESK_CASELLA(numerw), u"numero", u"Ordine Nr.", Formato::Intero}.conLarghezza(10).soloLettura(),
        Campo{VESK_CASELLA(dataw), u"dataor", u"Del", Formato::Data}.conLarghezza(10).affiancatoAlPrecedente().soloLettura(),
        Campo{VESK_CASELLA(numfaw), u"numfa", u"Nr.Fatt.", Formato::Intero}.conLarghezza(10).affiancatoAlPrecedente().soloLettura(),
        Campo{VESK_CASELLA(datfaw), u"datafa", u"Del", Formato::Data}.conLarghezza(10).affiancatoAlPrecedente().soloLettura(),
    };
}

ord02b::ord02b(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(Titolo);
    costruisci();
}

void ord02b::costruisci()
{
    // The picker fills the supplier's boxes; the next Enter takes it.
    parte_.aperta = [this] { return caricata_ && !soloLettura_; };
    parte_.dopoScelta = [this](const Row &r) {
        capw->setText(campo(r, QStringLiteral("cap")));
        indirw->setText(campo(r, QStringLiteral("indirizzo")));
        cittaw->setText(campo(r, QStringLiteral("citta")));
        pivaw->setText(campo(r, QStringLiteral("piva")));
    };
    static const TableDecl testao = purchases::orders::tabellaTestao();
    campi_.crea(this, campiBolla(), &testao);
    for (QLineEdit *box : {numerw, dataw, pivaw, Text1, capw, indirw, cittaw, numbolw, datbolw, numfaw, datfaw})
        kit::ingrigisci(box);
    // The note's lines, the order editor's grid: read-only, they change in
    // the line window.
    flex1 = purchases::orders::grigliaRigheEditore(this, purchases::orders::grigliaRigheOrdine(), [this](int riga) { apriRiga(riga); });
    Command6 = kit::pulsante(this, u"Command6", QStringLiteral("Cancella Bolla"));
    Command4 = kit::pulsante(this, u"Command4", QStringLiteral("Stampa"));
    Command5 = kit::pulsante(this, u"Command5", QStringLiteral("Inserimento Articoli "));
    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Controfattura"));
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
    auto *totali = purchases::orders::corniceQuantita(this, QStringLiteral("Totale Quantità"), totcow, qcow);

    auto *v = new QVBoxLayout(this);
    campi_.disponi(v);
    v->addWidget(flex1, 1);
    auto *pulsanti = new QHBoxLayout;
    for (QPushButton *b : {Command6, Command4, Command5, Command3})
        pulsanti->addWidget(b);
    pulsanti->addWidget(totali);
    pulsanti->addStretch();
    pulsanti->addWidget(Command2);
    v->addLayout(pulsanti);

    campi_.ordineTab(nullptr, {flex1, Command6, Command4, Command5, Command3, Command2});
    campi_.installa(this, purchases::orders::tastiEditoreAcquisto(this, db_, codforw, flex1));

    connect(Command3, &QPushButton::clicked, this, &ord02b::controfattura);
    connect(Command4, &QPushButton::clicked, this, &ord02b::stampa);
    connect(Command5, &QPushButton::clicked, this, &ord02b::inserimento);
    connect(Command6, &QPushButton::clicked, this, &ord02b::cancella);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    // A line stored or deleted in the line window, an invoice made from
    // the note or another desktop: the lines, totals and status are read
    // again.
    seguiModifiche(this, {QStringLiteral("ordini"), QStringLiteral("testao")}, [this] {
        if (db_.isOpen() && caricata_ && leggiBolla())
            leggiRighe();
    });
}

bool ord02b::apri(const ChiaveDocumento &chiave)
{
    aperturaChiave_ = chiave;
    aperturaBolla_.reset();
    return true;
}

bool ord02b::apri(const BollaDelFornitore &bolla)
{
    aperturaBolla_ = bolla;
    aperturaChiave_.reset();
    return true;
}

bool ord02b::carica()
{
    if (!apriArchivioSocieta(db_))
        return false;
    chiave_ = aperturaChiave_.value_or(ChiaveDocumento{});
    if (aperturaBolla_)
        chiave_.societa = aperturaBolla_->societa;
    if (!documents::societaEAnno(chiave_))
        return false;
    if (aperturaBolla_) {
        // The supplier's number and date: a bound look-up within the
        // company.
        BollaDelFornitore b = *aperturaBolla_;
        b.societa = chiave_.societa;
        auto trovata = trovaBolla(db_, b);
        if (!trovata) {
            errore(trovata.error());
            return false;
        }
        chiave_ = trovata->value_or(ChiaveDocumento{chiave_.societa, chiave_.anno, 0});
    }
    campi_.azzera();
    fornitore_ = 0;
    listino_.clear();
    caricata_ = false;
    if (!leggiBolla())
        return false;
    if (!caricata_) {
        const QString oggi = dataBreve(QDate::currentDate());
        dataw->setText(oggi);
        datacow->setText(oggi);
    }
    numerw->setText(chiave_.numero > 0 ? QString::number(chiave_.numero) : QString());
    leggiRighe();
    codforw->setFocus();
    kit::adattaAllaGriglia(this, flex1);
    return true;
}

bool ord02b::leggiBolla()
{
    std::optional<Row> testata;
    if (chiave_.numero > 0) {
        auto letta = documents::leggiTestata(db_, purchases::orders::disposizioneOrdiniFornitori(), chiave_);
        if (!letta) {
            errore(letta.error());
            return false;
        }
        testata = *letta;
    }
    const bool primaVolta = !caricata_;
    // Only a received note is this editor's: an open order (never
    // received, or cancelled back from another desktop) is not.
    const bool nota = testata && documents::statoDi(QStringLiteral("testao"), *testata) != documents::Stato::Aperto;
    if (!primaVolta && !nota) {
        // Gone from under the editor: nothing more is saved from here.
        caricata_ = false;
        aggiornaPulsanti();
        return true;
    }
    caricata_ = nota;
    soloLettura_ = false;
    if (caricata_) {
        const Row &t = *testata;
        soloLettura_ = !documents::consentita(documents::statoDi(QStringLiteral("testao"), t), documents::Azione::Modifica);
        if (primaVolta) {
            campi_.carica(t);
            fornitore_ = t.isNull(QStringLiteral("codfor")) ? 0 : t.integer(QStringLiteral("codfor"));
            anagr();
            auto m = tipoMovimenta(db_, campo(t, QStringLiteral("tipodoc")));
            if (!m) {
                errore(m.error());
                return false;
            }
            movimenta_ = *m;
        } else {
            for (const char *c : {"numbol", "datbol", "numfa", "datafa"})
                campi_.mostra(QString::fromUtf8(c), t.value(QString::fromUtf8(c)));
        }
    }
    for (QLineEdit *box : {riforw, datacow, codforw, desforw})
        box->setReadOnly(!caricata_ || soloLettura_);
    const bool bolla = !datbolw->text().trimmed().isEmpty();
    const bool fatturata = !datfaw->text().trimmed().isEmpty();
    for (QWidget *box : {static_cast<QWidget *>(numbolw), static_cast<QWidget *>(datbolw)})
        kit::mostraConEtichetta(box, bolla);
    for (QWidget *box : {static_cast<QWidget *>(numfaw), static_cast<QWidget *>(datfaw)})
        kit::mostraConEtichetta(box, fatturata);
    aggiornaPulsanti();
    return true;
}

void ord02b::leggiRighe()
{
    purchases::orders::leggiRigheOrdine(flex1, db_, chiave_);
    vedo();
    caltot();
}

void ord02b::aggiornaPulsanti()
{
    for (QPushButton *b : {Command6, Command4})
        b->setEnabled(caricata_);
    Command3->setEnabled(caricata_ && registro().registrata(FinestraControfattura));
    Command5->setEnabled(caricata_ && registro().registrata(FinestraRiga));
    flex1->setEnabled(caricata_);
}

void ord02b::chiaro() { kit::chiaro(this); }

void ord02b::vedo() { flex1->disponiColonne(); }

// Every line counts, an empty quantity as 0; a total of 0 shows nothing.
void ord02b::caltot()
{
    totcow->clear();
    qcow->clear();
    if (!caricata_)
        return;
    auto q = quantitaBolla(db_, chiave_);
    if (!q) {
        errore(q.error());
        return;
    }
    totcow->setText(quantitaMostrata(q->ordinata));
    qcow->setText(quantitaMostrata(q->consegnata));
}

} // namespace vesk
