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
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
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

ord07::ord07(bool nuovo, QWidget *parent) : QWidget(parent), nuovo_(nuovo)
{
    setWindowTitle(QStringLiteral("Tabelle"));
    Label1 = kit::etichetta(this, u"Label1", nuovo ? QStringLiteral("Creazione Listino Fornitore") : QStringLiteral("Modifica Listino Fornitore"));
    // Each box takes at most its column's declared width.
    const data::TableDecl fistini = tabellaFistini();
    const auto larghezza = [&fistini](const char *colonna) { return fistini.column(QLatin1String(colonna))->width; };
    codlisw = kit::casella(this, u"codlisw", larghezza("codlis"));
    deslisw = kit::casella(this, u"deslisw", larghezza("dsclistino"));
    datvalw = kit::casella(this, u"datvalw", LarghezzaDataListino);
    notew = kit::casella(this, u"notew", larghezza("note"));
    for (QLineEdit *c : {codlisw, deslisw, datvalw, notew})
        c->installEventFilter(this);
    Command4 = kit::pulsante(this, u"Command4", QString(), QStringLiteral("Conferma categoria"));
    Command4->installEventFilter(this);
    Command6 = kit::pulsante(this, u"Command6", QString(), QStringLiteral("Uscita programma"),
                             QStyle::SP_DialogCloseButton);

    auto *campi = new QFormLayout;
    auto *riga = new QHBoxLayout;
    riga->addWidget(codlisw);
    riga->addWidget(new QLabel(QStringLiteral("Es: 01,02, A1,B1 ecc."), this));
    campi->addRow(QStringLiteral("Codice"), riga);
    campi->addRow(QStringLiteral("Descrizione"), deslisw);
    auto *data = new QHBoxLayout;
    data->addWidget(datvalw);
    data->addWidget(new QLabel(QStringLiteral("GG/MM/AA"), this));
    campi->addRow(QStringLiteral("Data Inizio Validità"), data);
    campi->addRow(QStringLiteral("N o t e"), notew);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(campi);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(Command4);
    pulsanti->addWidget(Command6);
    layout->addLayout(pulsanti);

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

bool ord07::caricaEsistente()
{
    auto *elenco = qobject_cast<ord06 *>(registro().apertaDa(QStringLiteral("ord07")));
    if (!elenco || !elenco->scelto()) {
        messaggio(MessaggioListinoNonScelto, Icona::Errore);
        return false;
    }
    auto riga = db_.first(QStringLiteral("SELECT * FROM fistini WHERE codlis = ?"), {*elenco->scelto()});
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

bool ord07::eventFilter(QObject *obj, QEvent *ev)
{
    if (ev->type() == QEvent::FocusIn || ev->type() == QEvent::MouseButtonPress) {
        chiaro();
        if (obj != Command4)
            coloraGiallo(static_cast<QWidget *>(obj));
    } else if (ev->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent *>(ev)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            const QList<QWidget *> ordine{codlisw, deslisw, datvalw, notew, Command4};
            const auto i = ordine.indexOf(static_cast<QWidget *>(obj));
            if (i >= 0 && i + 1 < ordine.size()) {
                ordine.at(i + 1)->setFocus();
                return true;
            }
        }
    }
    return QWidget::eventFilter(obj, ev);
}

ord07a::ord07a(QWidget *parent) : ord07(true, parent) {}

} // namespace vesk
