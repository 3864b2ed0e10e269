#include "commissions/Ute03.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/elenco.h"
#include "core/griglia_righe.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "suppliers/contesto_fornitori.h"
#include "commissions/commissions.h"
#include "commissions/provvigioni_agente.h"
#include "suppliers/suppliers.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace vesk {

using namespace vesk::data;

using namespace vesk::commissions;

namespace {

// The agent's rows, one per list.
ImpostazioneGriglia grigliaUte03()
{
    ImpostazioneGriglia g;
    g.tabella = tabellaProvvigioni();
    g.campi = {QStringLiteral("codlis"), QStringLiteral("dsclistino"), QStringLiteral("provvi"), QStringLiteral("codage")};
    g.filtro = QStringLiteral(" WHERE codage = ?");
    g.ordine = QStringLiteral("codlis");
    g.larghezze = {600, 4000, 800, 1000};
    return g;
}

} // namespace

Ute03::Ute03(QWidget *parent) : FinestraProvvigioni(grigliaUte03(), QStringLiteral("codlis"), parent)
{
    codlisw = kit::casella(this, u"codlisw", 3);
    deslisw = kit::casellaGrigia(this, u"deslisw");
    deslisw->setFocusPolicy(Qt::NoFocus);
    provviw = kit::casella(this, u"provviw");
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Articoli"));
    pulsanti()->insertWidget(1, Command1);
    disponi({{QStringLiteral("Listino"), codlisw},
             {QStringLiteral(" Descrizione Listino"), deslisw},
             {QStringLiteral(" % Provvig."), provviw}});
    connect(Command1, &QPushButton::clicked, this, &Ute03::articoli);
    codlisw->installEventFilter(this);
    provviw->installEventFilter(this);
    kit::ordineTab({codlisw, provviw, DBGrid1});
}

bool Ute03::apri(const suppliers::AgenteProvvigioni &agente)
{
    agente_ = agente.codage;
    descrizioneAgente_ = agente.descrizione.trimmed();
    dato_ = true;
    return true;
}

bool Ute03::carica()
{
    // The agent is this window's own for its whole life: the opener's, or
    // else the session's as the window opens.
    if (!dato_) {
        const auto &fornitori = contesto<ContestoFornitori>();
        agente_ = fornitori.codice_agente;
        descrizioneAgente_ = fornitori.descrizione_agente.trimmed();
    }
    Label2->setText(descrizioneAgente_);
    // The session's price list is left as it is: opening this window
    // chooses no list.
    if (!leggi({agente_}))
        return false;
    codlisw->setFocus(Qt::OtherFocusReason);
    return true;
}

void Ute03::impostaListino(const QString &codice, const QString &descrizione)
{
    listino_ = codice.trimmed();
    descrizioneListino_ = descrizione.trimmed();
    contesto().listino_corrente = listino_;
    contesto<ContestoFornitori>().descrizione_listino = descrizioneListino_;
}

void Ute03::svuota()
{
    codlisw->clear();
    deslisw->clear();
    provviw->clear();
    kit::chiaro(this);
    codlisw->setFocus(Qt::OtherFocusReason);
}

void Ute03::scegliListino()
{
    contesto().listino_corrente = codlisw->text();
    apriScelta(SceltaListino, this, [this](const Row &riga) { listinoScelto(riga); });
}

void Ute03::listinoScelto(const Row &riga)
{
    codlisw->setText(riga.text(QStringLiteral("codlis")).trimmed());
    deslisw->setText(riga.text(QStringLiteral("dsclistino")).trimmed());
    impostaListino(codlisw->text(), deslisw->text());
    provviw->setFocus(Qt::OtherFocusReason);
}

std::optional<Row> Ute03::listinoInArchivio(const Database &db)
{
    auto trovato = leggiListino(db, codlisw->text());
    if (!trovato) {
        errore(trovato.error());
        return std::nullopt;
    }
    if (!*trovato)
        kit::rifiuta(this, ListinoNonInArchivio, codlisw);
    return *trovato;
}

void Ute03::cercaListino()
{
    Database db;
    if (!apriArchivioSocieta(db))
        return;
    if (const auto r = listinoInArchivio(db))
        listinoScelto(*r);
}

void Ute03::salva()
{
    Database db;
    if (!apriArchivioSocieta(db))
        return;
    // The row is the one of the list in the box now, which must be on file.
    const auto trovato = listinoInArchivio(db);
    if (!trovato)
        return;
    const auto percentuale = leggiImporto(provviw->text());
    if (!percentuale) {
        kit::rifiuta(this, PercentualeNonValida, provviw);
        return;
    }
    const QString codice = trovato->text(QStringLiteral("codlis")).trimmed();
    const QString descrizione = trovato->text(QStringLiteral("dsclistino")).trimmed();
    const ProvvigioneListino riga{agente_, codice, descrizione, *percentuale};
    if (const auto rifiuto = controllaProvvigioneListino(riga)) {
        kit::rifiuta(this, rifiuto->testo, provviw);
        return;
    }
    const Status scritto = salvaProvvigioneListino(db, riga);
    if (!scritto) {
        errore(scritto.error());
        return;
    }
    // "Articoli" after a save opens the items of the list just saved.
    impostaListino(codice, descrizione);
    DBGrid1->aggiorna();
    svuota();
}

QWidget *Ute03::primoValore() const { return provviw; }

void Ute03::articoli()
{
    if (!codlisw->text().trimmed().isEmpty()) {
        Database db;
        if (!apriArchivioSocieta(db))
            return;
        auto trovato = leggiListino(db, codlisw->text());
        if (!trovato) {
            errore(trovato.error());
            return;
        }
        if (!*trovato) {
            kit::rifiuta(this, ListinoNonInArchivio, codlisw);
            return;
        }
        impostaListino((*trovato)->text(QStringLiteral("codlis")), (*trovato)->text(QStringLiteral("dsclistino")));
    }
    if (listino_.isEmpty()) {
        messaggio(SelezionareListino, Icona::Errore);
        return;
    }
    // The items' window keeps this agent and this list for its life.
    registro().mostraCon(QStringLiteral("Ute04"), this, ListinoAgente{agente_, listino_, descrizioneListino_});
}

void Ute03::rigaCliccata(const Row &riga)
{
    const QString codice = riga.text(QStringLiteral("codlis")).trimmed();
    if (codice.isEmpty())
        return;
    impostaListino(codice, riga.text(QStringLiteral("dsclistino")));
    scelta(codice);
    codlisw->setText(codice);
    deslisw->setText(riga.text(QStringLiteral("dsclistino")).trimmed());
    provviw->setText(valoreComeMemorizzato(riga.value(QStringLiteral("provvi"))));
}

bool Ute03::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == codlisw && ev->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(ev)->key() == Qt::Key_F3) {
        scegliListino();
        return true;
    }
    if (eInvio(ev)) {
        if (obj == codlisw) {
            if (codlisw->text().trimmed().isEmpty())
                scegliListino();
            else
                cercaListino();
            return true;
        }
        if (obj == provviw) {
            salva();
            return true;
        }
    }
    return QWidget::eventFilter(obj, ev);
}

void Ute03::closeEvent(QCloseEvent *ev)
{
    // Back to the agents, however the window closes (not when the program
    // closes every window).
    if (registro().aperta(nome) == this)
        registro().mostra(FinestraAgenti);
    QWidget::closeEvent(ev);
}

} // namespace vesk
