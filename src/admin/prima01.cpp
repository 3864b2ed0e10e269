#include "admin/prima01.h"

#include "core/kit.h"
#include "core/messaggi.h"
#include "admin/primoavvio.h"
#include "core/tasti.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

prima01::prima01(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Primo avvio - VESK - Gestionale"));
    auto *testo = new QLabel(QStringLiteral("Benvenuto. Per iniziare inserire il primo operatore, "
                                            "che avrà tutte le autorizzazioni, e la prima società."),
                             this);
    testo->setWordWrap(true);
    nomew = kit::casella(this, u"nomew", 30);
    passw = kit::casellaPassword(this, u"passw");
    passw2 = kit::casellaPassword(this, u"passw2");
    societaw = kit::casella(this, u"societaw", 30);
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Crea archivi"));
    Command2 = kit::pulsante(this, u"Command2", QStringLiteral("Uscita"));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Nome operatore"), nomew);
    form->addRow(QStringLiteral("Password"), passw);
    form->addRow(QStringLiteral("Ripeti password"), passw2);
    form->addRow(QStringLiteral("Nome società"), societaw);
    auto *bottoni = new QHBoxLayout;
    bottoni->addStretch();
    bottoni->addWidget(Command1);
    bottoni->addWidget(Command2);
    auto *v = new QVBoxLayout(this);
    v->addWidget(testo);
    v->addLayout(form);
    v->addLayout(bottoni);

    connect(Command1, &QPushButton::clicked, this, &prima01::crea);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    installaTasti(this);
}

void prima01::crea()
{
    Status ok = controllaPrimoAvvio(nomew->text(), passw->text(), passw2->text(), societaw->text());
    if (!ok) {
        messaggio(ok.error(), Icona::Avviso);
        return;
    }
    Status creati = creaArchiviIniziali({nomew->text(), passw->text(), societaw->text(), iterazioniPassword});
    if (!creati) {
        messaggio(creati.error(), Icona::Errore);
        return;
    }
    messaggio(QStringLiteral("Archivi creati. Accedere con il nome e la password appena inseriti."));
    // The login window first, so the program does not end with this one.
    registro().mostra(QStringLiteral("com02"));
    close();
}

} // namespace vesk
