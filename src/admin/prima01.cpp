#include "admin/prima01.h"

#include "core/kit.h"
#include "core/messaggi.h"
#include "admin/primoavvio.h"
#include "core/tasti.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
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
    nomew = kit::casella(this, u"nomew", larghezzaNomeOperatore());
    // The password is kept as its hash: the column's width does not bound it.
    passw = kit::casellaPassword(this, u"passw");
    passw2 = kit::casellaPassword(this, u"passw2");
    societaw = kit::casella(this, u"societaw", larghezzaNomeSocieta());
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Crea archivi"));
    Command2 = kit::pulsante(this, u"Command2", QStringLiteral("Uscita"));
    // Enter on a focused button presses it, as in a dialog.
    for (QPushButton *b : {Command1, Command2})
        b->setAutoDefault(true);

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
    // Installed after the shared filter, which would only move Enter on.
    societaw->installEventFilter(this);
}

// Enter in the last box creates the archives, as "Crea archivi" does.
bool prima01::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == societaw && ev->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent *>(ev)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            Command1->click();
            return true;
        }
    }
    return QWidget::eventFilter(obj, ev);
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
