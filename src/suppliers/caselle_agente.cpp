#include "suppliers/caselle_agente.h"

#include "core/kit.h"
#include "suppliers/contesto_fornitori.h"
#include "suppliers/definizioni_fornitori.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace vesk::suppliers {

namespace {

DefinizioneTabella definizioneAgentiSu(const QString &tabella)
{
    DefinizioneTabella d;
    d.tabella = tabella;
    d.chiave = QStringLiteral("codage");
    d.descrizione = QStringLiteral("dscagente");
    d.larghezzaDescrizione = 45;
    return d;
}

// The main window shows what the agents' windows changed: it is loaded
// again when it is open.
void tornaAlMainDaiAgenti()
{
    if (registro().aperta(QStringLiteral("main")))
        registro().ricarica(QStringLiteral("main"));
}

} // namespace

DefinizioneTabella definizioneAgenti() { return definizioneAgentiSu(QStringLiteral("agenti")); }

DefinizioneTabella definizioneAgentif() { return definizioneAgentiSu(QStringLiteral("agentif")); }

TestiGestione testiGestioneAgenti(const QString &inserimento)
{
    TestiGestione t;
    t.titolo = QStringLiteral("Gestione Agenti");
    t.etichetta = QStringLiteral("Agente :");
    t.mancaDescrizione = MancaAgente;
    t.domandaElimina = DomandaAgente;
    t.rifiutoElimina = RifiutoAgente;
    t.finestraInserimento = inserimento;
    t.nuovo = {QStringLiteral("Inserimento"), QStringLiteral("Inserimento nuovo utente")};
    t.elimina = {QStringLiteral("Cancella"), QStringLiteral("Eliminazione Utente")};
    t.conferma = {{}, QStringLiteral("Aggiorna dati utente")};
    t.uscita = {{}, QStringLiteral("Uscita programma")};
    t.chiudiDopoEliminazione = true;
    return t;
}

TestiInserimento testiInserimentoAgente(const QString &gestione)
{
    TestiInserimento t;
    t.titolo = QStringLiteral("Inserimento Agente");
    t.finestraGestione = gestione;
    t.mancaDescrizione = MancaAgente;
    t.conferma = {{}, QStringLiteral("Registra Utente")};
    t.uscita = {{}, QStringLiteral("Uscita programma")};
    // A refused save shows the management window beside this one; the
    // exit closes this window alone.
    t.gestioneDopoRifiuto = true;
    t.gestioneAllUscita = false;
    return t;
}

// ---------------------------------------------------------------------------
// The boxes

void CaselleAgente::disponiAgente(QGridLayout *griglia, const Campi &campi) const
{
    campi.disponi(griglia, codfiw, emailw);
    capw->setAlignment(Qt::AlignRight);
}

void CaselleAgente::azzeraAgente(const Campi &campi) const
{
    campi.azzera();
    emailw->setText(InizioEmail);
}

void CaselleAgente::mostraAgente(const Campi &campi, const data::Row &riga) const
{
    campi.carica(riga);
    if (emailw->text().trimmed().isEmpty())
        emailw->setText(InizioEmail);
}

RecordTabella CaselleAgente::recordAgente(const data::Values &letti) const
{
    RecordTabella r;
    for (const auto &[colonna, valore] : letti) {
        // The name goes with the window's description.
        if (colonna == QLatin1String("dscagente"))
            continue;
        const bool senzaEmail = colonna == QLatin1String("email") && valore.toString().trimmed() == InizioEmail;
        r.append({colonna, senzaEmail ? QVariant(QString()) : valore});
    }
    return r;
}

void preparaCodice(QLineEdit *casella)
{
    casella->setReadOnly(true);
    casella->setAlignment(Qt::AlignCenter);
    casella->setMaxLength(5);
    casella->setMaximumWidth(casella->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
}

void aggiungiPulsante(QWidget *finestra, QPushButton *pulsante)
{
    auto *principale = qobject_cast<QBoxLayout *>(finestra->layout());
    Q_ASSERT(principale && principale->count() > 0);
    auto *pulsanti = qobject_cast<QBoxLayout *>(principale->itemAt(principale->count() - 1)->layout());
    Q_ASSERT(pulsanti);
    pulsanti->insertWidget(0, pulsante);
}

// ---------------------------------------------------------------------------
// Management window

GestioneAgente::GestioneAgente(DefinizioneTabella definizione, TestiGestione testi, QString avvisoConferma,
                               QWidget *parent)
    : GestioneTabella(std::move(definizione), std::move(testi), parent), avvisoConferma_(std::move(avvisoConferma))
{
    // Confirm and exit end on the main window, loaded again.
    disconnect(Command4, &QPushButton::clicked, this, &GestioneTabella::conferma);
    disconnect(Command6, &QPushButton::clicked, this, &GestioneTabella::uscita);
    connect(Command4, &QPushButton::clicked, this, &GestioneAgente::confermaAgente);
    connect(Command6, &QPushButton::clicked, this, &GestioneAgente::esci);
}

GestioneAgente::~GestioneAgente() = default;

bool GestioneAgente::carica()
{
    if (!GestioneTabella::carica())
        return false;
    azzera();
    return true;
}

void GestioneAgente::mostraRiga(const data::Row &riga)
{
    mostraAgente(campi(), riga);
    auto &c = contesto<ContestoFornitori>();
    c.codice_agente = int(riga.integer(definizione().chiave));
    c.descrizione_agente = DBCombo1->currentText();
}

std::optional<RecordTabella> GestioneAgente::leggiCaselle()
{
    auto letti = accetta(campi().leggi());
    if (!letti)
        return std::nullopt;
    return recordAgente(*letti);
}

void GestioneAgente::confermaAgente()
{
    if (!codiceScelto())
        return;
    conferma();
    // A stored agent leaves the window with no agent chosen; one still
    // chosen was refused, and the window stays as it is.
    if (codiceScelto())
        return;
    if (!avvisoConferma_.isEmpty())
        messaggio(avvisoConferma_, Icona::Informazione);
    esci();
}

void GestioneAgente::esci()
{
    chiudiFinestra();
    tornaAlMainDaiAgenti();
}

// ---------------------------------------------------------------------------
// Insertion window

InserimentoAgente::InserimentoAgente(DefinizioneTabella definizione, TestiInserimento testi, QWidget *parent)
    : InserimentoTabella(std::move(definizione), std::move(testi), parent)
{
}

InserimentoAgente::~InserimentoAgente() = default;

std::optional<RecordTabella> InserimentoAgente::leggiCaselle()
{
    auto letti = accetta(campi().leggi());
    if (!letti)
        return std::nullopt;
    return recordAgente(*letti);
}

void InserimentoAgente::aggiunto(qint64 codice)
{
    auto &c = contesto<ContestoFornitori>();
    c.codice_agente = int(codice);
    c.descrizione_agente = desutw->text();
}

} // namespace vesk::suppliers
