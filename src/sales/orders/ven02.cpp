#include "sales/orders/ven02.h"

#include "core/caselle.h"
#include "core/contesto.h"
#include "core/formato.h"
#include "core/griglia_righe.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "documents/editore_dichiarato.h"
#include "documents/stati.h"
#include "sales/orders/contesto_ordini.h"
#include "sales/orders/distinta_ordine.h"
#include "sales/orders/ordine_in_gestione.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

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

} // namespace

QList<Campo> ven02::campiOrdine()
{
    using Finestra = ven02;
    return {
        Campo{VESK_CASELLA(numerw), {}, u"Numero"}.conLarghezza(10).soloLettura(),
        rigaData([this] { return salvaTestata(); }),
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

ven02::ven02(QWidget *parent) : EditoreCliente(righeOrdine(), parent)
{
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
    costruisciEditore(
        campi_,
        {.titolo = QStringLiteral("Gestione Ordini Clienti"),
         .campi = campiOrdine(),
         .grigie = {&numerw, &desedew, &indsedw, &locsedw, &telefonow, &codlisw, &deslisw, &codrepw, &desrepw},
         .cancellaRiga = QStringLiteral("Cancella"),
         .annullaRiga = QStringLiteral("Annulla"),
         .comandi = {{&Command1, u"Command1", QStringLiteral("BOLLA"), QStringLiteral("Bolla da questo ordine"),
                      [this] { bolla(); }},
                     {&Command2, u"Command2", QStringLiteral("FATTURA"), QStringLiteral("Fattura immediata da questo ordine"),
                      [this] { fattura(); }},
                     {&Command6, u"Command6", QStringLiteral("Elimina"), QStringLiteral("Annulla questo ordine"),
                      [this] { elimina(); }},
                     {&Command10, u"Command10", QStringLiteral("Clienti"), QStringLiteral("Selezione clienti"),
                      [this] { registro().mostra(QStringLiteral("cli02"), this); }},
                     // The picking list of the stored order, on the default printer.
                     {&Command4, u"Command4", QStringLiteral("Stampa"), QStringLiteral("Stampa l'ordine"),
                      [this] { static_cast<void>(sales::orders::stampaDistinta(this, db_, chiave_)); }},
                     {&Command5, u"Command5", QStringLiteral("Calcola Totali"), QStringLiteral("Ricalcola i totali"),
                      [this] { caltot(); }},
                     {.pulsante = &Command9, .nome = u"Command9", .suggerimento = QStringLiteral("Uscita"), .uscita = true}},
         .primaDellaRiga = 4,
         .griglia = grigliaOrdine(),
         .totali = {{&totimpw, u"totimpw", QStringLiteral("Importo")},
                    {&totscw, u"totscw", QStringLiteral("Sconto")},
                    {&impnew, u"impnew", QStringLiteral("Importo Netto")},
                    {&quantiw, u"quantiw", QStringLiteral("Quantità")},
                    {&totcolw, u"totcolw", QStringLiteral("Colli")}},
         .sotto = {{{&Command1, &Command2, &Command3, &Command4, &Command5, &Command6, &Command7, &Command8, &Command10},
                    &Command9}},
         .parte = &parte_,
         .f12 = [this] { close(); }});
    password = campi_.cornice(u"password");
    password->hide();
    seguiSchedaArticolo();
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
            std::tie(cliente_, sede_) = testataLetta(t);
            soloLettura_ = !documents::consentita(documents::statoDi(QStringLiteral("testa"), t), documents::Azione::Modifica);
            if (sbloccatoAllApertura_)
                sbloccato_ = cliente_;
            const int reparto = t.isNull(QStringLiteral("codrep")) ? 0 : int(t.integer(QStringLiteral("codrep")));
            auto nome = descrizioneReparto(db_, reparto);
            if (nome && !nome->isEmpty()) {
                codrepw->setText(QString::number(reparto));
                desrepw->setText(*nome);
            }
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
    setWindowTitle(titoloSocietaAnno(QStringLiteral("Gestione Ordini Clienti"), chiave_.societa, chiave_.anno));
    pulsantiRiga(false);
    rigaScelta_ = 0;
    colliRiga_ = Decimal();
    leggiRighe();
    impostaSoloLettura();
    aperto(chiave_.numero == 0 ? dataw : codcliw);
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
    auto scadenza = clienteBloccato(db_, chiave_.societa, cliente_, sbloccato_, QDate::currentDate());
    if (!scadenza) {
        errore(scadenza.error());
        return false;
    }
    return !*scadenza || trattieni(**scadenza);
}

bool ven02::trattieni(const QDate &scadenza)
{
    blocca(true);
    if (domandaNo(documents::domandaScaduto(scadenza), documents::TitoloAbilitazione, Icona::Errore, this)) {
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
    const TestataOrdine base{.chiave = chiave_, .data = dataw->text(), .cliente = cliente_, .dsccliente = {},
                             .codsede = sede_, .dscsede = desedew->text(), .codlis = listino_, .agente = 0,
                             .commesso = contesto().commesso_attivo, .codpagamento = 0, .codrep = {}, .numeroDato = false};
    auto t = testataDelCliente(base, dati_, descliw->text());
    if (!t) {
        // A year 0 is no fault of the customer box.
        if (t.error() == MsgAnnoZero)
            messaggio(MsgAnnoZero, Icona::Errore);
        else
            kit::rifiuta(this, t.error(), codcliw);
        return false;
    }
    // The order's site must be one of its customer's.
    if (!parte_.sedeAmmessa(cliente_, sede_))
        return false;
    auto salvata = sales::orders::salvaTestata(db_, *t);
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
    if (!documents::passwordSblocco(passw->text())) {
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

void ven02::apriConversione(const QString &finestra, Conversione verso)
{
    if (soloLettura_ || chiave_.numero == 0)
        return;
    // The customer is checked again before the order becomes a document.
    cliente_ = numeroCasella(codcliw);
    anagr();
    if (!clienteLibero())
        return;
    if (const auto avviso = avvisoConversione(verso, dati_))
        messaggio(*avviso, Icona::Informazione);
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
    apriConversione(FinestraBolla, Conversione::Bolla);
}

void ven02::fattura()
{
    registro().chiudi(StampaFatture);
    apriConversione(FinestraFattura, Conversione::Fattura);
}

void ven02::elimina()
{
    if (soloLettura_)
        return;
    // An order never saved has nothing to cancel.
    dopoDomanda(DomandaElimina, TitoloElimina, [this] { return chiave_.numero != 0 ? annullaOrdine(db_, chiave_) : Status(); });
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

void ven02::chiuso()
{
    // Whatever closed the editor, the user is back in the order list.
    mostraElenco(ListaOrdini);
}

} // namespace vesk
