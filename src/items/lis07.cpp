#include "items/lis07.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/percorsi.h"
#include "core/tasti.h"
#include "items/generazione_listino.h"
#include "items/lis06.h"
#include "pricelists/pricelists.h"

#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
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

lis07::lis07(bool nuovo, QWidget *parent) : QWidget(parent), nuovo_(nuovo)
{
    setWindowTitle(QStringLiteral("Listini"));
    Label9 = kit::etichetta(this, u"Label9", nuovo ? QStringLiteral("Creazione Listino") : QStringLiteral("Modifica Listino"));
    Label10 = kit::etichetta(this, u"Label10", QString());
    const data::TableDecl listini = tabellaListini();
    const auto larghezza = [&listini](const char *colonna) { return listini.column(QLatin1String(colonna))->width; };
    codlisw = kit::casella(this, u"codlisw", larghezza("codlis"));
    deslisw = kit::casella(this, u"deslisw", larghezza("dsclistino"));
    percew = kit::casella(this, u"percew", 12);
    datvalw = kit::casella(this, u"datvalw", LarghezzaData);
    notew = kit::casellaNote(this, u"notew");
    for (QWidget *c : std::initializer_list<QWidget *>{codlisw, deslisw, percew, datvalw, notew})
        c->installEventFilter(this);
    Command1 = kit::pulsante(this, u"Command1", nuovo ? QStringLiteral("Crea Listino Articoli") : QStringLiteral("Crea Listino"));
    Command4 = kit::pulsante(this, u"Command4", QString(), QStringLiteral("Registra Listino"), QStyle::SP_DialogSaveButton);
    Command4->installEventFilter(this);
    Command6 = kit::pulsante(this, u"Command6", QString(), QStringLiteral("Uscita programma"), QStyle::SP_DialogCloseButton);
    ProgressBar1 = kit::avanzamento(this, u"ProgressBar1", items::FondoScalaGenerazione);
    ProgressBar1->hide();

    auto *campi = new QFormLayout;
    const auto conSuggerimento = [this](QWidget *casella, const QString &testo) {
        auto *riga = new QHBoxLayout;
        riga->addWidget(casella);
        riga->addWidget(kit::didascalia(this, testo));
        return riga;
    };
    campi->addRow(QStringLiteral("Codice"), conSuggerimento(codlisw, QStringLiteral("Es: 01,02, A1,B1 ecc.")));
    campi->addRow(QStringLiteral("Descrizione"), deslisw);
    campi->addRow(QStringLiteral("Percentuale"),
                  conSuggerimento(percew, QStringLiteral("% di maggiorazione sul Costo Finito in fase di calcolo automatico")));
    campi->addRow(QStringLiteral("Data Inizio Validità"), conSuggerimento(datvalw, QStringLiteral("GG/MM/AA")));
    campi->addRow(QStringLiteral("N o t e"), notew);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label9);
    layout->addLayout(campi);
    layout->addWidget(Label10);
    layout->addWidget(ProgressBar1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command1);
    pulsanti->addStretch();
    pulsanti->addWidget(Command4);
    pulsanti->addWidget(Command6);
    layout->addLayout(pulsanti);

    connect(Command1, &QPushButton::clicked, this, &lis07::creaListino);
    connect(Command4, &QPushButton::clicked, this, &lis07::conferma);
    connect(Command6, &QPushButton::clicked, this, &lis07::uscita);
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

// The header of the list chosen in lis06, as stored; a list that is not
// there opens no window, so nothing is ever saved over another header.
bool lis07::caricaEsistente()
{
    auto *elenco = qobject_cast<lis06 *>(registro().apertaDa(nome));
    if (!elenco || !elenco->scelto()) {
        messaggio(MessaggioListinoNonScelto, Icona::Errore);
        return false;
    }
    auto riga = db_.first(QStringLiteral("SELECT * FROM listini WHERE codlis = ?"), {data::rtrim(*elenco->scelto())});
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
    percew->setText(numeroComeMemorizzato(r.real(QStringLiteral("perce"))));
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
    auto scritte = items::generaListino(db_, *testata, codice_, QDate::currentDate(),
                                        [this](double valore, const QString &descrizione) {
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

bool lis07::eventFilter(QObject *obj, QEvent *ev)
{
    if (ev->type() == QEvent::FocusIn || ev->type() == QEvent::MouseButtonPress) {
        kit::chiaro(this);
        if (obj != Command4)
            coloraGiallo(static_cast<QWidget *>(obj));
    } else if (ev->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent *>(ev)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            const QList<QWidget *> ordine{codlisw, deslisw, percew, datvalw, notew, Command4};
            const auto i = ordine.indexOf(static_cast<QWidget *>(obj));
            if (i >= 0 && i + 1 < ordine.size()) {
                ordine.at(i + 1)->setFocus();
                return true;
            }
        }
    }
    return QWidget::eventFilter(obj, ev);
}

lis07a::lis07a(QWidget *parent) : lis07(true, parent) {}

} // namespace vesk
