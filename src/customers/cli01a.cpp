#include "customers/cli01a.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/modifiche.h"
#include "core/messaggi.h"
#include "core/schema_programma.h"
#include "core/tasti.h"
#include "customers/contesto_clienti.h"
#include "customers/scheda_cliente.h"
#include "tables/contesto_tabelle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;
using namespace vesk::customers;

namespace {

const QString CodiceNonValido = QStringLiteral("Il codice cliente deve essere un numero intero maggiore di zero !!!");

QString codicePreso(qint64 proposto, qint64 dato)
{
    return QStringLiteral("Il codice %1 è stato appena usato da un'altra postazione: il cliente è stato "
                          "registrato con il codice %2 !!!")
        .arg(proposto)
        .arg(dato);
}

void sfondoRosa(QWidget *w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(255, 192, 192));
    p.setColor(QPalette::Button, QColor(255, 192, 192));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

cli01a::cli01a(QWidget *parent) : SchedaBreve(parent)
{
    setWindowTitle(QStringLiteral("Inserimento  Clienti"));
    using Finestra = cli01a;
    // Room for every 32-bit code: the codes go on past 999999.
    QList<Campo> campi = {
        Campo{VESK_CASELLA(codicew), {}, u"Codice"}.conLarghezza(10),
        Campo::riquadro([this](QWidget *g) {
            return Check3 = kit::spunta(g, u"Check3", QStringLiteral("Dischetto"));
        }).accantoAlPrecedente(),
    };
    campi += campiComuni(QStringLiteral("Promoter/Agente"));
    campi_.crea(this, campi, schemaProgramma().table(QStringLiteral("clienti")));
    costruisci();
    collega();
}

void cli01a::costruisci()
{
    sfondoRosa(this);
    auto *v = new QVBoxLayout(this);
    disponi(v);
    Command4 = kit::pulsanteImmagine(this, u"Command4", QStyle::SP_DialogSaveButton,
                                     QStringLiteral("Registra dati inseriti"));
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_FileDialogNewFolder,
                                     QStringLiteral("Inserimento nuovo pagamento"));
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Sedi "));
    Command6 = kit::pulsanteImmagine(this, u"Command6", QStyle::SP_DialogCloseButton,
                                     QStringLiteral("Uscita Programma"));
    auto *pulsanti = new QHBoxLayout;
    for (QPushButton *b : {Command4, Command2, Command1, Command6}) {
        sfondoRosa(b);
        pulsanti->addWidget(b);
    }
    v->addLayout(pulsanti);
}

void cli01a::collega()
{
    collegaComuni();
    connect(Command4, &QPushButton::clicked, this, &cli01a::salva);
    connect(Command1, &QPushButton::clicked, this, &cli01a::sedi);
    connect(Command6, &QPushButton::clicked, this, &cli01a::esci);
}

bool cli01a::carica()
{
    if (!apriArchivio())
        return false;
    disk_.clear();
    unica_.clear();
    // The code proposed now is not reserved: the save checks it again.
    auto prossimo = prossimoCodiceCliente(db_);
    if (!prossimo) {
        errore(prossimo.error());
        return false;
    }
    contesto().codice_cliente = int(*prossimo);
    const int pagamento = contesto<ContestoTabelle>().codice_pagamento;
    azzera();
    campi_.mostraCodice(DBCombo2, pagamento);
    Option1->setChecked(true);
    chiaro();
    guardia_->segna();
    return true;
}

// The starting values: the proposed code, today's date, no agent, price
// list or billing customer.
void cli01a::azzera()
{
    campi_.azzera();
    codicew->setText(QString::number(contesto().codice_cliente));
    sconw->setText(QStringLiteral("0"));
    dtattiw->setText(dataBreve(QDate::currentDate()));
    desfat_.clear();
    pubblica();
}

// The checks in their order, then the new row under the code in the box,
// or under the next free code when that one was taken meanwhile.
bool cli01a::creo()
{
    if (!nomeEPagamento())
        return false;
    bool numero = false;
    const qint64 proposto = codicew->text().trimmed().toLongLong(&numero);
    if (!numero || proposto <= 0) {
        kit::rifiuta(this, CodiceNonValido, codicew);
        return false;
    }
    const Lettura l = campi_.leggi();
    if (!l.ok()) {
        kit::rifiuta(this, l.errore, l.casella);
        return false;
    }
    Values valori = l.valori;
    completaScelte(valori);
    valori += Values{{QStringLiteral("stato"), QStringLiteral("A")},
                     {QStringLiteral("disk"), disk_.isEmpty() ? QStringLiteral(" ") : disk_}};
    if (!datiAnagraficiAccettati(valori, std::nullopt))
        return false;
    auto codice = aggiungiCliente(db_, proposto, valori);
    if (!codice) {
        errore(codice.error());
        return false;
    }
    codicew->setText(QString::number(*codice));
    contesto().codice_cliente = int(*codice);
    guardia_->segna();
    if (*codice != proposto)
        messaggio(codicePreso(proposto, *codice), Icona::Informazione);
    return true;
}

// A stored customer leads back to the window that opened this one.
void cli01a::salva()
{
    const QPointer<QWidget> apertaDa = registro().apertaDa(nome);
    if (!creo())
        return;
    close();
    riporta(apertaDa);
}

void cli01a::esci()
{
    const QPointer<QWidget> apertaDa = registro().apertaDa(nome);
    if (close())
        riporta(apertaDa);
}

// Stores the customer, then goes on to its new delivery sites.
void cli01a::sedi()
{
    const QPointer<QWidget> apertaDa = registro().apertaDa(nome);
    if (!creo())
        return;
    contesto<ContestoClienti>().descrizione_cliente = desclw->text();
    close();
    registro().mostra(QStringLiteral("sed01a"), apertaDa);
}

} // namespace vesk
