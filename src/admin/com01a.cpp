#include "admin/com01a.h"

#include "admin/accesso.h"
#include "admin/com01.h"
#include "admin/comandi.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "admin/operatori.h"
#include "core/tasti.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;

com01a::com01a(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Inserimento  Operatori"));
    Label1 = kit::etichetta(this, u"Label1", QStringLiteral("Operatore"));
    descaw = kit::casella(this, u"descaw", definizioneOperatori().larghezzaDescrizione);
    Label2 = kit::etichetta(this, u"Label2", QStringLiteral("PassWord"));
    passw = kit::casellaPassword(this, u"passw");
    Frame1 = creaAbilitazioni(this, abilitazioni_);
    QCheckBox **check[] = {&Check1, &Check2, &Check3, &Check4, &Check5, &Check6,
                           &Check7, &Check8, &Check9, &Check10, &Check11, &Check12};
    for (int i = 0; i < abilitazioni_.size(); ++i)
        *check[i] = abilitazioni_[i];
    Command4 =
        kit::pulsante(this, u"Command4", {}, QStringLiteral("Aggiorna dati inseriti"), QStyle::SP_DialogSaveButton);
    Command6 = kit::pulsante(this, u"Command6", {}, QStringLiteral("Uscita programma"), QStyle::SP_DialogCloseButton);

    auto *g = new QGridLayout;
    g->addWidget(Label1, 0, 0);
    g->addWidget(descaw, 0, 1);
    g->addWidget(Label2, 1, 0);
    g->addWidget(passw, 1, 1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command4);
    pulsanti->addWidget(Command6);
    auto *v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addWidget(Frame1);
    v->addLayout(pulsanti);

    connect(Command4, &QPushButton::clicked, this, &com01a::conferma);
    connect(Command6, &QPushButton::clicked, this, &com01a::uscita);
}

bool com01a::carica()
{
    auto master = apriMaster();
    if (!master) {
        errore(master.error());
        return false;
    }
    auto amministratore = amministratoreCollegato(*master);
    if (!amministratore) {
        errore(amministratore.error());
        return false;
    }
    if (!*amministratore) {
        messaggio(MsgFunzioneNonAbilitata);
        return false;
    }
    auto codice = ArchivioTabella(*master, definizioneOperatori()).prossimoCodice();
    if (!codice) {
        errore(codice.error());
        return false;
    }
    proposto_ = *codice;
    azzeraAbilitazioni(abilitazioni_);
    OpzioniTasti tasti;
    tasti.gialloSoloAlClic = true;
    tasti.invioAvanza = false;
    installaTasti(this, tasti);
    descaw->installEventFilter(this);
    return true;
}

// The record goes to the operators window, which adds it under the next
// free code; after a refusal both windows stay open.
void com01a::conferma()
{
    const QString nome = descaw->text();
    if (nome.trimmed().isEmpty()) {
        kit::rifiuta(this, MsgOperatoreMancante, descaw);
        registro().mostraDietro(QStringLiteral("com01"), this);
        return;
    }
    if (passw->text().isEmpty()) {
        kit::rifiuta(this, MsgPasswordMancante, passw);
        registro().mostraDietro(QStringLiteral("com01"), this);
        return;
    }
    RecordTabella record = {{QStringLiteral("desope"), nome},
                            {QStringLiteral("password"), hashPassword(passw->text(), iterazioniPassword)}};
    record += leggiAbilitazioni(abilitazioni_);
    auto *gestione = qobject_cast<com01 *>(registro().mostra(QStringLiteral("com01")));
    if (!gestione)
        return;
    auto codice = gestione->inserisci(record);
    if (!codice) {
        errore(codice.error());
        return;
    }
    registro().chiudi(QStringLiteral("com01a"));
}

void com01a::uscita()
{
    registro().chiudi(QStringLiteral("com01a"));
    registro().mostra(QStringLiteral("com01"));
}

bool com01a::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == descaw && ev->type() == QEvent::MouseButtonPress) {
        kit::chiaro(this);
        coloraGiallo(descaw);
    }
    return QWidget::eventFilter(obj, ev);
}

} // namespace vesk
