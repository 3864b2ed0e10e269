#include "pricelists/lis07.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/percorsi.h"
#include "core/tasti.h"
#include "pricelists/generazione_listino.h"
#include "pricelists/lis06.h"
#include "pricelists/pricelists.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::pricelists;

namespace {

// A date typed with its separators: "31/12/2024".
constexpr int LarghezzaData = 10;
// A markup is never below 0 (the header's column refuses it).
constexpr Intervallo IntervalloRicarico{0.0, 99999.0};

} // namespace

lis07::lis07(QWidget *parent) : lis07(false, parent) {}

// The header's boxes, in the order Enter goes through them, each with
// what to type beside it.
QList<Campo> lis07::campiListino()
{
    using Finestra = lis07;
    const auto suggerimento = [](const QString &testo) {
        return Campo::riquadro([testo](QWidget *g) { return kit::didascalia(g, testo); }).accantoAlPrecedente();
    };
    return {
        {VESK_CASELLA(codlisw), u"codlis", u"Codice"},
        suggerimento(QStringLiteral("Es: 01,02, A1,B1 ecc.")),
        {VESK_CASELLA(deslisw), u"dsclistino", u"Descrizione"},
        Campo{VESK_CASELLA(percew), {}, u"Percentuale"}.conLarghezza(12),
        suggerimento(QStringLiteral("% di maggiorazione sul Costo Finito in fase di calcolo automatico")),
        Campo{VESK_CASELLA(datvalw), {}, u"Data Inizio Validità"}.conLarghezza(LarghezzaData),
        suggerimento(QStringLiteral("GG/MM/AA")),
        {VESK_CASELLA(notew), {}, u"N o t e", Formato::Note},
    };
}

lis07::lis07(bool nuovo, QWidget *parent) : QWidget(parent), nuovo_(nuovo)
{
    setWindowTitle(QStringLiteral("Listini"));
    Label9 = kit::etichetta(this, u"Label9", nuovo ? QStringLiteral("Creazione Listino") : QStringLiteral("Modifica Listino"));
    Label10 = kit::etichetta(this, u"Label10", QString());
    const data::TableDecl listini = tabellaListini();
    campi_.crea(this, campiListino(), &listini);
    Command1 = kit::pulsante(this, u"Command1", nuovo ? QStringLiteral("Crea Listino Articoli") : QStringLiteral("Crea Listino"));
    Command4 = kit::pulsante(this, u"Command4", QString(), QStringLiteral("Registra Listino"), QStyle::SP_DialogSaveButton);
    Command6 = kit::pulsante(this, u"Command6", QString(), QStringLiteral("Uscita programma"), QStyle::SP_DialogCloseButton);
    ProgressBar1 = kit::avanzamento(this, u"ProgressBar1", pricelists::FondoScalaGenerazione);
    ProgressBar1->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label9);
    campi_.disponi(layout);
    layout->addWidget(Label10);
    layout->addWidget(ProgressBar1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command1);
    pulsanti->addStretch();
    pulsanti->addWidget(Command4);
    pulsanti->addWidget(Command6);
    layout->addLayout(pulsanti);
    campi_.ordineTab();
    // Enter in the notes, the last box, goes on to the save button.
    campi_.allaFine([this] { Command4->setFocus(Qt::TabFocusReason); });
    campi_.installa(this);

    connect(Command1, &QPushButton::clicked, this, &lis07::creaListino);
    connect(Command4, &QPushButton::clicked, this, &lis07::conferma);
    connect(Command6, &QPushButton::clicked, this, &lis07::uscita);
}

bool lis07::apri(const CodiceListinoVendita &listino)
{
    richiesto_ = data::rtrim(listino.codlis);
    return true;
}

bool lis07::carica()
{
    auto db = data::Database::open(percorsi::risolvi(contesto().percorso_archivio.trimmed()));
    if (!db) {
        messaggio(db.error(), Icona::Errore);
        return false;
    }
    db_ = *db;
    datvalw->setText(dataBreve(QDate::currentDate()));
    codlisw->setFocus();
    if (!nuovo_)
        return caricaEsistente();
    auto proposta = proponiCodiceListinoVendita(db_);
    if (!proposta) {
        messaggio(proposta.error(), Icona::Errore);
        return false;
    }
    codlisw->setText(*proposta);
    percew->setText(QStringLiteral("0"));
    notew->clear();
    return true;
}

// The header of the list its opener gave, as stored; a list that is not
// there opens no window, so nothing is ever saved over another header.
bool lis07::caricaEsistente()
{
    if (richiesto_.isEmpty()) {
        messaggio(MessaggioListinoNonScelto, Icona::Errore);
        return false;
    }
    auto riga = leggiTestataListinoVendita(db_, richiesto_);
    if (!riga || !*riga) {
        messaggio(riga ? MessaggioListinoSparito : riga.error(), Icona::Errore);
        return false;
    }
    const data::Row &r = **riga;
    codice_ = data::rtrim(r.text(QStringLiteral("codlis")));
    codlisw->setText(*codice_);
    // The rows and the customers find the list by its code: it stays.
    codlisw->setReadOnly(true);
    deslisw->setText(r.text(QStringLiteral("dsclistino")));
    percew->setText(numeroComeMemorizzato(r.real(QStringLiteral("perce")))); // double: a markup percentage
    const QString datval = r.text(QStringLiteral("datval"));
    if (!datval.isEmpty())
        datvalw->setText(dataBreve(datval));
    notew->setPlainText(r.text(QStringLiteral("note")));
    return true;
}

void lis07::rifiuta(const QString &testo, QWidget *casella) { kit::rifiuta(this, testo, casella); }

std::optional<TestataListinoVendita> lis07::leggiCaselle(bool salva)
{
    if (datvalw->text().trimmed().isEmpty()) {
        messaggio(MessaggioDataMancante, Icona::Informazione);
        return std::nullopt;
    }
    const auto data = leggiData(datvalw->text());
    if (!data) {
        messaggio(MessaggioDataErrata, Icona::Informazione);
        return std::nullopt;
    }
    const QString codice = data::rtrim(codlisw->text());
    // A new code needs two characters to be saved; any stored list is
    // generated only under a code.
    if (salva && !codice_ && codice.size() < 2) {
        rifiuta(MessaggioCodiceCorto, codlisw);
        return std::nullopt;
    }
    if (deslisw->text().isEmpty()) {
        rifiuta(MessaggioDescrizioneMancante, deslisw);
        return std::nullopt;
    }
    if (codice.isEmpty()) {
        rifiuta(MessaggioCodiceMancante, codlisw);
        return std::nullopt;
    }
    std::optional<double> percentuale = 0.0;
    if (!percew->text().trimmed().isEmpty())
        percentuale = leggiNumero(percew->text().trimmed(), IntervalloRicarico);
    if (!percentuale) {
        rifiuta(MessaggioPercentualeErrata, percew);
        return std::nullopt;
    }
    return TestataListinoVendita{codice, deslisw->text(), *percentuale, *data, notew->toPlainText()};
}

void lis07::conferma()
{
    const auto testata = leggiCaselle(true);
    if (!testata)
        return;
    // The save of a new list marks it selected; a change keeps the mark.
    auto esito = salvaTestataListinoVendita(db_, codice_, *testata, !codice_);
    if (!esito) {
        rifiuta(esito.error(), codlisw);
        return;
    }
    tornaAllElenco();
}

void lis07::creaListino()
{
    const auto testata = leggiCaselle(false);
    if (!testata) {
        fineElaborazione();
        return;
    }
    Label10->show();
    Label10->setText(MessaggioCreazioneListini);
    Label10->repaint();
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    auto scritte = pricelists::generaListino(db_, *testata, codice_, QDate::currentDate(),
                                        [this](double valore, const QString &descrizione) { // double: a progress position
                                            ProgressBar1->setValue(int(valore));
                                            Label10->setText(descrizione);
                                            Label10->repaint();
                                        });
    if (!scritte) {
        fineElaborazione();
        messaggio(scritte.error(), Icona::Errore);
        return;
    }
    // The header is stored: another press or the save edits it.
    codice_ = testata->codice;
    codlisw->setReadOnly(true);
    fineElaborazione();
}

void lis07::fineElaborazione()
{
    Label10->setText(MessaggioElaborazioneTerminata);
    Label10->repaint();
    ProgressBar1->hide();
}

void lis07::uscita() { tornaAllElenco(); }

void lis07::tornaAllElenco()
{
    registro().mostra(lis06::nome);
    close();
}

lis07a::lis07a(QWidget *parent) : lis07(true, parent) {}

} // namespace vesk
