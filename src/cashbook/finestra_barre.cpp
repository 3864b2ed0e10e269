#include "cashbook/finestra_barre.h"

#include "cashbook/disegno_grafici.h"
#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/stampanti.h"
#include "core/superficie.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::cashbook;

FinestraBarre::FinestraBarre(QString parte, const QString &titolo, const QString &intestazione, QString ultimaRiga,
                             QString selezione)
    : FinestraGrafico(std::move(parte), false, titolo), intestazione_(intestazione),
      ultimaRiga_(std::move(ultimaRiga)), selezione_(std::move(selezione))
{
    auto *v = static_cast<QVBoxLayout *>(layout());
    Label2 = kit::etichetta(this, u"Label2", intestazione);
    QFont grande = Label2->font();
    grande.setPointSize(14);
    grande.setBold(true);
    Label2->setFont(grande);
    Label2->setAlignment(Qt::AlignCenter);
    v->insertWidget(0, Label2);

    auto *sotto = new QHBoxLayout;
    Label1 = kit::etichetta(this, u"Label1", QStringLiteral("Totale Valore del periodo"));
    totw = kit::casella(this, u"totw");
    totw->setReadOnly(true);
    totw->setFocusPolicy(Qt::NoFocus);
    totw->setAlignment(Qt::AlignRight);
    Label3 = kit::etichetta(this, u"Label3", QStringLiteral("Valori espressi in %"));
    Command1 = kit::pulsanteImmagine(this, u"Command1", QStyle::SP_DialogSaveButton, QStringLiteral("Stampa il grafico"));
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
    sotto->addWidget(Label1);
    sotto->addWidget(totw);
    sotto->addWidget(Label3);
    sotto->addStretch();
    sotto->addWidget(Command1);
    sotto->addWidget(Command2);
    v->addLayout(sotto);
    connect(Command1, &QPushButton::clicked, this, &FinestraBarre::stampa);
    connect(Command2, &QPushButton::clicked, this, &FinestraBarre::esci);
}

void FinestraBarre::mostraCaricamento()
{
    totw->setText(somme().categorie.isEmpty() ? QString() : formatta(somme().totale, QStringLiteral("###,###,##0.00")));
}

void FinestraBarre::disegna(Stampa &s) const { disegnaBarre(s, somme(), ultimaRiga_); }

void FinestraBarre::stampa()
{
    if (somme().vuote()) {
        messaggio(MsgNessunaScadenza, Icona::Informazione);
        return;
    }
    auto s = apriStampante(QString(), LavoroStampa{intestazione_});
    if (!s) {
        errore(s.error());
        return;
    }
    DatiStampaBarre d;
    d.intestazione = intestazione_;
    d.dal = scelta().dal;
    d.al = scelta().al;
    d.totale = totw->text();
    d.societa = contesto().descrizione_societa.value();
    if (Status fatto = stampaBarre(**s, somme(), d); !fatto) {
        errore(fatto.error());
        return;
    }
    esci();
}

void FinestraBarre::esci()
{
    const QString selezione = selezione_;
    QWidget *apertaDa = registro().apertaDa(registro().nomeDi(this));
    close();
    // The selection closed itself when it opened the chart: it opens again,
    // fresh; one still open comes to the front.
    if (registro().aperta(selezione))
        registro().mostra(selezione);
    else
        registro().mostra(selezione, apertaDa);
}

} // namespace vesk
