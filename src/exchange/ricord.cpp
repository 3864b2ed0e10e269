#include "exchange/ricord.h"

#include "core/ini.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/processi.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace vesk {

ricord::ricord(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Ricezione Ordine da Terminalino Meteor ECO 486"));
    Label1 = kit::titolo(this, u"Label1", QStringLiteral("Attenzione !!!"));
    Label2 = kit::etichetta(this, u"Label2", QStringLiteral("1 - Collegare il terminalino Meteor ECO 486 al cavo seriale"));
    Label3 = kit::etichetta(this, u"Label3",
                            QStringLiteral("2 -Cliccare su OK per scaricare gli  ordini  inseriti sul terminalino"));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(48, 48));
    Command1 = kit::pulsanteImmagine(this, u"Command1", QStyle::SP_DialogOkButton,
                                     QStringLiteral("Scarica gli ordini dal terminalino"));
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));

    auto *v = new QVBoxLayout(this);
    auto *sopra = new QHBoxLayout;
    sopra->addWidget(Image1);
    auto *testi = new QVBoxLayout;
    testi->addWidget(Label1);
    testi->addWidget(Label2);
    testi->addWidget(Label3);
    sopra->addLayout(testi, 1);
    v->addLayout(sopra);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command1);
    pulsanti->addStretch();
    pulsanti->addWidget(Command2);
    v->addLayout(pulsanti);

    connect(Command1, &QPushButton::clicked, this, &ricord::scarica);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

bool ricord::carica() { return true; }

void ricord::scarica()
{
    const QString programma = ini::leggi(ChiaveProgrammaTerminale).toString().trimmed();
    if (programma.isEmpty()) {
        messaggio(MsgScaricoNonConfigurato, Icona::Informazione);
        return;
    }
    const QStringList argomenti = ini::leggi(ChiaveArgomentiTerminale).toStringList();
    // The program runs on by itself: it belongs to the application, not
    // to this window, and nobody waits for it.
    QProcess *p = avviaProcesso(programma, argomenti, QCoreApplication::instance());
    const auto nonParte = [programma](QProcess *processo) {
        if (processo->property("vesk_avvisato").toBool())
            return;
        processo->setProperty("vesk_avvisato", true);
        messaggio(QStringLiteral("Il programma di scarico del terminalino (%1) non si può avviare: %2")
                      .arg(programma, processo->errorString()),
                  Icona::Errore);
        processo->deleteLater();
    };
    connect(p, &QProcess::finished, p, &QObject::deleteLater);
    connect(p, &QProcess::errorOccurred, p, [p, nonParte](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            nonParte(p);
    });
    if (p->state() == QProcess::NotRunning && p->error() == QProcess::FailedToStart) {
        nonParte(p);
        return;
    }
    Command1->hide();
}

} // namespace vesk
