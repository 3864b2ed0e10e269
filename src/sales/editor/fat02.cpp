#include "sales/editor/fat02.h"

#include "admin/comandi.h"
#include "core/contesto.h"
#include "core/elenco.h"
#include "core/formato.h"
#include "core/griglia_righe.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/righe_griglia.h"
#include "core/tasti.h"
#include "customers/contesto_clienti.h"
#include "customers/scelta_clienti.h"
#include "documents/disposizione.h"
#include "documents/salvataggio_riga.h"
#include "documents/voce_riga.h"
#include "pricelists/prezzo_riga.h"
#include "pricelists/testata_listini.h"
#include "sales/editor/cassa.h"
#include "sales/invoicing/fatture_vendita.h"
#include "documents/aperture_editori.h"
#include "sales/orders/controlli_cliente.h"
#include "core/caselle.h"
#include "suppliers/scheda_fornitore.h"
#include "tables/testata_listino.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace vesk {

using namespace vesk::data;
using namespace vesk::sales::editor;
namespace orders = vesk::sales::orders;

using Parte = documents::CartaParte;

namespace {

const QString Titolo = QStringLiteral("Gestione Documenti ");
const QString RegistroFatture = QStringLiteral("fat01");
const QString StornoFattura = QStringLiteral("bol02c");
const QString TrasportoFattura = QStringLiteral("bol02a");
const QString StampaFatture = QStringLiteral("prt10");
const QString MsgListinoNonInArchivio = QStringLiteral("ATTENZIONE ! ! ! . Il Listino non è in archivio !!!");
// Enter in the quantity or the price: the first 15 characters, with the
// decimal comma for a point.
void virgolaDecimale(QLineEdit *box)
{
    if (!box->text().isEmpty())
        box->setText(box->text().left(15).replace(QLatin1Char('.'), QLatin1Char(',')));
}

} // namespace

QList<Campo> fat02::campiDocumento()
{
    using Finestra = fat02;
    // The credit note stores its line on Enter in the quantity; the other
    // documents give it its decimal comma and go on to the price.
    Campo quantita = rigaQuantita(notaCredito_ ? u" Quantità" : u" Qua.tà", 12);
    quantita.dopoInvio = [this] { virgolaDecimale(quanw); };
    if (notaCredito_) {
        quantita.dopoInvio = nullptr;
        quantita.salto = nullptr;
        quantita.conVerifica(invioSalva());
    }
    return {
        Campo{VESK_CASELLA(numerw), u"numero", u"Numero", Formato::Intero}
            .conLarghezza(10)
            .conLimiti(0, 32767)
            .poiA(&dataw),
        Campo{VESK_CASELLA(dataw), {}, u"Data"}.conLarghezza(10).affiancatoAlPrecedente().conVerifica([this] {
            confermaData();
            return false;
        }),
        Campo{VESK_CASELLA(tipdocw), {}, u"Tipo documento"}.conLarghezza(30).affiancatoAlPrecedente().soloLettura(),
        Campo{VESK_CASELLA(desutew), {}, u"Società"}.conLarghezza(30).affiancatoAlPrecedente().soloLettura(),
        parte_.riga(Parte::Codice, u"Cliente", 10).nellaColonna(u"cliente", Formato::Intero).conVerifica([this] {
            confermaCliente();
            return false;
        }),
        parte_.riga(Parte::Nome, u"Ragione Sociale", 45).affiancatoAlPrecedente().poiA(notaCredito_ ? &eanw : &codarw),
        parte_.riga(Parte::Sede, u"Sede ", 5).nellaColonna(u"codsede", Formato::Intero).conVerifica([this] {
            confermaSede();
            return false;
        }),
        parte_.riga(Parte::NomeSede, {}, 45).accantoAlPrecedente().poiA(&codarw),
        parte_.riga(Parte::Indirizzo, {}, 45, u"indisew").soloLettura(),
        parte_.riga(Parte::Listino, u"Listino", 3).poiA(&codarw).conVerifica([this] { return confermaListino(); }),
        parte_.riga(Parte::NomeListino, {}, 30).accantoAlPrecedente().soloLettura(),
        Campo{VESK_CASELLA(bolliw), u"bolli", u"Spese Bollo", Formato::Importo}.conLarghezza(10).affiancatoAlPrecedente().conVerifica([this] {
            caltot();
            return false;
        }),
        // The line: Enter in the item code fetches the item; Enter in the
        // price, VAT code, unit, discount, kind or barcode stores the line.
        rigaCodice(u" Codice", 15),
        rigaEan(u"   Codice Ean", 13).affiancatoAlPrecedente(),
        rigaDescrizione(u" Descrizione Articolo", 45).affiancatoAlPrecedente(),
        quantita,
        rigaPrezzo(u"Prezzo V.", 12, true).affiancatoAlPrecedente().conVerifica([this] {
            virgolaDecimale(prezzow);
            salvaRiga();
            return false;
        }),
        rigaUnita(u"UM", 2).affiancatoAlPrecedente(),
        rigaSconto(u"Scon.", 6).affiancatoAlPrecedente(),
        rigaIva(u"Iva", 2).affiancatoAlPrecedente(),
        rigaPropria(Campo{VESK_CASELLA(Statow), {}, u"Sta"}.conLarghezza(1).affiancatoAlPrecedente().conVerifica(invioSalva())),
        rigaNumero(u" Ns", 5).affiancatoAlPrecedente(),
    };
}

fat02::fat02(QWidget *parent) : fat02(parent, Variante::Documenti) {}

namespace {

documents::DichiarazioneRighe righeDocumento(const documents::DichiarazioneDocumento &tipo, bool conPulsantiRiga,
                                             bool notaCredito)
{
    documents::DichiarazioneRighe d;
    d.tipo = tipo;
    d.nomeGriglia = QStringLiteral("Grid1");
    d.cornice = QStringLiteral("rigaDocumento");
    d.didascaliaNota = QStringLiteral("Ins.Note");
    // The older windows hide the chosen line's buttons instead of
    // disabling them.
    d.nascondiPulsantiRiga = !conPulsantiRiga;
    d.nonInListino = notaCredito ? MsgArticoloInesistente : MsgArticoloNonInListino;
    d.articoloFisso = true;
    return d;
}

} // namespace

fat02::fat02(QWidget *parent, Variante variante, const RegoleEditorFinestra &tabelle)
    : EditoreRighe(righeDocumento(tabelle.tipo,
                                  variante != Variante::NoteCredito && variante != Variante::PrimaNota,
                                  variante == Variante::NoteCredito),
                   parent),
      variante_(variante), notaCredito_(variante == Variante::NoteCredito),
      righeTabella_(tabelle.tipo.dichiarazioneRighe ? *tabelle.tipo.dichiarazioneRighe : data::TableDecl{})
{
    setWindowTitle(Titolo);
    costruisci();
    // The company is in this editor's caption; the older windows show it
    // in a box of their own.
    if (!vecchia())
        nascondi(desutew);
}

void fat02::nascondi(QLineEdit *box) { kit::mostraConEtichetta(box, false); }

void fat02::etichetta(QLineEdit *box, const QString &testo)
{
    if (QLabel *l = kit::etichettaDi(box))
        l->setText(testo);
}

void fat02::titoloTotale(QLineEdit *box, const QString &titolo)
{
    if (auto *cornice = qobject_cast<QGroupBox *>(box->parentWidget()))
        cornice->setTitle(titolo);
}

void fat02::costruisci()
{
    campi_.crea(this, campiDocumento());
    for (QLineEdit *box : {indisew, deslisw, tipdocw, desutew, bnsw})
        kit::ingrigisci(box);
    // The short boxes of the line take the room of what they hold.
    const int carattere = fontMetrics().horizontalAdvance(QLatin1Char('W'));
    for (const auto &[box, caratteri] : {std::pair{umw, 3}, std::pair{ivaw, 3}, std::pair{Statow, 2},
                                         std::pair{scow, 6}, std::pair{bnsw, 5}})
        box->setMaximumWidth(carattere * caratteri + 12);
    codarw->setMaxLength(15);
    eanw->setMaxLength(13);
    ivaw->setMaxLength(2);
    codarw->setToolTip(QStringLiteral("Clicca qui e poi premi F3 per ricercare un Articolo"));
    descrw->setToolTip(QStringLiteral("Clicca qui e poi premi F3  per ricercare Articolo"));
    ivaw->setToolTip(QStringLiteral("Clicca qui e poi premi F3 per selezionare una Aliquota Iva"));
    quanw->setToolTip(QStringLiteral("Per note di credito quantità in negativo..."));
    Statow->setToolTip(QStringLiteral("Immettere V=Vendita,O=Omaggio,S=Sconto Marce"));

    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Ricalcola Totali"));
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
    creaPulsantiRiga(QStringLiteral("Cancella riga"), QStringLiteral("Annulla"));
    Command8->setToolTip(QStringLiteral("Inserisce Note"));
    Command4 = kit::pulsante(this, u"Command4", QStringLiteral("Storno Fattura"));
    Command5 = kit::pulsanteImmagine(this, u"Command5", QStyle::SP_DialogApplyButton,
                                     QStringLiteral("Pagamento con Assegno"));
    Command6 = kit::pulsanteImmagine(this, u"Command6", QStyle::SP_TrashIcon, QStringLiteral("Cancella tutta la fattura"));
    Command9 = kit::pulsanteImmagine(this, u"Command9", QStyle::SP_FileDialogDetailedView,
                                     QStringLiteral("Dati di trasporto e totali"));
    Command10 = kit::pulsanteImmagine(this, u"Command10", QStyle::SP_BrowserStop,
                                      QStringLiteral("Blocca/sblocca fattura trasmessa in contabilità"));
    cmd7 = kit::pulsante(this, u"cmd7", QStringLiteral("Bloccata"));
    cmd7->setFocusPolicy(Qt::NoFocus);
    cmd7->hide();

    auto *v = new QVBoxLayout(this);
    campi_.disponi(v);
    auto *righe = new QHBoxLayout;
    righe->addWidget(Command3);
    righe->addWidget(Command7);
    righe->addWidget(Command8);
    righe->addStretch();
    righe->addWidget(cmd7);
    v->addLayout(righe);
    costruisciRighe(v);
    auto *pulsanti = new QHBoxLayout;
    for (QPushButton *b : {Command1, Command4, Command9, Command5, Command10, Command6})
        pulsanti->addWidget(b);
    pulsanti->addStretch();
    pulsanti->addWidget(Command2);
    v->addLayout(pulsanti);

    campi_.ordineTab();
    OpzioniTasti tasti;
    tasti.invioAvanza = true;
    tasti.f4 = [this](QWidget *box) {
        if (parte_.parte(box))
            parte_.scheda(box == codcliw);
        else if (box == codarw)
            registro().mostra(QStringLiteral("art03a"), this);
    };
    if (variante_ != Variante::NoteCredito)
        tasti.f12 = [this] {
            if (focusWidget() == codarw)
                chiudiVersoElenco();
        };
    campi_.installa(this, tasti);

    connect(Command1, &QPushButton::clicked, this, &fat02::ricalcolaTotali);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(Command5, &QPushButton::clicked, this, &fat02::registra);
    connect(Command6, &QPushButton::clicked, this, &fat02::elimina);
    // The older windows have no reversal, transport data nor blocking.
    if (variante_ != Variante::Documenti)
        return;
    connect(Command4, &QPushButton::clicked, this, &fat02::storno);
    connect(Command9, &QPushButton::clicked, this, &fat02::trasporto);
    connect(Command10, &QPushButton::clicked, this, &fat02::bloccaSblocca);
}

bool fat02::apri(const sales::invoicing::AperturaDocumento &apertura)
{
    chiave_ = apertura.chiave;
    numeroRichiesto_ = apertura.chiave.numero;
    tipoRichiesto_ = apertura.tipo.trimmed();
    return true;
}

bool fat02::carica()
{
    // The document is the one handed over; a window opened without one
    // takes the session's company and year for a new document.
    // The older windows keep their documents by the session's working year.
    if (vecchia())
        chiave_.anno = contesto().anno_lavoro;
    if (!documents::societaEAnno(chiave_) || !apriArchivioSocieta(db_))
        return false;
    campi_.azzera();
    nuova_ = true;
    bloccata_ = false;
    cliente_ = 0;
    sede_ = 0;
    listino_.clear();
    agente_ = 0;
    pagamento_ = 0;
    tipoMovimento_ = documents::RigaArticolo;
    rigaScelta_ = 0;
    articoloScelto_.clear();
    grigliaCliccata_ = false;
    cmd7->hide();
    Statow->setText(QStringLiteral("V"));
    QString tipo = tipoRichiesto_;
    QDate data = QDate::currentDate();
    if (chiave_.numero != 0) {
        auto letta = leggiDocumento(db_, chiave_, regole());
        if (!letta) {
            errore(letta.error());
            return false;
        }
        if (letta->has_value()) {
            const Row &t = **letta;
            nuova_ = false;
            cliente_ = t.integer(QStringLiteral("cliente"));
            sede_ = int(t.integer(QStringLiteral("codsede")));
            listino_ = rtrim(t.text(QStringLiteral("codlis"))).left(3);
            tipo = rtrim(t.text(QStringLiteral("tipodoc")));
            if (const auto d = leggiData(dataBreve(t.text(QStringLiteral("dataor")))))
                data = *d;
            // Fields only an invoice's header has.
            if (t.has(QStringLiteral("bolli")) && !t.isNull(QStringLiteral("bolli")))
                bolliw->setText(numeroComeMemorizzato(t.decimal(QStringLiteral("bolli"))));
            bloccata_ = t.has(QStringLiteral("fl1ts")) &&
                        rtrim(t.text(QStringLiteral("fl1ts"))).toUpper() == QStringLiteral("T");
        } else {
            // A number with no header: a new document, numbered at its
            // first save.
            chiave_.numero = 0;
        }
    }
    cmd7->setVisible(bloccata_);
    auto letto = tipoEditor(db_, tipo);
    if (!letto) {
        errore(letto.error());
        return false;
    }
    tipo_ = *letto;
    // A type not on file keeps the code the document has.
    if (!tipo_.trovato)
        tipo_.codice = tipo;
    tipdocw->setText(tipo_.trovato ? tipo_.descrizione : QString());
    numerw->setText(nuova_ ? QString() : QString::number(chiave_.numero));
    // A number taken from the series at the first save is never typed.
    numerw->setReadOnly(!nuova_ || numeroDallaSerie());
    dataw->setText(dataBreve(data));
    caricaParte();
    svuotaRiga();
    fineNote();
    const QString societa = contesto().descrizione_societa.value();
    desutew->setText(societa);
    setWindowTitle(titoloSocietaAnno(Titolo, chiave_.societa, contesto().anno_lavoro));
    // The older windows offer a new document the number handed over, or
    // the next of its type's series; it can be changed until the header
    // exists.
    if (vecchia() && nuova_) {
        if (numeroRichiesto_ != 0)
            numerw->setText(QString::number(numeroRichiesto_));
        else if (!proponiNumero())
            return false;
        numerw->setReadOnly(false);
    }
    leggiRighe();
    (nuova_ ? static_cast<QWidget *>(dataw) : static_cast<QWidget *>(codarw))->setFocus();
    kit::adattaAllaGriglia(this, Grid1);
    return true;
}

void fat02::caricaParte()
{
    const bool fornitore = tipo_.fornitore;
    parte_.lato = fornitore ? documents::Lato::Acquisto : documents::Lato::Vendita;
    descliw->clear();
    if (!fornitore) {
        pagamento_ = 0;
        parte_.svuota({Parte::NomeSede, Parte::Indirizzo});
    }
    auto letto = parte_.leggi(chiave_.societa, cliente_);
    if (!letto)
        return;
    if (letto->has_value()) {
        const documents::DatiParte &p = **letto;
        parte_.mostra(p);
        // A supplier without agent or list keeps the document's.
        if (!fornitore || p.agente != 0)
            agente_ = p.agente;
        if (!fornitore || !p.listino.isEmpty())
            listino_ = p.listino.left(3);
        if (!fornitore) {
            pagamento_ = p.pagamento;
            // A type with stamp duty proposes the customer's into an empty
            // box; a stored amount, or one typed, stays.
            if (tipo_.bolli && bolliw->text().trimmed().isEmpty()) {
                auto scheda = sales::invoicing::schedaFattura(db_, cliente_);
                if (scheda && !scheda->bolli.isZero())
                    bolliw->setText(numeroComeMemorizzato(scheda->bolli));
            }
        }
    }
    parte_.mostraSede(cliente_, sede_);
    parte_.mostraListino(listino_);
}

bool fat02::confermaListino()
{
    QString codice = codlisw->text().trimmed().left(3);
    // A supplier's "0" is no list; "000" is the web list, which has no header.
    if (tipo_.fornitore && codice == QStringLiteral("0"))
        codice.clear();
    if (!codice.isEmpty() && codice != QStringLiteral("000")) {
        auto testata = tipo_.fornitore ? tables::leggiTestataListino(db_, codice)
                                       : pricelists::leggiTestataListinoVendita(db_, codice);
        if (!testata) {
            errore(testata.error());
            return false;
        }
        if (!testata->has_value()) {
            kit::rifiuta(this, MsgListinoNonInArchivio, codlisw);
            return false;
        }
    }
    listino_ = codice;
    parte_.mostraListino(listino_);
    return true;
}

void fat02::invioCodice()
{
    if (!tipo_.fornitore) {
        EditoreRighe::invioCodice();
        return;
    }
    // A list kept as a sales list prices the lines as every document's.
    if (!listino_.isEmpty()) {
        auto vendita = pricelists::leggiTestataListinoVendita(db_, listino_);
        if (!vendita || vendita->has_value()) {
            EditoreRighe::invioCodice();
            return;
        }
    }
    if (codiceCambiato()) {
        messaggio(documents::MsgCodiciDiversi, Icona::Errore);
        Command3->setEnabled(false);
        return;
    }
    const QString codice = codarw->text().trimmed();
    if (!codice.isEmpty() && !codarw->text().startsWith(QLatin1Char(' '))) {
        auto a = documents::articoloDellaRiga(db_, QString(), codice, QString(), dataRighe());
        if (!a) {
            errore(a.error());
            return;
        }
        if (!a->has_value()) {
            // Nothing of an item the code box does not name stays.
            for (QLineEdit *box : {eanw, descrw, prezzow, ivaw, umw})
                box->clear();
            kit::rifiuta(this, documents::MsgArticoloInesistente, codarw);
            return;
        }
        const pricelists::PrezzoArticolo &p = **a;
        Decimal costo = p.costo;
        if (!listino_.isEmpty()) {
            auto netto = pricelists::costoFornitore(db_, listino_, p.codart, dataRighe());
            if (!netto) {
                errore(netto.error());
                return;
            }
            if (netto->has_value())
                costo = **netto;
        }
        codarw->setText(p.codart);
        descrw->setText(p.descrizione);
        prezzow->setText(numeroComeMemorizzato(costo));
        ivaw->setText(p.iva);
        umw->setText(p.um);
        eanw->setText(p.ean);
    }
    quanw->setFocus();
}

qint64 fat02::numeroDi(const QLineEdit *box) { return kit::numeroCasella(box); }

Decimal fat02::bolli() const
{
    const auto n = leggiNumero(bolliw->text().trimmed());
    return n && std::isfinite(*n) ? Decimal::fromDouble(*n) : Decimal();
}

QDate fat02::dataDocumento() const
{
    const auto d = leggiData(dataw->text().trimmed());
    return d ? *d : QDate::currentDate();
}

std::optional<TestataFattura> fat02::testata()
{
    TestataFattura t;
    t.chiave = chiave_;
    t.nuova = nuova_;
    if (nuova_)
        t.chiave.numero = numeroDi(numerw);
    t.tipo = tipo_.codice;
    t.data = dataw->text().trimmed();
    t.cliente = cliente_;
    t.dsccliente = descliw->text();
    t.codsede = int(numeroDi(codsedw));
    t.dscsede = desedew->text();
    t.codlis = codlisw->text().trimmed().left(3);
    t.agente = agente_;
    t.codpagamento = pagamento_;
    t.commesso = contesto().commesso_attivo;
    t.bolli = bolli();
    return t;
}

bool fat02::proponiNumero()
{
    // A new document is offered the next number of its series, over what
    // the box holds (in the older windows, only when the box holds none);
    // without a series row the typed number stays.
    if (!nuova_ || numeroDallaSerie() || (vecchia() && numeroDi(numerw) != 0))
        return true;
    auto proposto = numeroProposto(db_, chiave_.societa, chiave_.anno, tipo_);
    if (!proposto) {
        errore(proposto.error());
        return false;
    }
    if (proposto->has_value())
        numerw->setText(QString::number(**proposto));
    return true;
}

bool fat02::caselleLette(const QStringList &colonne)
{
    const Lettura l = campi_.leggi(colonne);
    if (!l.ok())
        kit::rifiuta(this, l.errore, l.casella);
    return l.ok();
}

bool fat02::creot()
{
    if (bolliw->text().trimmed().isEmpty())
        bolliw->setText(QStringLiteral("0"));
    if (!caselleLette({QStringLiteral("numero"), QStringLiteral("cliente"), QStringLiteral("codsede"),
                       QStringLiteral("bolli")}))
        return false;
    if (!proponiNumero())
        return false;
    const auto t = testata();
    if (!t)
        return false;
    auto salvata = salvaTestataFattura(db_, *t, regole());
    if (!salvata) {
        if (salvata.error() == MessaggioDataNonCorretta)
            kit::rifiuta(this, MessaggioDataNonCorretta, dataw, Icona::Informazione);
        else
            messaggio(salvata.error(), Icona::Errore);
        return false;
    }
    if (!salvata->has_value())
        return false;
    const bool numerata = nuova_;
    chiave_ = **salvata;
    nuova_ = false;
    numerw->setText(QString::number(chiave_.numero));
    numerw->setReadOnly(true);
    if (numerata)
        leggiRighe();
    return true;
}

void fat02::confermaData()
{
    if (bloccata_) {
        messaggio(MsgTestataNonModificabile, Icona::Errore);
        return;
    }
    // A refused box keeps the focus.
    if (!caselleLette({QStringLiteral("numero"), QStringLiteral("bolli")}))
        return;
    creot();
    codcliw->setFocus();
}

void fat02::confermaCliente()
{
    if (!caselleLette({QStringLiteral("cliente")}))
        return;
    cliente_ = numeroDi(codcliw);
    caricaParte();
    codsedw->setFocus();
    if (descliw->text().isEmpty() && cliente_ != 0) {
        kit::rifiuta(this, parteInesistente(), codcliw);
        return;
    }
    if (bloccata_) {
        messaggio(MsgTestataNonModificabile, Icona::Errore);
        return;
    }
    creot();
}

void fat02::confermaSede()
{
    if (!caselleLette({QStringLiteral("codsede")}))
        return;
    sede_ = int(numeroDi(codsedw));
    caricaParte();
    codarw->setFocus();
    if (descliw->text().isEmpty() && cliente_ != 0) {
        kit::rifiuta(this, parteInesistente(), codcliw);
        return;
    }
    if (desedew->text().isEmpty() && sede_ != 0) {
        kit::rifiuta(this, MsgSedeInesistente, codsedw);
        return;
    }
    if (bloccata_) {
        messaggio(MsgTestataNonModificabile, Icona::Errore);
        return;
    }
    creot();
}

void fat02::bloccaSblocca()
{
    if (!domandaNo(DomandaBloccaDocumento, TitoloBloccaDocumento, Icona::Errore, this))
        return;
    if (nuova_) {
        // Nothing on file to block: the question is shown again.
        messaggio(DomandaBloccaDocumento, Icona::Informazione, Pulsanti::Ok, TitoloBloccaDocumento);
        return;
    }
    auto stato = bloccaSbloccaFattura(db_, chiave_);
    if (!stato) {
        messaggio(stato.error(), Icona::Errore);
        return;
    }
    bloccata_ = *stato;
    cmd7->setVisible(bloccata_);
    messaggio(bloccata_ ? TestoBloccato : TestoSbloccato, Icona::Informazione, Pulsanti::Ok, TitoloBloccaDocumento);
}

const QString &fat02::parteInesistente() const
{
    return variante_ == Variante::Altre && fornitore() ? MsgFornitoreInesistente : MsgClienteInesistente;
}

bool fat02::confermaEliminazione()
{
    return vecchia() ? domandaNo(DomandaEliminaFattura, TitoloEliminaFattura, Icona::Errore, this)
                     : domandaNo(DomandaEliminaDocumento, TitoloEliminaDocumento, Icona::Errore, this);
}

void fat02::chiudiVersoElenco()
{
    close();
    if (registro().registrata(RegistroFatture))
        registro().mostra(RegistroFatture);
}

void fat02::elimina()
{
    if (!confermaEliminazione())
        return;
    if (nuova_) {
        messaggio(MsgDocumentoNonSalvato, Icona::Errore);
        return;
    }
    if (Status s = eliminaFattura(db_, chiave_, tipo_.codice, regole()); !s) {
        messaggio(s.error(), Icona::Errore);
        return;
    }
    close();
}

void fat02::apriSulDocumento(const QString &nome)
{
    if (nuova_) {
        messaggio(MsgDocumentoNonSalvato, Icona::Errore);
        return;
    }
    registro().mostraCon(nome, this, chiave_);
}

void fat02::storno() { apriSulDocumento(StornoFattura); }

void fat02::trasporto() { apriSulDocumento(TrasportoFattura); }

void fat02::stampa()
{
    if (nuova_) {
        messaggio(MsgDocumentoNonSalvato, Icona::Errore);
        return;
    }
    if (variante_ == Variante::PrimaNota && tipo_.stampa.trimmed().toUpper() == QStringLiteral("SI")) {
        trasporto();
        return;
    }
    if (!registro().registrata(StampaFatture))
        return;
    registro().mostraCon(StampaFatture, this,
                         sales::invoicing::AperturaStampaFatture{chiave_.numero, chiave_.numero, chiave_.anno});
}

void fat02::registra()
{
    if (nuova_) {
        messaggio(MsgDocumentoNonSalvato, Icona::Errore);
        return;
    }
    RegistrazioneVendita r;
    r.chiave = chiave_;
    r.cliente = cliente_;
    r.codpagamento = pagamento_;
    r.commesso = contesto().commesso_attivo;
    r.oggi = QDate::currentDate();
    if (auto fatta = registraVendita(db_, r); !fatta) {
        messaggio(fatta.error(), Icona::Errore);
        return;
    }
    // The editor goes on to the next number: that document when it is on
    // file, else a new one of the same type.
    registro().mostraCon(nomeFinestra(), nullptr,
                         sales::invoicing::AperturaDocumento{{chiave_.societa, chiave_.anno, chiave_.numero + 1},
                                                             tipo_.codice});
}

RegoleEditorFinestra fat02::regole() const { return {}; }

void fat02::closeEvent(QCloseEvent *ev)
{
    QWidget::closeEvent(ev);
    if (!ev->isAccepted() || registro().chiudeTutte())
        return;
    registro().tornaAChiHaAperto(registro().nomeDi(this));
}

} // namespace vesk
