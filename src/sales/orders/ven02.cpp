#include "sales/orders/ven02.h"
#include "core/caselle.h"

#include "core/contesto.h"
#include "core/elenco.h"
#include "documents/stati.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/righe_griglia.h"
#include "core/tabella_gestita.h"
#include "core/tasti.h"
#include "customers/scelta_clienti.h"
#include "customers/scheda_cliente.h"
#include "pricelists/testata_listini.h"
#include "documents/aperture_editori.h"
#include "sales/orders/contesto_ordini.h"
#include "sales/orders/distinta_ordine.h"
#include "sales/orders/orders.h"
#include "sales/orders/ordine_in_gestione.h"
#include "sales/orders/righe_ordine.h"
#include "documents/totali.h"
#include "documents/voce_riga.h"
#include "admin/controlli.h"
#include "core/avvisi.h"
#include "core/griglia_righe.h"
#include "documents/disposizione.h"
#include "items/codici_articolo.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace vesk {

using namespace vesk::data;
using namespace vesk::sales::orders;
using namespace vesk::kit;

using Parte = documents::CartaParte;

namespace {

const QString ListaOrdini = QStringLiteral("ven03");
const QString FinestraBolla = QStringLiteral("bol01");
const QString FinestraFattura = QStringLiteral("bol02");
const QString StampaFatture = QStringLiteral("prt10");
const QString AvvisoFattura = QStringLiteral("ATTENZIONE !!!! Il Cliente va consegnato con Fattura Immediata !!!");
const QString AvvisoBolla = QStringLiteral("ATTENZIONE !!!! Il Cliente va consegnato con Bolla !!!");

} // namespace

QList<Campo> ven02::campiOrdine()
{
    using Finestra = ven02;
    return {
        Campo{VESK_CASELLA(numerw), {}, u"Numero"}.conLarghezza(10).soloLettura(),
        Campo{VESK_CASELLA(dataw), {}, u"Data"}.conLarghezza(10).affiancatoAlPrecedente().conVerifica([this] { return salvaTestata(); }),
        parte_.riga(Parte::Codice, u"Cliente", 10).conVerifica([this] { return confermaCliente(); }),
        parte_.riga(Parte::Nome, {}, 45).accantoAlPrecedente().conVerifica([this] { return salvaTestata(); }),
        parte_.riga(Parte::Sede, u"Sede ", 5).conVerifica([this] { return confermaSede(); }),
        parte_.riga(Parte::NomeSede, {}, 45).accantoAlPrecedente().soloLettura(),
        parte_.riga(Parte::Indirizzo, u" ", 45).soloLettura(),
        parte_.riga(Parte::Citta, {}, 30).accantoAlPrecedente().soloLettura(),
        parte_.riga(Parte::Telefono, u"Telefono Sede", 20).affiancatoAlPrecedente().soloLettura(),
        parte_.riga(Parte::Listino, u"Listino", 3).soloLettura(),
        parte_.riga(Parte::NomeListino, {}, 30).accantoAlPrecedente().soloLettura(),
        Campo{VESK_CASELLA(codrepw), {}, u"Reparto"}.conLarghezza(5).affiancatoAlPrecedente().soloLettura(),
        Campo{VESK_CASELLA(desrepw)}.conLarghezza(30).accantoAlPrecedente().soloLettura(),
        Campo{VESK_CASELLA(passw), {}, u"Password", Formato::Password}
            .conLarghezza(20)
            .inCornice(u"password", u"Inserire Password")
            .conVerifica([this] {
                confermaPassword();
                return false;
            }),
        // The line being entered: Enter in the code looks the item up,
        // quantity and price take their decimal comma, and Enter in the
        // barcode, discount, VAT code, unit or kind stores the line.
        rigaCodice(u" Codice", 15),
        rigaEan(u" Codice Ean", 13).affiancatoAlPrecedente(),
        rigaDescrizione(u" Descrizione Articolo", 60),
        rigaQuantita(u" Qua.tà", 15),
        rigaPrezzo(u"Prezzo V.", 15, false).affiancatoAlPrecedente(),
        rigaSconto(u"Scon.", 6).affiancatoAlPrecedente(),
        rigaIva(u"Iva", 2).affiancatoAlPrecedente(),
        rigaUnita(u"UM", 2).affiancatoAlPrecedente(),
        rigaPropria(Campo{VESK_CASELLA(Statow), {}, u"St"}.conLarghezza(1).affiancatoAlPrecedente().conVerifica(invioSalva())),
        rigaNumero(u" Ns", 5).affiancatoAlPrecedente(),
    };
}

namespace {

documents::DichiarazioneRighe righeOrdine()
{
    documents::DichiarazioneRighe d = documents::righeDelTipo(regoleOrdini().nome);
    d.cornice = QStringLiteral("rigaOrdine");
    d.didascaliaNota = QStringLiteral("Ins.Art.");
    d.scontoDallaScelta = true;
    d.zeriNellaRigaScelta = true;
    return d;
}

} // namespace

ven02::ven02(QWidget *parent) : EditoreRighe(righeOrdine(), parent)
{
    setWindowTitle(QStringLiteral("Gestione Ordini Clienti"));
    costruisci();
}

void ven02::costruisci()
{
    // A picker's choice is taken at the next Enter, as typed; the editor
    // keeps the chosen site and list for it.
    parte_.aperta = [this] { return !soloLettura_; };
    parte_.dopoScelta = [this](const Row &) {
        sede_ = int(numeroCasella(codsedw));
        listino_ = codlisw->text();
    };
    campi_.crea(this, campiOrdine());
    for (QLineEdit *box : {numerw, desedew, indsedw, locsedw, telefonow, codlisw, deslisw, codrepw, desrepw})
        kit::ingrigisci(box);
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("BOLLA"), QStringLiteral("Bolla da questo ordine"));
    Command2 = kit::pulsante(this, u"Command2", QStringLiteral("FATTURA"), QStringLiteral("Fattura immediata da questo ordine"));
    Command6 = kit::pulsante(this, u"Command6", QStringLiteral("Elimina"), QStringLiteral("Annulla questo ordine"));
    Command10 = kit::pulsante(this, u"Command10", QStringLiteral("Clienti"), QStringLiteral("Selezione clienti"));
    creaPulsantiRiga(QStringLiteral("Cancella"), QStringLiteral("Annulla"));
    Command4 = kit::pulsante(this, u"Command4", QStringLiteral("Stampa"), QStringLiteral("Stampa l'ordine"));
    Command5 = kit::pulsante(this, u"Command5", QStringLiteral("Calcola Totali"), QStringLiteral("Ricalcola i totali"));
    Command9 = kit::pulsanteImmagine(this, u"Command9", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));

    auto *v = new QVBoxLayout(this);
    campi_.disponi(v);
    password = campi_.cornice(u"password");
    password->hide();
    costruisciRighe(v);
    auto *pulsanti = new QHBoxLayout;
    for (QPushButton *b : {Command1, Command2, Command3, Command4, Command5, Command6, Command7, Command8, Command10})
        pulsanti->addWidget(b);
    pulsanti->addStretch();
    pulsanti->addWidget(Command9);
    v->addLayout(pulsanti);

    campi_.ordineTab();
    OpzioniTasti tasti;
    tasti.invioAvanza = true;
    // F4: the customer's card (a new customer's from the name), the item's.
    tasti.f4 = [this](QWidget *box) {
        if (parte_.parte(box))
            parte_.scheda(box == codcliw);
        else
            schedaRiga(box);
    };
    tasti.f12 = [this] { close(); };
    campi_.installa(this, tasti);

    connect(Command1, &QPushButton::clicked, this, &ven02::bolla);
    connect(Command2, &QPushButton::clicked, this, &ven02::fattura);
    connect(Command6, &QPushButton::clicked, this, &ven02::elimina);
    connect(Command10, &QPushButton::clicked, this, [this] { registro().mostra(QStringLiteral("cli02"), this); });
    connect(Command9, &QPushButton::clicked, this, &QWidget::close);
    connect(Command5, &QPushButton::clicked, this, &ven02::caltot);
    // The picking list of the stored order, on the default printer.
    connect(Command4, &QPushButton::clicked, this,
            [this] { static_cast<void>(sales::orders::stampaDistinta(this, db_, chiave_)); });
    // A saved item card gives the line its description again.
    seguiModifiche(this, {QStringLiteral("articoli")}, [this] {
        if (codarw->text().trimmed().isEmpty() || !db_.isOpen())
            return;
        if (auto a = documents::articoloDellaRiga(db_, {}, codarw->text().trimmed(), listino_, data_); a && a->has_value())
            descrw->setText((*a)->descrizione);
    });
}

bool ven02::apri(const AperturaOrdine &apertura)
{
    chiave_ = apertura.chiave;
    data_ = apertura.data;
    listino_ = apertura.listino;
    sbloccatoAllApertura_ = apertura.clienteSbloccato;
    return true;
}

bool ven02::carica()
{
    if (!apriArchivioSocieta(db_))
        return false;
    if (chiave_.societa == 0)
        chiave_.societa = contesto().codice_societa;
    if (chiave_.anno == 0)
        chiave_.anno = contesto().anno_lavoro;
    tipoMovimento_ = documents::RigaArticolo;
    cliente_ = 0;
    sede_ = 0;
    dati_.reset();
    sbloccato_ = -1;
    soloLettura_ = false;
    campi_.azzera();
    Statow->setText(QStringLiteral("V"));
    if (chiave_.numero != 0) {
        auto testata = leggiOrdine(db_, chiave_);
        if (!testata) {
            errore(testata.error());
            return false;
        }
        if (!testata->has_value()) {
            // An order that is not there opens as a new one.
            chiave_.numero = 0;
        } else {
            const Row &t = **testata;
            cliente_ = t.integer(QStringLiteral("cliente"));
            sede_ = int(t.integer(QStringLiteral("codsede")));
            listino_ = rtrim(t.text(QStringLiteral("codlis")));
            const QDate d = QDate::fromString(t.text(QStringLiteral("dataor")).left(10), Qt::ISODate);
            if (d.isValid())
                data_ = d;
            soloLettura_ = !documents::consentita(documents::statoDi(QStringLiteral("testa"), t), documents::Azione::Modifica);
            if (sbloccatoAllApertura_)
                sbloccato_ = cliente_;
            const int reparto = t.isNull(QStringLiteral("codrep")) ? 0 : int(t.integer(QStringLiteral("codrep")));
            auto nome = descrizioneReparto(db_, reparto);
            if (nome && !nome->isEmpty()) {
                codrepw->setText(QString::number(reparto));
                desrepw->setText(*nome);
            }
            codcliw->setText(QString::number(cliente_));
            codsedw->setText(QString::number(sede_));
            desedew->setText(rtrim(t.text(QStringLiteral("dscsede"))));
            anagr();
        }
    }
    if (chiave_.numero == 0) {
        data_ = QDate::currentDate();
        codlisw->setText(listino_);
    } else {
        numerw->setText(QString::number(chiave_.numero));
    }
    dataw->setText(dataBreve(data_.isValid() ? data_ : QDate::currentDate()));
    setWindowTitle(QStringLiteral("Gestione Ordini Clienti") + QStringLiteral("  ") + QString::number(chiave_.societa) +
                   QStringLiteral("  ") + contesto().descrizione_societa.value().leftJustified(30, QLatin1Char(' ')) +
                   QStringLiteral("  ") + QString::number(chiave_.anno));
    pulsantiRiga(false);
    rigaScelta_ = 0;
    colliRiga_ = Decimal();
    leggiRighe();
    impostaSoloLettura();
    (chiave_.numero == 0 ? static_cast<QWidget *>(dataw) : static_cast<QWidget *>(codcliw))->setFocus();
    // The editor opens wide enough to show every column of its lines.
    kit::adattaAllaGriglia(this, DBGrid1);
    return true;
}

// The customer's record stays in this editor: nothing of it goes to the
// working context, where another window would take it for its own.
void ven02::anagr()
{
    auto letto = parte_.leggi(chiave_.societa, cliente_);
    if (!letto)
        return;
    dati_ = *letto;
    if (!dati_) {
        parte_.svuota({Parte::Nome, Parte::NomeListino, Parte::Listino, Parte::NomeSede, Parte::Sede, Parte::Citta,
                       Parte::Telefono});
        listino_.clear();
        return;
    }
    parte_.mostra(*dati_);
    listino_ = dati_->listino.left(3);
    // The site of the order, when the customer has it.
    parte_.mostraSede(cliente_, sede_);
    parte_.mostraListino(listino_);
}

bool ven02::clienteLibero()
{
    auto v = verificaCliente(db_, chiave_.societa, cliente_, QDate::currentDate());
    if (!v) {
        errore(v.error());
        return false;
    }
    if (v->esito == EsitoCliente::Sospeso) {
        messaggio(MsgClienteSospeso, Icona::Errore);
        return false;
    }
    // The lock password releases one customer of this order, in this
    // editor only.
    if (v->esito == EsitoCliente::Scaduto && sbloccato_ != cliente_)
        return trattieni(*v->scadenza);
    return true;
}

bool ven02::trattieni(const QDate &scadenza)
{
    blocca(true);
    if (domandaNo(domandaScaduto(scadenza), TitoloAbilitazione, Icona::Errore, this)) {
        passw->clear();
        password->show();
        passw->setFocus();
    } else {
        close();
    }
    return false;
}

void ven02::blocca(bool bloccato)
{
    for (QLineEdit *box : {codarw, eanw, codcliw, codsedw, descliw})
        box->setEnabled(!bloccato);
}

bool ven02::salvaTestata()
{
    if (soloLettura_)
        return false;
    if (!leggiData(dataw->text())) {
        kit::rifiuta(this, MessaggioDataNonCorretta, dataw);
        return false;
    }
    if (codcliw->text().trimmed().isEmpty())
        codcliw->setText(QStringLiteral("0"));
    cliente_ = numeroCasella(codcliw);
    anagr();
    if (!clienteLibero())
        return false;
    if (chiave_.anno == 0) {
        messaggio(MsgAnnoZero, Icona::Errore);
        return false;
    }
    if (cliente_ == 0) {
        kit::rifiuta(this, MsgClienteZero, codcliw);
        return false;
    }
    if (dati_ && senzaPartitaIva(*dati_)) {
        kit::rifiuta(this, MsgSenzaPartitaIva, codcliw);
        return false;
    }
    if (descliw->text().trimmed().isEmpty()) {
        kit::rifiuta(this, MsgClienteInesistente, codcliw);
        return false;
    }
    // The order's site must be one of its customer's.
    if (!parte_.sedeAmmessa(cliente_, sede_))
        return false;
    TestataOrdine t;
    t.chiave = chiave_;
    t.data = dataw->text();
    t.cliente = cliente_;
    t.dsccliente = dati_->nome.leftJustified(45, QLatin1Char(' '));
    t.codsede = sede_;
    t.dscsede = desedew->text();
    t.codlis = listino_;
    t.agente = dati_->agente;
    t.commesso = contesto().commesso_attivo;
    t.codpagamento = dati_->pagamento;
    auto salvata = sales::orders::salvaTestata(db_, t);
    if (!salvata) {
        messaggio(salvata.error(), Icona::Errore);
        return false;
    }
    const bool numerato = chiave_.numero != salvata->numero;
    chiave_ = *salvata;
    numerw->setText(QString::number(chiave_.numero));
    if (numerato)
        leggiRighe();
    contesto<ContestoOrdini>().numero_vendita = double(chiave_.numero);
    contesto().modo_documento = QStringLiteral("N");
    aggiornaPulsanti();
    return true;
}

bool ven02::confermaCliente()
{
    return salvaTestata();
}

bool ven02::confermaSede()
{
    const qint64 sede = numeroCasella(codsedw);
    sede_ = sede > 0 && sede <= 32767 ? int(sede) : 0;
    if (!salvaTestata())
        return false;
    codarw->setFocus();
    return false;
}

void ven02::confermaPassword()
{
    if (!passwordSblocco(passw->text())) {
        passw->clear();
        close();
        return;
    }
    passw->clear();
    sbloccato_ = cliente_;
    blocca(false);
    codsedw->setFocus();
    password->hide();
    salvaTestata();
}

void ven02::apriConversione(const QString &finestra, const QString &avviso, const QString &consegna)
{
    if (soloLettura_ || chiave_.numero == 0)
        return;
    // The customer is checked again before the order becomes a document.
    cliente_ = numeroCasella(codcliw);
    anagr();
    if (!clienteLibero())
        return;
    if (dati_ && dati_->consegna.toUpper() == consegna)
        messaggio(avviso, Icona::Informazione);
    registro().mostraCon(finestra, this, AperturaOrdine{chiave_, data_, listino_, sbloccato_ == cliente_});
}

QWidget *ven02::apriSullOrdine(const QString &finestra)
{
    if (finestra == QStringLiteral("prt08"))
        return registro().mostraCon(finestra, this, chiave_);
    return registro().mostraCon(finestra, this, OrdineInGestione{chiave_, scontoCliente(), listino_, descrw->text()});
}

void ven02::bolla()
{
    registro().chiudi(FinestraBolla);
    apriConversione(FinestraBolla, AvvisoFattura, QStringLiteral("F"));
}

void ven02::fattura()
{
    registro().chiudi(StampaFatture);
    apriConversione(FinestraFattura, AvvisoBolla, QStringLiteral("B"));
}

void ven02::elimina()
{
    if (soloLettura_)
        return;
    if (!domandaNo(DomandaElimina, TitoloElimina, Icona::Errore, this))
        return;
    if (chiave_.numero != 0) {
        if (Status s = annullaOrdine(db_, chiave_); !s) {
            messaggio(s.error(), Icona::Errore);
            return;
        }
    }
    close();
}

void ven02::impostaSoloLettura()
{
    for (QLineEdit *box : {dataw, codcliw, descliw, codsedw, codarw, eanw, descrw, umw, ivaw, prezzow, quanw, scow, Statow})
        box->setReadOnly(soloLettura_);
    Command8->setEnabled(!soloLettura_);
    if (soloLettura_)
        DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    aggiornaPulsanti();
}

void ven02::aggiornaPulsanti()
{
    const bool convertibile = !soloLettura_ && chiave_.numero != 0;
    Command1->setEnabled(convertibile && registro().registrata(FinestraBolla));
    Command2->setEnabled(convertibile && registro().registrata(FinestraFattura));
    // Only a stored order has a picking list.
    Command4->setEnabled(chiave_.numero != 0);
    Command6->setEnabled(!soloLettura_);
}

void ven02::closeEvent(QCloseEvent *ev)
{
    QWidget::closeEvent(ev);
    // Whatever closed the editor, the user is back in the order list.
    if (ev->isAccepted() && !registro().chiudeTutte() && registro().registrata(ListaOrdini))
        registro().mostra(ListaOrdini);
}

} // namespace vesk
