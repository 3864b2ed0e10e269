#include "sales/delivery/bol04.h"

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
#include "pricelists/testata_listini.h"
#include "sales/delivery/bolle.h"
#include "sales/delivery/contesto_bolle.h"
#include "sales/delivery/editor_bolle.h"
#include "documents/aperture_editori.h"
#include "sales/orders/ordini.h"
#include "core/caselle.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;
using namespace vesk::sales::delivery;
namespace orders = vesk::sales::orders;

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
        Campo{VESK_CASELLA(numerw), u"numero", u"Numero", Formato::Intero}
            .conLarghezza(10)
            .conLimiti(0, 32767)
            .poiA(&dataw),
        Campo{VESK_CASELLA(dataw), {}, u"Data"}.conLarghezza(10).affiancatoAlPrecedente().conVerifica([this] { return confermaData(); }).poiA(&codcliw),
        Campo{VESK_CASELLA(codcliw), u"cliente", u"Cliente", Formato::Intero}
            .conLarghezza(10)
            .conLimiti(0, 2147483647)
            .conVerifica([this] { return confermaCliente(); })
            .poiA(&descliw)
            .conScelta([this](QWidget *) { apriClienti(true); }),
        Campo{VESK_CASELLA(descliw)}
            .conLarghezza(45)
            .accantoAlPrecedente()
            .poiA(&codsedw)
            .conScelta([this](QWidget *) { apriClienti(false); }),
        Campo{VESK_CASELLA(codsedw), u"codsede", u"Sede ", Formato::Intero}
            .conLarghezza(5)
            .conLimiti(0, 32767)
            .conVerifica([this] { return confermaSede(); })
            .poiA(&codarw)
            .conScelta([this](QWidget *) { apriSedi(); }),
        Campo{VESK_CASELLA(desedew)}.conLarghezza(45).accantoAlPrecedente().soloLettura(),
        Campo{VESK_CASELLA(indsedw)}.conLarghezza(45).accantoAlPrecedente().soloLettura(),
        Campo{VESK_CASELLA(codlisw), {}, u"Lis."}.conLarghezza(3).soloLettura(),
        Campo{VESK_CASELLA(deslisw)}.conLarghezza(30).accantoAlPrecedente().soloLettura(),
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
    documents::DichiarazioneRighe d;
    d.disposizione = disposizioneBolle();
    d.cornice = QStringLiteral("rigaBolla");
    d.nascondiPulsantiRiga = true;
    d.nonInListino = QStringLiteral("ATTENZIONE !!!! Articolo non presente in Listino...");
    d.articoloFisso = true;
    d.zeriNellaRigaVuota = true;
    return d;
}

} // namespace

bol04::bol04(QWidget *parent) : EditoreRighe(righeBolla(), parent)
{
    setWindowTitle(Titolo);
    costruisci();
}

void bol04::costruisci()
{
    campi_.crea(this, campiBolla());
    for (QLineEdit *box : {desutew, desedew, indsedw, codlisw, deslisw, codrepw, desrepw, bnsw})
        kit::ingrigisci(box);
    creaPulsantiRiga(QStringLiteral("Elimina riga"), QStringLiteral("Annulla Riga"));
    Command5 = kit::pulsante(this, u"Command5", QStringLiteral("B/S"), QStringLiteral("Blocca o sblocca la bolla"));
    Command6 = kit::pulsante(this, u"Command6", QStringLiteral("Elimina"), QStringLiteral("Cancella la bolla"));
    Command4 = kit::pulsante(this, u"Command4", QStringLiteral("Stampa"), QStringLiteral("Dati di trasporto e stampa"));
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Fattura"), QStringLiteral("Completamento fattura"));
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));

    auto *v = new QVBoxLayout(this);
    campi_.disponi(v);
    auto *righe = new QHBoxLayout;
    righe->addWidget(Command3);
    righe->addWidget(Command7);
    righe->addStretch();
    v->addLayout(righe);
    costruisciRighe(v);
    auto *pulsanti = new QHBoxLayout;
    for (QPushButton *b : {Command8, Command5, Command6, Command4, Command1})
        pulsanti->addWidget(b);
    pulsanti->addStretch();
    pulsanti->addWidget(Command2);
    v->addLayout(pulsanti);

    campi_.ordineTab();
    OpzioniTasti tasti;
    tasti.invioAvanza = true;
    tasti.f4 = [this](QWidget *box) {
        if (box == codcliw)
            apriSchedaCliente(true);
        else if (box == descliw)
            apriSchedaCliente(false);
        else
            schedaRiga(box);
    };
    tasti.f12 = [this] { close(); };
    campi_.installa(this, tasti);

    connect(Command5, &QPushButton::clicked, this, &bol04::bloccaSblocca);
    connect(Command6, &QPushButton::clicked, this, &bol04::elimina);
    connect(Command4, &QPushButton::clicked, this, &bol04::stampa);
    connect(Command1, &QPushButton::clicked, this, &bol04::fattura);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

bool bol04::apri(const AperturaBolla &apertura)
{
    chiave_ = apertura.chiave;
    tornaAllaSelezione_ = apertura.tornaAllaSelezione;
    return true;
}

bool bol04::carica()
{
    // Without a company the editor has no note to show and no lines of its
    // own: it does not open.
    if (chiave_.societa == 0)
        chiave_.societa = contesto().codice_societa;
    if (chiave_.societa == 0) {
        messaggio(MsgSocietaNonSelezionata, Icona::Errore);
        return false;
    }
    if (chiave_.anno == 0)
        chiave_.anno = contesto().anno_lavoro;
    if (!apriArchivioSocieta(db_))
        return false;
    campi_.azzera();
    nuova_ = true;
    stato_ = BollaDaFatturare;
    data_ = QDate::currentDate();
    cliente_.reset();
    listino_.clear();
    tipoMovimento_ = documents::RigaArticolo;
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
            cliente = t.integer(QStringLiteral("cliente"));
            sede = int(t.integer(QStringLiteral("codsede")));
            listino_ = rtrim(t.text(QStringLiteral("codlis")));
            stato_ = rtrim(t.text(QStringLiteral("flagfa"))).toUpper();
            if (const auto d = leggiData(dataBreve(t.text(QStringLiteral("dataor")))))
                data_ = *d;
            descliw->setText(rtrim(t.text(QStringLiteral("dsccliente"))));
            desedew->setText(rtrim(t.text(QStringLiteral("dscsede"))));
            codcliw->setText(QString::number(cliente));
            codsedw->setText(QString::number(sede));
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
    desutew->setText(rtrim(contesto().descrizione_societa.value()));
    numerw->setText(QString::number(chiave_.numero));
    numerw->setReadOnly(!nuova_);
    dataw->setText(dataBreve(data_));
    svuotaRiga();
    kit::tingi(Command8, kit::GialloChiaro);
    Command8->setText(QStringLiteral("Note"));
    setWindowTitle(Titolo + QStringLiteral(" ") + QString::number(chiave_.societa) + QStringLiteral("  ") +
                   QString::number(chiave_.anno));
    leggiRighe();
    aggiornaPulsanti();
    (nuova_ ? static_cast<QWidget *>(dataw) : static_cast<QWidget *>(codarw))->setFocus();
    kit::adattaAllaGriglia(this, DBGrid1);
    return true;
}

bool bol04::anagr(qint64 cliente, int sede, bool rifiuta)
{
    auto letto = orders::caricaCliente(db_, chiave_.societa, cliente);
    if (!letto) {
        errore(letto.error());
        return false;
    }
    if (!letto->has_value()) {
        // An unknown code changes none of the boxes.
        if (cliente != 0 && rifiuta) {
            kit::rifiuta(this, MsgCodiceClienteInesistente, codcliw);
            return false;
        }
    } else {
        cliente_ = *letto;
        codcliw->setText(QString::number(cliente_->codice));
        descliw->setText(cliente_->nome);
        listino_ = cliente_->listino.left(3);
    }
    if (cliente != 0 && sede != 0) {
        auto s = customers::sedeScelta(db_, cliente, sede);
        if (!s) {
            errore(s.error());
            return false;
        }
        if (s->has_value()) {
            desedew->setText((**s).text(QStringLiteral("desede")));
            indsedw->setText((**s).text(QStringLiteral("indirizzo")));
            codsedw->setText(QString::number(sede));
        }
    }
    // A known customer's list is the one on screen, also for a stored note
    // whose own list differs.
    codlisw->setText(listino_);
    deslisw->clear();
    if (auto l = pricelists::leggiTestataListinoVendita(db_, listino_); l && l->has_value())
        deslisw->setText((**l).text(QStringLiteral("dsclistino")));
    return true;
}

std::optional<TestataBolla> bol04::testata()
{
    const Lettura l = campi_.leggi({QStringLiteral("numero"), QStringLiteral("cliente"), QStringLiteral("codsede")});
    if (!l.ok()) {
        kit::rifiuta(this, l.errore, l.casella);
        return std::nullopt;
    }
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
        if (salvata.error() == MessaggioDataNonCorretta)
            kit::rifiuta(this, MessaggioDataNonCorretta, dataw, Icona::Informazione);
        else
            messaggio(salvata.error(), Icona::Errore);
        return false;
    }
    const bool numerata = nuova_;
    chiave_ = *salvata;
    nuova_ = false;
    numerw->setText(QString::number(chiave_.numero));
    numerw->setReadOnly(true);
    if (const auto d = leggiData(dataw->text().trimmed()))
        data_ = *d;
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
    const Lettura l = campi_.leggi({QStringLiteral("cliente"), QStringLiteral("codsede")});
    if (!l.ok()) {
        kit::rifiuta(this, l.errore, l.casella);
        return std::nullopt;
    }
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
    if (sede != 0) {
        auto s = customers::sedeScelta(db_, cliente, sede);
        if (!s) {
            errore(s.error());
            return false;
        }
        if (!s->has_value()) {
            kit::rifiuta(this, orders::sedeEstranea(sede, cliente), codsedw);
            return false;
        }
    } else {
        desedew->clear();
        indsedw->clear();
    }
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
    if (!domandaNo(DomandaBloccaSblocca, TitoloBloccaSblocca, Icona::Errore, this))
        return;
    auto stato = sales::delivery::bloccaSblocca(db_, chiave_);
    if (!stato) {
        messaggio(stato.error(), Icona::Errore);
        return;
    }
    close();
}

void bol04::elimina()
{
    if (nuova_ || !consentita(documents::Azione::Elimina))
        return;
    if (!domandaNo(DomandaEliminaBolla, TitoloEliminaBolla, Icona::Errore, this))
        return;
    if (Status s = eliminaBolla(db_, chiave_); !s) {
        messaggio(s.error(), Icona::Errore);
        return;
    }
    close();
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

void bol04::apriClienti(bool daCodice)
{
    // The picker starts from this editor's code or name; the choice fills
    // this editor's boxes only, and the header takes it at the next Enter
    // in a header box or the next line stored.
    customers::InizioSceltaCliente inizio{0, descliw->text()};
    if (daCodice) {
        const Lettura l = campi_.leggi({QStringLiteral("cliente")});
        inizio = {l.ok() ? l.valore(QStringLiteral("cliente")).toLongLong() : 0, QString()};
    }
    apriScelta(QStringLiteral("cli04"), this, inizio, [this](const Row &scelta) {
        codcliw->setText(QString::number(scelta.integer(QStringLiteral("codcliente"))));
        descliw->setText(scelta.text(QStringLiteral("dsccliente")));
        if (scelta.has(QStringLiteral("codlis"))) {
            listino_ = rtrim(scelta.text(QStringLiteral("codlis"))).left(3);
            codlisw->setText(listino_);
        }
        deslisw->setText(scelta.has(QStringLiteral("dsclistino")) ? scelta.text(QStringLiteral("dsclistino")) : QString());
        if (scelta.has(QStringLiteral("codsed"))) {
            codsedw->setText(QString::number(scelta.integer(QStringLiteral("codsed"))));
            desedew->setText(scelta.text(QStringLiteral("desede")));
        }
    });
}

void bol04::apriSedi()
{
    const Lettura l = campi_.leggi({QStringLiteral("cliente")});
    const qint64 cliente = l.ok() ? l.valore(QStringLiteral("cliente")).toLongLong() : 0;
    if (cliente == 0) {
        messaggio(orders::MsgNessunCliente, Icona::Errore);
        return;
    }
    apriScelta(QStringLiteral("sed03"), this, customers::ClienteDelleSedi{cliente, descliw->text()},
               [this](const Row &sede) {
        codsedw->setText(QString::number(sede.integer(QStringLiteral("codsed"))));
        desedew->setText(sede.text(QStringLiteral("desede")));
        indsedw->setText(sede.text(QStringLiteral("indirizzo")));
    });
}

void bol04::apriSchedaCliente(bool daCodice)
{
    std::optional<qint64> codice;
    if (daCodice) {
        const Lettura l = campi_.leggi({QStringLiteral("cliente")});
        codice = l.ok() ? l.valore(QStringLiteral("cliente")).toLongLong() : 0;
    }
    documents::apriSchedaCliente(this, db_, codice);
}

void bol04::closeEvent(QCloseEvent *ev)
{
    QWidget::closeEvent(ev);
    if (!ev->isAccepted() || registro().chiudeTutte())
        return;
    // The editor returns to whoever opened it; opened from the selection
    // dialog it brings the dialog back even when that was closed.
    if (tornaAllaSelezione_ && !registro().aperta(SelezioneBolle) && registro().registrata(SelezioneBolle))
        registro().mostra(SelezioneBolle);
    else
        registro().tornaAChiHaAperto(registro().nomeDi(this));
}

} // namespace vesk
