#include "purchases/orders/finestra_riga_acquisto.h"

#include "core/contesto.h"
#include "core/elenco.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "data/decimal.h"
#include "documents/salvataggio_riga.h"
#include "items/art03a.h"
#include "items/articoli.h"
#include "items/contesto_articoli.h"
#include "items/costo.h"
#include "pricelists/prezzi.h"
#include "purchases/orders/finestra_riga_acquisto_testi.h"
#include "purchases/orders/orders.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;
using namespace vesk::purchases::orders;
using namespace vesk::riga_acquisto;

namespace {

const QString MascheraCostoAcquisto = QStringLiteral("###,##0.00000");
const QString SuggerimentoScontoRiga = QStringLiteral("Inserire SM=Sconto Merci,OM=Omaggio , XX+Y es: 10+1");
const QString SceltaBarcodeRiga = QStringLiteral("art07o");
const QString BarcodeNuovoArticolo = QStringLiteral("ean01");
const QString SceltaIva = QStringLiteral("ali02");


void coloraTesto(QLineEdit *box, const QColor &testo, bool grassetto = false)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Text, testo);
    box->setPalette(p);
    if (grassetto) {
        QFont f = box->font();
        f.setBold(true);
        box->setFont(f);
    }
}

void coloraSfondo(QLineEdit *box, const QColor &colore)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, colore);
    box->setPalette(p);
}

// The boxes that only show what the item gives: red text on the grey of a
// box one cannot type into, kept whatever clears the others.
void sola(QLineEdit *box)
{
    box->setReadOnly(true);
    coloraTesto(box, Qt::red);
    coloraSfondo(box, grigioChiaro());
    fissaColoreNormale(box);
}

} // namespace

FinestraRigaAcquisto::FinestraRigaAcquisto(ImpostazioneRigaAcquisto impostazione, QWidget *parent)
    : QWidget(parent), imp_(std::move(impostazione))
{
    setWindowTitle(imp_.titolo);
    costruisci();
}

QList<Campo> FinestraRigaAcquisto::campiRiga()
{
    using Finestra = FinestraRigaAcquisto;
    const auto costo = [this](Campo c, QLineEdit *FinestraRigaAcquisto::*box) {
        return c.conVerifica([this, box] { return invioCosto(this->*box); });
    };
    const auto salvataggio = [this](Campo c, QLineEdit *FinestraRigaAcquisto::*box) {
        return c.conVerifica([this, box] {
            salvaDa(this->*box);
            return false;
        });
    };
    return {
        Campo{VESK_CASELLA(codarw), u"articoli", u" Codice Articolo"}.conLarghezza(15)
            .conVerifica([this] { return invioCodice(); }).poiA(&colliw)
            .conScelta([this](QWidget *) { apriScelta(false); }),
        Campo{VESK_CASELLA(eanw), u"eanrig", u"Codice Ean"}.conLarghezza(13).senzaInvio(),
        Campo{VESK_CASELLA(codfow), u"codafo", u"   Cod.Forn."}.conVerifica([this] {
            codiceFornitore();
            return false;
        }),
        Campo{VESK_CASELLA(desarw), u"descrizione", u"    Descrizione Articolo"}.conLarghezza(50)
            .conScelta([this](QWidget *) { apriScelta(true); }),
        costo(Campo{VESK_CASELLA(costobw), {}, u"Costo Base"}, &Finestra::costobw),
        costo(Campo{VESK_CASELLA(sco1w), {}, u"1° Sc."}, &Finestra::sco1w),
        costo(Campo{VESK_CASELLA(sco2w), {}, u"2° Sc."}, &Finestra::sco2w),
        costo(Campo{VESK_CASELLA(sco3w), {}, u"3° Sc."}, &Finestra::sco3w),
        costo(Campo{VESK_CASELLA(smw), u"bflag2", u"Sc. M."}.conLarghezza(5), &Finestra::smw),
        costo(Campo{VESK_CASELLA(conaiw), {}, u"Conai"}, &Finestra::conaiw),
        costo(Campo{VESK_CASELLA(costofw), {}, u"Costo Finito"}, &Finestra::costofw),
        salvataggio(Campo{VESK_CASELLA(colliw), {}, u"Q.Ordinata"}, &Finestra::colliw),
        salvataggio(Campo{VESK_CASELLA(quanciw), {}, u"Q.Consegnata"}, &Finestra::quanciw),
        imp_.sceltaIva ? salvataggio(Campo{VESK_CASELLA(ivaw), u"iva", u"Iva"}.conLarghezza(2), &Finestra::ivaw)
                             .conScelta([this](QWidget *) { scegliIva(); })
                       : salvataggio(Campo{VESK_CASELLA(ivaw), u"iva", u"Iva"}.conLarghezza(2), &Finestra::ivaw),
        salvataggio(Campo{VESK_CASELLA(umw), u"unitam", u"UM"}.conLarghezza(2), &Finestra::umw),
    };
}

void FinestraRigaAcquisto::costruisci()
{
    static const TableDecl ordini = tabellaOrdini();
    const QList<Campo> campi = campiRiga();
    campi_.crea(this, campi, &ordini);
    smw->setToolTip(SuggerimentoScontoRiga);

    const QColor rosso(Qt::red), blu(Qt::blue);
    for (QLineEdit *box : {codarw, costobw, conaiw, costofw})
        coloraTesto(box, rosso);
    for (QLineEdit *box : {eanw, codfow})
        sola(box);
    coloraTesto(desarw, rosso, true);
    for (QLineEdit *box : {sco1w, sco2w, sco3w, smw})
        coloraTesto(box, blu);
    coloraTesto(colliw, blu, true);
    coloraTesto(quanciw, blu, true);
    coloraSfondo(colliw, QColor(255, 192, 192));
    coloraSfondo(quanciw, QColor(192, 255, 192));
    for (QLineEdit *box : {costobw, sco1w, sco2w, sco3w, conaiw, costofw, colliw, quanciw, ivaw, umw})
        box->setAlignment(Qt::AlignRight);

    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_TrashIcon, QStringLiteral("Cancella la riga"));
    Command1 = kit::pulsanteImmagine(this, u"Command1", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));
    Command5 = kit::pulsante(this, u"Command5", QStringLiteral("Nuovo  Articolo"));

    // Captions on light blue above their boxes, in two rows.
    const auto fila = [this, &campi](const QList<QLineEdit *> &caselle) {
        auto *g = new QGridLayout;
        g->setHorizontalSpacing(2);
        for (int i = 0; i < caselle.size(); ++i) {
            const Campo *c = campi_.campoDi(caselle.at(i));
            auto *l = kit::didascalia(this, c ? c->etichetta : QString());
            l->setAutoFillBackground(true);
            QPalette p = l->palette();
            p.setColor(QPalette::Window, QColor(192, 224, 255));
            l->setPalette(p);
            l->setBuddy(caselle.at(i));
            g->addWidget(l, 0, i);
            g->addWidget(caselle.at(i), 1, i);
        }
        Q_UNUSED(campi);
        return g;
    };
    auto *boxes = new QVBoxLayout;
    boxes->addLayout(fila({codarw, eanw, codfow, desarw}));
    boxes->addLayout(fila({costobw, sco1w, sco2w, sco3w, smw, conaiw, costofw, colliw, quanciw, ivaw, umw}));
    auto *pulsanti = new QVBoxLayout;
    auto *sopra = new QHBoxLayout;
    sopra->addWidget(Command2);
    sopra->addWidget(Command1);
    pulsanti->addLayout(sopra);
    pulsanti->addWidget(Command5);
    auto *h = new QHBoxLayout(this);
    h->addLayout(boxes, 1);
    h->addLayout(pulsanti);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(p);

    campi_.ordineTab(nullptr, {Command5, Command2, Command1});
    OpzioniTasti tasti;
    tasti.invioAvanza = true;
    // The boxes that only show, the unit and the delivered quantity keep
    // their own ground when they take the focus.
    tasti.coloriPropri = {eanw, codfow, quanciw, umw};
    campi_.installa(this, tasti);

    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    connect(Command2, &QPushButton::clicked, this, &FinestraRigaAcquisto::cancella);
    connect(Command5, &QPushButton::clicked, this, &FinestraRigaAcquisto::nuovoArticolo);
}

void FinestraRigaAcquisto::imposta(const documents::ChiaveDocumento &chiave, int riga, const QString &articolo)
{
    chiave_ = chiave;
    riga_ = riga;
    articolo_ = articolo;
    aperta_ = true;
}

bool FinestraRigaAcquisto::carica()
{
    if (!aperta_) {
        errore(MsgNessunDocumentoAcquisto);
        return false;
    }
    if (!apriArchivioSocieta(db_))
        return false;
    // List, date and stock flag are the document's own, read by its key.
    auto d = leggiDocumentoAcquisto(db_, imp_.tipo, chiave_);
    if (!d) {
        errore(d.error());
        return false;
    }
    documento_ = *d;
    return caricaRiga(articolo_);
}

void FinestraRigaAcquisto::showEvent(QShowEvent *ev)
{
    QWidget::showEvent(ev);
    if (!imp_.allineaAChiApre)
        return;
    const QString nome = registro().nomeDi(this);
    if (QWidget *chi = nome.isEmpty() ? nullptr : registro().apertaDa(nome); chi && chi->isVisible())
        move(chi->x(), y());
}

void FinestraRigaAcquisto::closeEvent(QCloseEvent *ev)
{
    registro().tornaAChiHaAperto(registro().nomeDi(this));
    QWidget::closeEvent(ev);
}

bool FinestraRigaAcquisto::caricaRiga(const QString &articolo)
{
    campi_.azzera();
    Command2->setEnabled(true);
    salvata_.reset();
    if (riga_ != 0) {
        auto r = rigaAcquisto(db_, imp_.tipo, chiave_, riga_);
        if (!r) {
            errore(r.error());
            return false;
        }
        salvata_ = *r;
    }
    auto n = prossimaRiga(db_, imp_.tipo, chiave_);
    if (!n) {
        errore(n.error());
        return false;
    }
    prossima_ = *n;
    if (salvata_) {
        const Row &r = *salvata_;
        codarw->setText(testoDiRiga(r, QStringLiteral("articoli")));
        umw->setText(testoDiRiga(r, QStringLiteral("unitam")));
        costobw->setText(formatta(r.decimal(QStringLiteral("costob")), MascheraCostoAcquisto));
        sco1w->setText(numeroDiRiga(r, QStringLiteral("sc1ord")));
        sco2w->setText(numeroDiRiga(r, QStringLiteral("sc2ord")));
        sco3w->setText(numeroDiRiga(r, QStringLiteral("sc3ord")));
        smw->setText(testoDiRiga(r, QStringLiteral("bflag2")));
        costofw->setText(formatta(r.decimal(QStringLiteral("costof")), MascheraCostoAcquisto));
        conaiw->setText(numeroDiRiga(r, QStringLiteral("conai")));
        colliw->setText(numeroDiRiga(r, QStringLiteral("quantita")));
        quanciw->setText(numeroDiRiga(r, QStringLiteral("quanci")));
        ivaw->setText(testoDiRiga(r, QStringLiteral("iva")));
        eanw->setText(testoDiRiga(r, QStringLiteral("eanrig")));
        desarw->setText(testoDiRiga(r, QStringLiteral("descrizione")));
        // The stored supplier's code shows, so a save keeps it.
        codfow->setText(testoDiRiga(r, QStringLiteral("codafo")));
    } else if (!articolo.left(2).trimmed().isEmpty()) {
        azzeraNumeri();
        codarw->setText(articolo);
        artico();
        quanciw->setText(QStringLiteral("0"));
        colliw->setText(QStringLiteral("0"));
    } else {
        azzeraNumeri();
    }
    codarw->setFocus();
    chiaro();
    coloraGiallo(codarw);
    return true;
}

void FinestraRigaAcquisto::azzeraNumeri()
{
    for (QLineEdit *box : {costobw, sco1w, sco2w, sco3w, costofw, ivaw, conaiw, colliw, quanciw})
        box->setText(QStringLiteral("0"));
    umw->clear();
    eanw->clear();
}

void FinestraRigaAcquisto::chiaro()
{
    kit::chiaro(this);
    coloraSfondo(costobw, QColor(255, 224, 192));
}


bool FinestraRigaAcquisto::salvaDa(QLineEdit *casella)
{
    const bool quantita = casella == colliw || casella == quanciw;
    if (casella == colliw && imp_.puntoDecimale)
        colliw->setText(puntoComeVirgola(colliw->text()));
    if (quantita && !provaQuantita())
        return false;
    // The status test, before anything is computed.
    if (modificaRifiutata())
        return false;
    return salva();
}

bool FinestraRigaAcquisto::provaQuantita()
{
    // An item line needs an ordered quantity.
    if (codarw->text().trimmed().isEmpty())
        return true;
    const auto q = numero(colliw, QStringLiteral("Q.Ordinata"));
    if (!q)
        return false;
    if (q->isZero()) {
        kit::rifiuta(this, MsgQuantitaOrdinataZero, colliw);
        return false;
    }
    if (*q < Decimal()) {
        kit::rifiuta(this, MsgQuantitaNegativa, colliw);
        return false;
    }
    const auto ricevuta = numero(quanciw, QStringLiteral("Q.Consegnata"));
    if (!ricevuta)
        return false;
    if (*ricevuta < Decimal()) {
        kit::rifiuta(this, MsgQuantitaNegativa, quanciw);
        return false;
    }
    return true;
}

bool FinestraRigaAcquisto::modificaRifiutata()
{
    auto no = rifiutoModifica(db_, imp_.tipo, chiave_);
    if (!no) {
        messaggio(no.error(), Icona::Errore);
        return true;
    }
    if (!no->isEmpty()) {
        messaggio(*no, Icona::Errore);
        return true;
    }
    return false;
}

bool FinestraRigaAcquisto::rigaNota() const { return codarw->text().startsWith(QLatin1Char(' ')); }

bool FinestraRigaAcquisto::salva()
{
    if (!tqt())
        return false;
    const QString codice = codarw->text();
    if (!rigaNota() && colliw->text().trimmed().isEmpty()) {
        kit::rifiuta(this, MsgQuantitaOrdinataZero, colliw);
        return false;
    }
    RigaAcquisto r;
    r.documento = chiave_;
    r.numero = salvata_ ? riga_ : 0;
    r.articolo = codice;
    r.nota = rigaNota();
    r.ean = eanw->text();
    r.codiceFornitore = codfow->text();
    r.descrizione = desarw->text();
    r.unita = umw->text();
    r.iva = ivaw->text();
    r.scontoMerce = smw->text();
    r.movimentaMagazzino = documento_.movimentaMagazzino;
    struct Lettura {
        QLineEdit *box;
        const char16_t *etichetta;
        Decimal *valore;
    };
    const Lettura letture[] = {
        {costobw, u"Costo Base", &r.costoBase}, {sco1w, u"1° Sc.", &r.sconto1},     {sco2w, u"2° Sc.", &r.sconto2},
        {sco3w, u"3° Sc.", &r.sconto3},         {conaiw, u"Conai", &r.conai},        {costofw, u"Costo Finito", &r.costoFinito},
        {colliw, u"Q.Ordinata", &r.quantita},   {quanciw, u"Q.Consegnata", &r.ricevuta},
    };
    for (const Lettura &l : letture) {
        const auto v = numero(l.box, QString::fromUtf16(l.etichetta));
        if (!v)
            return false;
        *l.valore = *v;
    }
    auto salvata = salvaRigaAcquisto(db_, imp_.tipo, r);
    if (!salvata) {
        // Refused: the line stays as typed, to be corrected.
        messaggio(salvata.error(), Icona::Errore);
        return false;
    }
    for (const QString &a : std::as_const(salvata->avvisi))
        avviso(a);
    // On to the next line.
    riga_ = 0;
    articolo_.clear();
    caricaRiga(QString());
    return true;
}

void FinestraRigaAcquisto::cancella()
{
    if (!domandaNo(DomandaCancellaRiga, TitoloCancellaRiga, Icona::Errore, this))
        return;
    if (salvata_) {
        if (Status s = eliminaRigaAcquisto(db_, imp_.tipo, chiave_, riga_, documento_.movimentaMagazzino); !s) {
            messaggio(s.error(), Icona::Errore);
            return;
        }
    }
    close();
}

void FinestraRigaAcquisto::apriScelta(bool daDescrizione)
{
    items::InizioSceltaBarcodeAcquisto inizio;
    if (daDescrizione)
        inizio.descrizione = desarw->text().left(35);
    else
        inizio.codice = codarw->text();
    inizio.fornitore = documento_.nomeFornitore;
    QPointer<FinestraRigaAcquisto> io(this);
    vesk::apriScelta(SceltaBarcodeRiga, this, inizio, [io](const Row &r) {
        if (io)
            io->sceltaBarcode(items::sceltaBarcodeAcquistoDaRiga(r));
    });
}

void FinestraRigaAcquisto::sceltaBarcode(const items::SceltaBarcodeAcquisto &scelta)
{
    if (scelta.conInvio) {
        if (codiceCambiato(scelta.codice))
            return;
        // What was typed since the line was loaded is dropped.
        if (rigaSalvata()) {
            caricaRiga(QString());
            codarw->setText(scelta.codice);
            desarw->setText(scelta.descrizione);
        } else {
            caricaRiga(scelta.codice);
            if (!scelta.descrizione.isEmpty())
                desarw->setText(scelta.descrizione);
        }
        eanw->setText(scelta.ean);
        chiaro();
        costobw->setFocus();
        coloraGiallo(costobw);
        return;
    }
    // Closed without Enter: the line again, with the item last clicked on a
    // new line.
    if (!scelta.codice.isEmpty() && !rigaSalvata())
        caricaRiga(scelta.codice);
    else
        caricaRiga(articolo_);
}

void FinestraRigaAcquisto::scegliIva()
{
    QPointer<FinestraRigaAcquisto> io(this);
    vesk::apriScelta(SceltaIva, this, [io](const Row &r) {
        if (io)
            io->ivaw->setText(rtrim(r.text(QStringLiteral("codali"))));
    });
}

void FinestraRigaAcquisto::nuovoArticolo()
{
    contesto<ContestoArticoli>().da_ordine = QStringLiteral("1");
    codicePrimaDelNuovo_ = contesto().codice_articolo.trimmed();
    auto *scheda = registro().mostra<art03a>(this);
    if (!scheda)
        return;
    inNuovoArticolo_ = true;
    // The new item's card goes on to its barcodes; when the last of them
    // closes, the user is back on this line.
    QPointer<FinestraRigaAcquisto> io(this);
    connect(scheda, &QObject::destroyed, this, [io] {
        if (!io)
            return;
        QWidget *barcode = registro().aperta(BarcodeNuovoArticolo);
        if (barcode && registro().apertaDa(BarcodeNuovoArticolo) == io.data()) {
            connect(barcode, &QObject::destroyed, io.data(), [io] {
                if (io)
                    io->nuovoArticoloTornato();
            });
            return;
        }
        io->nuovoArticoloTornato();
    });
}

void FinestraRigaAcquisto::nuovoArticoloTornato()
{
    if (!inNuovoArticolo_)
        return;
    inNuovoArticolo_ = false;
    const QString nuovo = contesto().codice_articolo.trimmed();
    // A new line takes the item just created; a stored line stays as it is.
    if (!rigaSalvata() && !nuovo.isEmpty() && nuovo != codicePrimaDelNuovo_)
        caricaRiga(nuovo);
    raise();
    activateWindow();
}

} // namespace vesk
