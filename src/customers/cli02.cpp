#include "customers/cli02.h"

#include "core/tasti.h"
#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "suppliers/contesto_fornitori.h"
#include "suppliers/definizioni_fornitori.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vesk {

cli02::cli02(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Clienti"));
    Label2 = kit::etichetta(this, u"Label2", QStringLiteral("Gestione Clienti"));
    QFont f = Label2->font();
    f.setBold(true);
    Label2->setFont(f);
    Frame1 = kit::cornice(this, u"Frame1", QStringLiteral("Selezione"));
    Option1 = kit::opzione(Frame1, u"Option1", QStringLiteral("Attivi"));
    Option2 = kit::opzione(Frame1, u"Option2", QStringLiteral("Sospesi"));
    Option4 = kit::opzione(Frame1, u"Option4", QStringLiteral("Solo OK"));
    Option3 = kit::opzione(Frame1, u"Option3", QStringLiteral("Tutti"));
    Frame2 = kit::cornice(this, u"Frame2", QStringLiteral("Agente"));
    DBCombo1 = kit::combo(Frame2, u"DBCombo1");
    DBCombo1->setMinimumContentsLength(30);
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Elenco"), QStringLiteral("Elenco dei clienti scelti"));
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));

    auto *opzioni = new QHBoxLayout(Frame1);
    for (QRadioButton *o : {Option1, Option2, Option4, Option3})
        opzioni->addWidget(o);
    (new QHBoxLayout(Frame2))->addWidget(DBCombo1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command1);
    pulsanti->addStretch();
    pulsanti->addWidget(Command2);
    auto *v = new QVBoxLayout(this);
    v->addWidget(Label2, 0, Qt::AlignHCenter);
    v->addWidget(Frame1);
    v->addWidget(Frame2);
    v->addLayout(pulsanti);

    const std::pair<QRadioButton *, QString> filtri[] = {{Option3, QStringLiteral(" ")},
                                                         {Option1, QStringLiteral("A")},
                                                         {Option2, QStringLiteral("S")},
                                                         {Option4, QStringLiteral("K")}};
    for (const auto &[opzione, filtro] : filtri)
        connect(opzione, &QRadioButton::clicked, this,
                [filtro] { contesto<ContestoFornitori>().filtro_lista = filtro; });
    connect(DBCombo1, &QComboBox::activated, this, &cli02::agenteScelto);
    connect(Command1, &QPushButton::clicked, this, &cli02::elenco);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

bool cli02::carica()
{
    contesto<ContestoFornitori>().codice_agente = 0;
    Option3->setChecked(true);
    contesto<ContestoFornitori>().filtro_lista = QStringLiteral(" ");
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return false;
    }
    // Every agent, blocked ones too, by name.
    if (Status s = kit::riempiCodici(DBCombo1, *db, suppliers::AgentiPerNome); !s) {
        errore(s.error());
        return false;
    }
    return true;
}

void cli02::agenteScelto(int indice)
{
    if (indice < 0)
        return;
    contesto<ContestoFornitori>().codice_agente = DBCombo1->itemData(indice).toInt();
    coloraVerdeChiaro(DBCombo1);
}

void cli02::elenco()
{
    close();
    // A list still open from an earlier choice loads again for this one.
    registro().chiudi(QStringLiteral("cli03"));
    registro().mostra(QStringLiteral("cli03"));
}

} // namespace vesk
