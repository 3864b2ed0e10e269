#include "exchange/trxdat.h"

#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "exchange/file_terminale.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

trxdat::trxdat(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Utilità"));
    Label3 = kit::titolo(this, u"Label3", QStringLiteral(" Preparazione archivi per Terminalino METEOR "));
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Articoli "), QStringLiteral("Prepara il file degli articoli"));
    Label1 = kit::etichetta(this, u"Label1", MsgFilePreparato);
    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Clienti"), QStringLiteral("Prepara il file dei clienti"));
    Label2 = kit::etichetta(this, u"Label2", MsgFilePreparato);
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));

    auto *v = new QVBoxLayout(this);
    v->addWidget(Label3, 0, Qt::AlignHCenter);
    auto *g = new QGridLayout;
    g->addWidget(Command1, 0, 0);
    g->addWidget(Label1, 0, 1);
    g->addWidget(Command3, 1, 0);
    g->addWidget(Label2, 1, 1);
    // A button hidden once its file is written, and a label shown then,
    // keep their place: the other button keeps its size.
    for (QWidget *w : {static_cast<QWidget *>(Command1), static_cast<QWidget *>(Command3),
                       static_cast<QWidget *>(Label1), static_cast<QWidget *>(Label2)}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }
    v->addLayout(g);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(Command2);
    v->addLayout(pulsanti);

    connect(Command1, &QPushButton::clicked, this, &trxdat::articoli);
    connect(Command3, &QPushButton::clicked, this, &trxdat::clienti);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

bool trxdat::carica()
{
    // Nothing is written until a button is pressed: the files already
    // there stay as they are.
    Label1->hide();
    Label2->hide();
    Command1->show();
    return true;
}

void trxdat::articoli()
{
    auto db = archivioSocieta();
    auto file = db ? exchange::articoliTerminale(*db) : Result<QByteArray>(db.failure());
    Status scritto = file ? exchange::scriviFileTerminale(exchange::fileArticoliTerminale(), *file) : Status(file.failure());
    if (!scritto) {
        errore(scritto.error());
        return;
    }
    Label1->show();
    Command1->hide();
}

void trxdat::clienti()
{
    auto db = archivioSocieta();
    auto file = db ? exchange::clientiTerminale(*db) : Result<exchange::ClientiTerminale>(db.failure());
    Status scritto =
        file ? exchange::scriviFileTerminale(exchange::fileClientiTerminale(), file->contenuto) : Status(file.failure());
    if (!scritto) {
        errore(scritto.error());
        return;
    }
    Label2->show();
    Command3->hide();
    if (!file->esclusi.isEmpty()) {
        QStringList codici;
        for (qint64 c : std::as_const(file->esclusi))
            codici << QString::number(c);
        messaggio(QStringLiteral("ATTENZIONE !!! Clienti esclusi dal file: il loro codice ha più di 4 cifre e sul "
                                 "terminalino indicherebbe un altro cliente.\nCodici: ") +
                      codici.mid(0, 50).join(QStringLiteral(", ")) +
                      (codici.size() > 50 ? QStringLiteral(" e altri %1").arg(codici.size() - 50) : QString()),
                  Icona::Avviso);
    }
}

} // namespace vesk
