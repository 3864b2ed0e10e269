#include "tables/ord07.h"

#include "core/kit.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/messaggi.h"
#include "core/percorsi.h"
#include "core/tasti.h"
#include "tables/listini_fornitori.h"
#include "tables/ord06.h"
#include "tables/riferimento.h"
#include "tables/testata_listino.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::tables;

namespace {

// A date typed with its separators: "31/12/2024".
constexpr int LarghezzaDataListino = 10;

} // namespace

ord07::ord07(QWidget *parent) : ord07(false, parent) {}

// The header's boxes, in the order they stand and Enter goes through
// them; each bound to a column takes at most the column's declared width.
QList<Campo> ord07::campiTestata()
{
    using Finestra = ord07;
    const auto accanto = [](const QString &testo) {
        return Campo::riquadro([testo](QWidget *g) { return kit::didascalia(g, testo); }).accantoAlPrecedente();
    };
    return {
        {VESK_CASELLA(codlisw), u"codlis", u"Codice"},
        accanto(QStringLiteral("Es: 01,02, A1,B1 ecc.")),
        {VESK_CASELLA(deslisw), u"dsclistino", u"Descrizione"},
        Campo{VESK_CASELLA(datvalw), {}, u"Data Inizio Validità"}.conLarghezza(LarghezzaDataListino),
        accanto(QStringLiteral("GG/MM/AA")),
        {VESK_CASELLA(notew), u"note", u"N o t e"},
    };
}

ord07::ord07(bool nuovo, QWidget *parent) : QWidget(parent), nuovo_(nuovo)
{
    setWindowTitle(QStringLiteral("Tabelle"));
    Label1 = kit::etichetta(this, u"Label1", nuovo ? QStringLiteral("Creazione Listino Fornitore") : QStringLiteral("Modifica Listino Fornitore"));
    const data::TableDecl fistini = tabellaFistini();
    campi_.crea(this, campiTestata(), &fistini);
    Command4 = kit::pulsante(this, u"Command4", QString(), QStringLiteral("Conferma categoria"));
    Command6 = kit::pulsante(this, u"Command6", QString(), QStringLiteral("Uscita programma"),
                             QStyle::SP_DialogCloseButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    campi_.disponi(layout);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(Command4);
    pulsanti->addWidget(Command6);
    layout->addLayout(pulsanti);
    campi_.ordineTab();
    // Enter in the notes, the last box, goes on to the confirm button.
    campi_.allaFine([this] { Command4->setFocus(Qt::TabFocusReason); });
    campi_.installa(this);

    connect(Command4, &QPushButton::clicked, this, &ord07::conferma);
    connect(Command6, &QPushButton::clicked, this, &ord07::uscita);
}

bool ord07::carica()
{
    auto db = data::Database::open(percorsi::risolvi(contesto().percorso_archivio.trimmed()));
    if (!db) {
        messaggio(db.error(), Icona::Errore);
        return false;
    }
    db_ = *db;
    if (!nuovo_)
        return caricaEsistente();
    auto proposta = proponiCodiceListino(db_);
    if (!proposta) {
        messaggio(proposta.error(), Icona::Errore);
        return false;
    }
    codlisw->setText(*proposta);
    notew->clear();
    datvalw->setText(dataBreve(QDate::currentDate()));
    return true;
}

bool ord07::apri(const tables::ListinoDaCambiare &listino)
{
    richiesto_ = listino.codice;
    return true;
}

bool ord07::caricaEsistente()
{
    if (!richiesto_) {
        messaggio(MessaggioListinoNonScelto, Icona::Errore);
        return false;
    }
    auto riga = tables::leggiTestataListino(db_, *richiesto_);
    if (!riga || !*riga) {
        messaggio(riga ? MessaggioListinoScomparso : riga.error(), Icona::Errore);
        return false;
    }
    const data::Row &r = **riga;
    codice_ = r.text(QStringLiteral("codlis"));
    codlisw->setText(*codice_);
    deslisw->setText(r.text(QStringLiteral("dsclistino")));
    const QString datval = r.text(QStringLiteral("datval"));
    datvalw->setText(datval.isEmpty() ? dataBreve(QDate::currentDate()) : dataBreve(datval));
    notew->setText(r.text(QStringLiteral("note")));
    // A list with rows keeps its code: the rows and the suppliers find it by it.
    auto conRighe = listinoHaRighe(db_, *codice_);
    codlisw->setReadOnly(!conRighe || *conRighe);
    return true;
}

void ord07::chiaro() { kit::chiaro(this); }

void ord07::rifiuta(const QString &testo, QLineEdit *casella) { kit::rifiuta(this, testo, casella); }

void ord07::conferma()
{
    if (datvalw->text().trimmed().isEmpty()) {
        messaggio(QStringLiteral("Inserire la data di validità !!!"), Icona::Informazione);
        return;
    }
    const auto data = leggiData(datvalw->text());
    if (!data) {
        messaggio(QStringLiteral("La data inserita non è corretta !!!"), Icona::Informazione);
        return;
    }
    if (nuovo_ && codlisw->text().size() < 2) {
        rifiuta(QStringLiteral("ATTENZIONE ! ! ! . Immettere due lettere o numeri nel codice Listino. (Es. 0A,05,AA,A1, "
                               "ecc..) !!!"),
                codlisw);
        return;
    }
    if (deslisw->text().isEmpty()) {
        rifiuta(QStringLiteral("ATTENZIONE ! ! ! . Immettere la descrizione del Listino !!!"), deslisw);
        return;
    }
    const TestataListino testata{codlisw->text(), deslisw->text(), *data, notew->text()};
    auto esito = salvaTestataListino(db_, nuovo_ ? std::nullopt : codice_, testata);
    if (!esito) {
        rifiuta(esito.error(), codlisw);
        return;
    }
    tornaAllElenco();
}

void ord07::uscita() { tornaAllElenco(); }

void ord07::tornaAllElenco()
{
    registro().mostra(QStringLiteral("ord06"));
    close();
}

ord07a::ord07a(QWidget *parent) : ord07(true, parent) {}

} // namespace vesk
