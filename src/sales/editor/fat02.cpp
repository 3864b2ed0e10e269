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
#include "documents/editore_dichiarato.h"
#include "documents/salvataggio_riga.h"
#include "documents/voce_riga.h"
#include "sales/editor/cassa.h"
#include "sales/editor/documento_editor.h"
#include "sales/invoicing/fatture_vendita.h"
#include "documents/aperture_editori.h"
#include "core/caselle.h"
#include "suppliers/scheda_fornitore.h"

#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace vesk {

using namespace vesk::data;
using namespace vesk::sales::editor;

using Parte = documents::CartaParte;

namespace {

const QString Titolo = QStringLiteral("Gestione Documenti ");
const QString RegistroFatture = QStringLiteral("fat01");
const QString StornoFattura = QStringLiteral("bol02c");
const QString TrasportoFattura = QStringLiteral("bol02a");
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
    // Enter in the quantity gives it its decimal comma and goes on to the
    // price.
    Campo quantita = rigaQuantita(u" Qua.tà", 12);
    quantita.dopoInvio = [this] { virgolaDecimale(quanw); };
    return {
        rigaNumeroDocumento(),
        rigaData([this] {
            confermaData();
            return false;
        }),
        Campo{VESK_CASELLA(tipdocw), {}, u"Tipo documento"}.conLarghezza(30).affiancatoAlPrecedente().soloLettura(),
        Campo{VESK_CASELLA(desutew), {}, u"Società"}.conLarghezza(30).affiancatoAlPrecedente().soloLettura(),
        rigaCliente(u"Cliente", [this] {
            confermaCliente();
            return false;
        }),
        parte_.riga(Parte::Nome, u"Ragione Sociale", 45).affiancatoAlPrecedente().poiA(&codarw),
        rigaSede([this] {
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

fat02::fat02(QWidget *parent) : fat02(parent, righeDocumento())
{
    costruisci();
    // The company is in this editor's caption.
    nascondi(desutew);
}

documents::DichiarazioneRighe fat02::righeDocumento(const RegoleEditorFinestra &tabelle)
{
    documents::DichiarazioneRighe d;
    d.tipo = tabelle.tipo;
    d.nomeGriglia = QStringLiteral("Grid1");
    d.cornice = QStringLiteral("rigaDocumento");
    d.didascaliaNota = QStringLiteral("Ins.Note");
    d.nonInListino = MsgArticoloNonInListino;
    d.articoloFisso = true;
    d.righeVisibili = 12;
    return d;
}

fat02::fat02(QWidget *parent, const documents::DichiarazioneRighe &righe)
    : EditoreCliente(righe, parent),
      righeTabella_(righe.tipo.dichiarazioneRighe ? *righe.tipo.dichiarazioneRighe : data::TableDecl{})
{
    setWindowTitle(Titolo);
}

void fat02::nascondi(QLineEdit *box) { kit::mostraConEtichetta(box, false); }

void fat02::etichetta(QLineEdit *box, const QString &testo)
{
    if (QLabel *l = kit::etichettaDi(box))
        l->setText(testo);
}

void fat02::costruisci()
{
    ImpostazioneGriglia g = grigliaRighe(righeTabella_, colonneRighe(),
                                         {QStringLiteral("bflag1"), QStringLiteral("numbo"), QStringLiteral("annobo")});
    impostaGriglia(g);
    costruisciEditore(
        campi_,
        {.titolo = Titolo,
         .campi = campiDocumento(),
         .grigie = {&indisew, &deslisw, &tipdocw, &desutew, &bnsw},
         .cancellaRiga = QStringLiteral("Cancella riga"),
         .annullaRiga = QStringLiteral("Annulla"),
         .comandi = {{&Command1, u"Command1", QStringLiteral("Ricalcola Totali"), {}, [this] { ricalcolaTotali(); }},
                     {.pulsante = &Command2, .nome = u"Command2", .suggerimento = QStringLiteral("Uscita programma"),
                      .uscita = true},
                     {&Command4, u"Command4", QStringLiteral("Storno Fattura")},
                     {&Command5, u"Command5", {}, QStringLiteral("Pagamento con Assegno"), [this] { registra(); }, {},
                      QStyle::SP_DialogApplyButton},
                     {&Command6, u"Command6", {}, QStringLiteral("Cancella tutta la fattura"), [this] { elimina(); }, {},
                      QStyle::SP_TrashIcon},
                     {&Command9, u"Command9", {}, QStringLiteral("Dati di trasporto e totali"), {}, {},
                      QStyle::SP_FileDialogDetailedView},
                     {&Command10, u"Command10", {}, QStringLiteral("Blocca/sblocca fattura trasmessa in contabilità"),
                      {}, {}, QStyle::SP_BrowserStop},
                     {&cmd7, u"cmd7", QStringLiteral("Bloccata")}},
         .primaDellaRiga = 2,
         .sopra = {{{&Command3, &Command7, &Command8}, &cmd7}},
         .griglia = std::move(g),
         .riepilogoIva = true,
         .totali = {{&quantiw, u"quantiw", QStringLiteral("Quantità"), 1},
                    {&totscw, u"totscw", QStringLiteral("Omaggi"), 1},
                    {&timpw, u"timpw", QStringLiteral("Imponibile"), 2},
                    {&tivaw, u"tivaw", QStringLiteral("Iva"), 2},
                    {&totalew, u"totalew", QStringLiteral("Totale"), 2}},
         .sotto = {{{&Command1, &Command4, &Command9, &Command5, &Command10, &Command6}, &Command2}},
         .parte = &parte_,
         // F12 in the item code goes back to the list.
         .f12 =
             [this] {
                 if (focusWidget() == codarw)
                     chiudiVersoElenco();
             }});
    // The short boxes of the line take the room of what they hold.
    const int carattere = fontMetrics().horizontalAdvance(QLatin1Char('W'));
    for (const auto &[box, caratteri] : {std::pair{umw, 3}, std::pair{ivaw, 3}, std::pair{Statow, 2},
                                         std::pair{scow, 6}, std::pair{bnsw, 5}})
        box->setMaximumWidth(carattere * caratteri + 12);
    codarw->setMaxLength(15);
    eanw->setMaxLength(13);
    ivaw->setMaxLength(2);
    suggerimentiRiga();
    quanw->setToolTip(QStringLiteral("Per note di credito quantità in negativo..."));
    Statow->setToolTip(QStringLiteral("Immettere V=Vendita,O=Omaggio,S=Sconto Marce"));
    Command8->setToolTip(QStringLiteral("Inserisce Note"));
    cmd7->setFocusPolicy(Qt::NoFocus);
    cmd7->hide();
    collegaPulsanti();
}

void fat02::collegaPulsanti()
{
    connect(Command4, &QPushButton::clicked, this, &fat02::storno);
    connect(Command9, &QPushButton::clicked, this, &fat02::trasporto);
    connect(Command10, &QPushButton::clicked, this, &fat02::bloccaSblocca);
}

bool fat02::apri(const sales::invoicing::AperturaDocumento &apertura)
{
    chiave_ = apertura.chiave;
    tipoRichiesto_ = apertura.tipo.trimmed();
    return true;
}

bool fat02::carica()
{
    // The document is the one handed over; a window opened without one
    // takes the session's company and year for a new document.
    if (!documents::societaEAnno(chiave_) || !apriArchivioSocieta(db_))
        return false;
    campi_.azzera();
    agente_ = 0;
    pagamento_ = 0;
    rigaScelta_ = 0;
    articoloScelto_.clear();
    grigliaCliccata_ = false;
    Statow->setText(QStringLiteral("V"));
    auto letto = apriDocumento(db_, chiave_, tipoRichiesto_, regole());
    if (!letto) {
        errore(letto.error());
        return false;
    }
    const DocumentoAperto &d = *letto;
    nuova_ = !d.inArchivio;
    // A number with no header: a new document, numbered at its first save.
    if (nuova_)
        chiave_.numero = 0;
    cliente_ = d.cliente;
    sede_ = d.sede;
    listino_ = d.listino;
    if (d.bolli)
        bolliw->setText(numeroComeMemorizzato(*d.bolli));
    bloccata_ = d.bloccato;
    cmd7->setVisible(bloccata_);
    tipo_ = d.tipo;
    const QDate data = d.data.value_or(QDate::currentDate());
    tipdocw->setText(tipo_.trovato ? tipo_.descrizione : QString());
    numerw->setText(nuova_ ? QString() : QString::number(chiave_.numero));
    // A number taken from the series at the first save is never typed.
    numerw->setReadOnly(!nuova_ || numeroDallaSerie());
    dataw->setText(dataBreve(data));
    caricaParte();
    righeDaCapo();
    setWindowTitle(titoloSocietaAnno(Titolo, chiave_.societa, contesto().anno_lavoro));
    if (!documentoMostrato())
        return false;
    leggiRighe();
    aperto(nuova_ ? dataw : codarw);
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
        const CondizioniParte c = condizioniDellaParte(p, fornitore, {agente_, listino_, pagamento_});
        agente_ = c.agente;
        listino_ = c.listino;
        pagamento_ = c.pagamento;
        // The customer's stamp duty goes into an empty box; a stored
        // amount, or one typed, stays.
        if (bolliw->text().trimmed().isEmpty())
            if (auto b = bolliProposti(db_, tipo_, cliente_); b && b->has_value())
                bolliw->setText(numeroComeMemorizzato(**b));
    }
    parte_.mostraSede(cliente_, sede_);
    parte_.mostraListino(listino_);
}

bool fat02::confermaListino()
{
    auto codice = listinoDigitato(db_, codlisw->text(), tipo_.fornitore);
    if (!codice) {
        errore(codice.error());
        return false;
    }
    if (!codice->has_value()) {
        kit::rifiuta(this, MsgListinoNonInArchivio, codlisw);
        return false;
    }
    listino_ = **codice;
    parte_.mostraListino(listino_);
    return true;
}

void fat02::invioCodice()
{
    if (rigaAPrezzoDiVendita(db_, tipo_, listino_)) {
        EditoreRighe::invioCodice();
        return;
    }
    if (codiceCambiato()) {
        messaggio(documents::MsgCodiciDiversi, Icona::Errore);
        Command3->setEnabled(false);
        return;
    }
    const QString codice = codarw->text().trimmed();
    if (!codice.isEmpty() && !codarw->text().startsWith(QLatin1Char(' '))) {
        auto a = articoloACosto(db_, codice, listino_, dataRighe());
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
        codarw->setText(p.codart);
        descrw->setText(p.descrizione);
        prezzow->setText(numeroComeMemorizzato(p.costo));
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
    // the box holds (unless numeroDigitatoResta()); without a series row
    // the typed number stays.
    auto proposto = numeroDaProporre(
        db_, {chiave_.societa, chiave_.anno, nuova_, numeroDallaSerie(), numeroDigitatoResta(), numeroDi(numerw)}, tipo_);
    if (!proposto) {
        errore(proposto.error());
        return false;
    }
    if (proposto->has_value())
        numerw->setText(QString::number(**proposto));
    return true;
}

bool fat02::caselleLette(const QStringList &colonne) { return leggiCaselle(campi_, colonne).ok(); }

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
        rifiutoTestata(salvata.error(), dataw);
        return false;
    }
    if (!salvata->has_value())
        return false;
    const bool numerata = nuova_;
    chiave_ = **salvata;
    nuova_ = false;
    documentoSalvato(numerw, dataw);
    if (numerata)
        leggiRighe();
    return true;
}

bool fat02::testataModificabile() const
{
    if (bloccata_)
        messaggio(MsgTestataNonModificabile, Icona::Errore);
    return !bloccata_;
}

bool fat02::inArchivio() const
{
    if (nuova_)
        messaggio(MsgDocumentoNonSalvato, Icona::Errore);
    return !nuova_;
}

void fat02::confermaData()
{
    if (!testataModificabile())
        return;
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
    parteConfermata(codsedw, false);
}

void fat02::confermaSede()
{
    if (!caselleLette({QStringLiteral("codsede")}))
        return;
    sede_ = int(numeroDi(codsedw));
    parteConfermata(codarw, true);
}

void fat02::parteConfermata(QLineEdit *prossima, bool sede)
{
    caricaParte();
    prossima->setFocus();
    if (descliw->text().isEmpty() && cliente_ != 0)
        kit::rifiuta(this, parteInesistente(), codcliw);
    else if (sede && desedew->text().isEmpty() && sede_ != 0)
        kit::rifiuta(this, MsgSedeInesistente, codsedw);
    else if (testataModificabile())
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

bool fat02::schedaRiga(QWidget *casella)
{
    // F4 in the item code: the new-item card.
    if (casella != codarw)
        return false;
    registro().mostra(QStringLiteral("art03a"), this);
    return true;
}

const QString &fat02::parteInesistente() const { return MsgClienteInesistente; }

bool fat02::confermaEliminazione()
{
    return domandaNo(DomandaEliminaDocumento, TitoloEliminaDocumento, Icona::Errore, this);
}

void fat02::chiudiVersoElenco()
{
    close();
    mostraElenco(RegistroFatture);
}

void fat02::elimina()
{
    if (confermaEliminazione() && inArchivio())
        passoEChiudi([this] { return eliminaFattura(db_, chiave_, tipo_.codice, regole()); });
}

void fat02::apriSulDocumento(const QString &nome)
{
    if (!inArchivio())
        return;
    registro().mostraCon(nome, this, chiave_);
}

void fat02::storno() { apriSulDocumento(StornoFattura); }

void fat02::trasporto() { apriSulDocumento(TrasportoFattura); }

void fat02::registra()
{
    if (!inArchivio())
        return;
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

void fat02::chiuso() { registro().tornaAChiHaAperto(registro().nomeDi(this)); }

} // namespace vesk
