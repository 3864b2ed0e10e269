#include "cashbook/scelta_grafico.h"

#include "cashbook/prima_nota.h"
#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::cashbook;

FinestraSceltaGrafico::FinestraSceltaGrafico(QString parte, const QString &titolo, QString torta, QString barre)
    : parte_(std::move(parte)), torta_(std::move(torta)), barre_(std::move(barre))
{
    setWindowTitle(titolo);
    auto *v = new QVBoxLayout(this);
    Label1 = kit::etichetta(this, u"Label1", titolo);
    QFont grande = Label1->font();
    grande.setPointSize(14);
    grande.setBold(true);
    Label1->setFont(grande);
    Label1->setAlignment(Qt::AlignCenter);
    v->addWidget(Label1);

    campi_.crea(this, {
        Campo{VESK_CASELLA(data1w), {}, u"Dalla Data Scadenza"}.conLarghezza(10),
        Campo{VESK_CASELLA(data2w), {}, u"Alla Data Scadenza"}.conLarghezza(10),
    });
    campi_.disponi(v);

    auto *opzioni = new QHBoxLayout;
    Option1 = kit::opzione(this, u"Option1", QStringLiteral("A Torta"));
    Option2 = kit::opzione(this, u"Option2", QStringLiteral("A Barre"));
    Label4 = kit::etichetta(this, u"Label4", QStringLiteral("per Categoria"));
    opzioni->addWidget(Option1);
    opzioni->addWidget(Option2);
    opzioni->addWidget(Label4);
    opzioni->addStretch();
    v->addLayout(opzioni);

    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogApplyButton, QStringLiteral("Mostra il grafico"));
    Command6 = kit::pulsanteImmagine(this, u"Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command2);
    pulsanti->addStretch();
    pulsanti->addWidget(Command6);
    v->addLayout(pulsanti);

    campi_.ordineTab(nullptr, {Option1, Option2, Command2, Command6});
    campi_.allaFine(Command2);
    OpzioniTasti tasti;
    tasti.fuoco = verdeChiaro();
    campi_.installa(this, std::move(tasti));

    connect(Option1, &QRadioButton::clicked, this, [this] { scelta_.soloNonPagate = true; });
    connect(Option2, &QRadioButton::clicked, this, [this] { scelta_.soloNonPagate = false; });
    connect(Command2, &QPushButton::clicked, this, &FinestraSceltaGrafico::conferma);
    connect(Command6, &QPushButton::clicked, this, &QWidget::close);
}

bool FinestraSceltaGrafico::carica()
{
    if (contesto().codice_societa == 0) {
        messaggio(MsgSocietaNonSelezionata, Icona::Informazione);
        return false;
    }
    scelta_ = SceltaGrafico{};
    scelta_.parte = parte_;
    data1w->setText(dataBreve(QDate::currentDate()));
    data2w->clear();
    Option2->setChecked(true);
    scelta_.soloNonPagate = false;
    return true;
}

void FinestraSceltaGrafico::conferma()
{
    // Both dates are read before anything is kept: a good first date is
    // not taken when the second is refused.
    QDate dal;
    QDate al;
    for (auto [casella, data] : {std::pair{data1w, &dal}, std::pair{data2w, &al}}) {
        if (casella->text().trimmed().isEmpty())
            continue;
        const auto letta = leggiData(casella->text());
        if (!letta) {
            messaggio(MsgDataNonCorretta, Icona::Informazione);
            casella->setFocus();
            return;
        }
        *data = *letta;
    }
    scelta_.societa = contesto().codice_societa;
    scelta_.dal = dal;
    scelta_.al = al;
    const SceltaGrafico scelta = scelta_;
    const QString grafico = scelta.soloNonPagate ? torta_ : barre_;
    close();
    registro().mostraCon(grafico, nullptr, scelta);
}

} // namespace vesk
