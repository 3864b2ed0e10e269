#include "sales/delivery/bol04.h"

#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "documents/aperture_editori.h"
#include "documents/editore_dichiarato.h"
#include "sales/delivery/bolle.h"
#include "sales/delivery/delivery.h"
#include "sales/delivery/editor_bolle.h"
#include "sales/orders/ordini.h"

#include <QLineEdit>
#include <QPushButton>

namespace vesk {

using namespace vesk::data;
using namespace vesk::sales::delivery;
namespace orders = vesk::sales::orders;

using Parte = documents::CartaParte;
using documents::colonna;

namespace {

const QString Titolo = QStringLiteral("Gestione Bolle ");
const QString SelezioneBolle = QStringLiteral("bol05");
const QString StampaBolla = QStringLiteral("bol01a");
const QString CompletaFattura = QStringLiteral("bol02a");

} // namespace

QList<Campo> bol04::campiBolla()
{
    using Finestra = bol04;
    // A number of the line, read by the line's save within ±`limite`.
    const auto numero = [](Campo c, QStringView colonna, double limite) {
        c.colonna = colonna.toString();
        c.formato = Formato::Numero;
        return c.conLimiti(-limite, limite);
    };
    return {
        Campo{VESK_CASELLA(desutew), {}, u"Società"}.conLarghezza(40).soloLettura(),
        rigaNumeroDocumento(),
        rigaData([this] { return confermaData(); }).poiA(&codcliw),
        rigaCliente(u"Cliente", [this] { return confermaCliente(); }).conLimiti(0, 2147483647).poiA(&descliw),
        parte_.riga(Parte::Nome, {}, 45).accantoAlPrecedente().poiA(&codsedw),
        rigaSede([this] { return confermaSede(); }).conLimiti(0, 32767).poiA(&codarw),
        parte_.riga(Parte::NomeSede, {}, 45).accantoAlPrecedente().soloLettura(),
        parte_.riga(Parte::Indirizzo, {}, 45).accantoAlPrecedente().soloLettura(),
        parte_.riga(Parte::Listino, u"Lis.", 3).soloLettura(),
        parte_.riga(Parte::NomeListino, {}, 30).accantoAlPrecedente().soloLettura(),
        Campo{VESK_CASELLA(codrepw), {}, u"Reparto"}.conLarghezza(5).affiancatoAlPrecedente().soloLettura(),
        Campo{VESK_CASELLA(desrepw)}.conLarghezza(30).accantoAlPrecedente().soloLettura(),
        // The line: Enter in the code looks the item up; Enter in the
        // barcode, price, VAT code or unit stores the line.
        rigaEan(u"Codice Ean", 13),
        rigaCodice(u" Codice", 15).affiancatoAlPrecedente(),
        rigaDescrizione(u" Descrizione Articolo", 60),
        numero(rigaQuantita(u" Qua.tà", 12), u"quantita", 99999999.0),
        numero(rigaPrezzo(u"Prezzo V.", 12, true), u"prezzo", 99999999.0).affiancatoAlPrecedente(),
        numero(rigaSconto(u"Scon.", 6).conVerifica({}), u"sconto", 100.0).affiancatoAlPrecedente(),
        rigaIva(u"Iva", 2).affiancatoAlPrecedente(),
        rigaUnita(u" UM", 2).affiancatoAlPrecedente(),
        rigaNumero(u" Ns", 5).affiancatoAlPrecedente(),
    };
}

namespace {

documents::DichiarazioneRighe righeBolla()
{
    documents::DichiarazioneRighe d = documents::righeDelTipo(regoleBolle().nome);
    d.cornice = QStringLiteral("rigaBolla");
    d.nascondiPulsantiRiga = true;
    d.nonInListino = QStringLiteral("ATTENZIONE !!!! Articolo non presente in Listino...");
    d.articoloFisso = true;
    d.zeriNellaRigaVuota = true;
    return d;
}

} // namespace

bol04::bol04(QWidget *parent) : EditoreCliente(righeBolla(), parent)
{
    costruisci();
}

void bol04::costruisci()
{
    // A picker's choice fills the boxes only: the header takes it at the
    // next Enter in a header box or the next line stored.
    parte_.dopoScelta = [this](const Row &scelta) {
        if (scelta.has(QStringLiteral("codlis")))
            listino_ = codlisw->text();
    };
    costruisciEditore(
        campi_,
        {.titolo = Titolo,
         .campi = campiBolla(),
         .grigie = {&desutew, &desedew, &indsedw, &codlisw, &deslisw, &codrepw, &desrepw, &bnsw},
         .cancellaRiga = QStringLiteral("Elimina riga"),
         .annullaRiga = QStringLiteral("Annulla Riga"),
         .comandi = {{&Command5, u"Command5", QStringLiteral("B/S"), QStringLiteral("Blocca o sblocca la bolla"),
                      [this] { bloccaSblocca(); }},
                     {&Command6, u"Command6", QStringLiteral("Elimina"), QStringLiteral("Cancella la bolla"),
                      [this] { elimina(); }},
                     {&Command4, u"Command4", QStringLiteral("Stampa"), QStringLiteral("Dati di trasporto e stampa"),
                      [this] { stampa(); }},
                     {&Command1, u"Command1", QStringLiteral("Fattura"), QStringLiteral("Completamento fattura"),
                      [this] { fattura(); }},
                     {.pulsante = &Command2, .nome = u"Command2", .suggerimento = QStringLiteral("Uscita"), .uscita = true}},
         .sopra = {{{&Command3, &Command7}}},
         .griglia = grigliaRighe(tabellaBolmo(), {colonna("bns", "Ns", 300), colonna("articoli", "Codice", 1500),
                                                  colonna("quantita", "Quantità", 700), colonna("eanrig", "CodiceEan", 1500),
                                                  colonna("descrizione", "Descrizione", 4000), colonna("prezzo", "Prezzo", 900),
                                                  colonna("przpro", "PrezzoP", 900), colonna("sconto", "Sconto", 600),
                                                  colonna("totrig", "Totale", 900)}),
         .totali = {{&quantiw, u"quantiw", QStringLiteral("Quantità")},
                    {&imporw, u"imporw", QStringLiteral("Importo")},
                    {&totscw, u"totscw", QStringLiteral("Sconto")},
                    {&impnew, u"impnew", QStringLiteral("Importo Netto")}},
         .sotto = {{{&Command8, &Command5, &Command6, &Command4, &Command1}, &Command2}},
         .parte = &parte_,
         .f12 = [this] { close(); }});
}

bool bol04::apri(const AperturaBolla &apertura)
{
    chiave_ = apertura.chiave;
    tornaAllaSelezione_ = apertura.tornaAllaSelezione;
    return true;
}

bool bol04::carica()
{
    if (!documents::societaEAnno(chiave_) || !apriArchivioSocieta(db_))
        return false;
    campi_.azzera();
    nuova_ = true;
    stato_ = BollaDaFatturare;
    data_ = QDate::currentDate();
    cliente_.reset();
    listino_.clear();
    int sede = 0;
    qint64 cliente = 0;
    if (chiave_.numero != 0) {
        auto letta = leggiBolla(db_, chiave_);
        if (!letta) {
            errore(letta.error());
            return false;
        }
        if (letta->has_value()) {
            const Row &t = **letta;
            nuova_ = false;
            std::tie(cliente, sede) = testataLetta(t);
            stato_ = rtrim(t.text(QStringLiteral("flagfa"))).toUpper();
            const int reparto = t.isNull(QStringLiteral("codrep")) ? 0 : int(t.integer(QStringLiteral("codrep")));
            codrepw->setText(QString::number(reparto));
            if (auto nome = orders::descrizioneReparto(db_, reparto); nome)
                desrepw->setText(*nome);
        } else {
            // A number not on file opens a new note, numbered at its save.
            chiave_.numero = 0;
        }
    }
    if (nuova_) {
        if (auto nome = orders::descrizioneReparto(db_, 0); nome)
            desrepw->setText(*nome);
        codlisw->setText(listino_);
    }
    anagr(cliente, sede, false);
    testataAperta(desutew, numerw, dataw, nuova_);
    setWindowTitle(Titolo + QStringLiteral(" ") + QString::number(chiave_.societa) + QStringLiteral("  ") +
                   QString::number(chiave_.anno));
    leggiRighe();
    aggiornaPulsanti();
    aperto(nuova_ ? dataw : codarw);
    return true;
}

bool bol04::anagr(qint64 cliente, int sede, bool rifiuta)
{
    auto letto = parte_.leggi(chiave_.societa, cliente);
    if (!letto)
        return false;
    if (!letto->has_value()) {
        // An unknown code changes none of the boxes.
        if (cliente != 0 && rifiuta) {
            kit::rifiuta(this, MsgCodiceClienteInesistente, codcliw);
            return false;
        }
    } else {
        cliente_ = *letto;
        parte_.mostra(*cliente_);
        listino_ = cliente_->listino.left(3);
    }
    if (cliente != 0 && !parte_.mostraSede(cliente, sede).has_value())
        return false;
    // A known customer's list is the one on screen, also for a stored note
    // whose own list differs.
    parte_.mostraListino(listino_);
    return true;
}

std::optional<TestataBolla> bol04::testata()
{
    const Lettura l = leggiCaselle(campi_, {QStringLiteral("numero"), QStringLiteral("cliente"), QStringLiteral("codsede")});
    if (!l.ok())
        return std::nullopt;
    TestataBolla t;
    t.chiave = chiave_;
    t.nuova = nuova_;
    if (nuova_)
        t.chiave.numero = l.valore(QStringLiteral("numero")).toLongLong();
    t.data = dataw->text();
    t.cliente = l.valore(QStringLiteral("cliente")).toLongLong();
    t.codsede = int(l.valore(QStringLiteral("codsede")).toLongLong());
    // A customer typed or picked but not confirmed yet: the header takes
    // his name, list and agent, never those of the customer shown before.
    if (t.cliente != 0 && (!cliente_ || cliente_->codice != t.cliente) && !anagr(t.cliente, t.codsede))
        return std::nullopt;
    if (cliente_ && cliente_->codice == t.cliente) {
        t.dsccliente = cliente_->nome;
        t.agente = cliente_->agente;
    } else {
        t.dsccliente = descliw->text();
    }
    t.dscsede = t.codsede != 0 ? desedew->text() : QString();
    t.codlis = listino_;
    t.commesso = contesto().commesso_attivo;
    return t;
}

bool bol04::consentita(documents::Azione azione)
{
    if (!documents::consentita(documents::statoDiValore(QStringLiteral("bolte"), QStringLiteral("flagfa"), stato_),
                               azione)) {
        messaggio(MsgBollaNonModificabile, Icona::Errore);
        return false;
    }
    return true;
}

bool bol04::creot()
{
    if (!consentita(documents::Azione::Modifica))
        return false;
    const auto t = testata();
    if (!t)
        return false;
    auto salvata = salvaTestataBolla(db_, *t);
    if (!salvata) {
        rifiutoTestata(salvata.error(), dataw);
        return false;
    }
    const bool numerata = nuova_;
    chiave_ = *salvata;
    nuova_ = false;
    documentoSalvato(numerw, dataw);
    if (numerata)
        leggiRighe();
    aggiornaPulsanti();
    return true;
}

bool bol04::confermaData()
{
    // A number typed for a new note that a note of any company already has
    // in the year: a warning, the save goes on.
    if (nuova_) {
        const Lettura l = campi_.leggi({QStringLiteral("numero")});
        const qint64 numero = l.ok() ? l.valore(QStringLiteral("numero")).toLongLong() : 0;
        if (numero != 0) {
            auto esiste = numeroBollaEsistente(db_, chiave_.anno, numero);
            if (!esiste) {
                errore(esiste.error());
                return false;
            }
            if (*esiste)
                messaggio(MsgNumeroBollaEsistente, Icona::Errore);
        }
    }
    return creot();
}

std::optional<std::pair<qint64, int>> bol04::clienteESede()
{
    if (!consentita(documents::Azione::Modifica))
        return std::nullopt;
    const Lettura l = leggiCaselle(campi_, {QStringLiteral("cliente"), QStringLiteral("codsede")});
    if (!l.ok())
        return std::nullopt;
    const qint64 cliente = l.valore(QStringLiteral("cliente")).toLongLong();
    const int sede = int(l.valore(QStringLiteral("codsede")).toLongLong());
    if (!anagr(cliente, sede))
        return std::nullopt;
    return std::pair{cliente, sede};
}

bool bol04::confermaCliente() { return clienteESede() && creot(); }

bool bol04::confermaSede()
{
    const auto letti = clienteESede();
    if (!letti)
        return false;
    const auto [cliente, sede] = *letti;
    // The note's site must be one of its customer's.
    if (!parte_.sedeAmmessa(cliente, sede))
        return false;
    if (sede == 0)
        parte_.svuota({Parte::NomeSede, Parte::Indirizzo});
    return creot();
}

void bol04::aggiornaPulsanti()
{
    const bool salvata = !nuova_ && chiave_.numero != 0;
    Command5->setEnabled(salvata);
    Command6->setEnabled(salvata);
    Command4->setEnabled(salvata && registro().registrata(StampaBolla));
    Command1->setEnabled(salvata && registro().registrata(CompletaFattura));
}

void bol04::bloccaSblocca()
{
    if (nuova_)
        return;
    dopoDomanda(DomandaBloccaSblocca, TitoloBloccaSblocca, [this] {
        auto stato = sales::delivery::bloccaSblocca(db_, chiave_);
        return stato ? Status() : Status(stato.failure());
    });
}

void bol04::elimina()
{
    if (nuova_ || !consentita(documents::Azione::Elimina))
        return;
    dopoDomanda(DomandaEliminaBolla, TitoloEliminaBolla, [this] { return eliminaBolla(db_, chiave_); });
}

void bol04::stampa()
{
    if (nuova_)
        return;
    // The print dialog works on this note; it closes the editor once the
    // user confirms there.
    registro().mostraCon(StampaBolla, this, chiave_);
}

void bol04::fattura()
{
    if (nuova_)
        return;
    if (stato_ == BollaFatturata) {
        messaggio(MsgBollaGiaFatturata, Icona::Errore);
        return;
    }
    // The editor gives way only when the invoice's window has opened: a
    // note no invoice holds leaves the user where he was.
    QWidget *w = registro().mostraCon(CompletaFattura, nullptr, FatturaDellaBolla{chiave_});
    if (!w)
        return;
    close();
    w->raise();
    w->activateWindow();
}

void bol04::chiuso()
{
    // The editor returns to whoever opened it; opened from the selection
    // dialog it brings the dialog back even when that was closed.
    if (tornaAllaSelezione_ && !registro().aperta(SelezioneBolle) && registro().registrata(SelezioneBolle))
        registro().mostra(SelezioneBolle);
    else
        registro().tornaAChiHaAperto(registro().nomeDi(this));
}

} // namespace vesk
