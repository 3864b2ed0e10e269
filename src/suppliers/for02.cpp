#include "suppliers/for02.h"

#include "core/kit.h"
#include "suppliers/contesto_fornitori.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vesk {

for02::for02(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Fornitori"));
    Label1 = kit::etichetta(this, u"Label1", QStringLiteral("Gestione Fornitori"));
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
    Frame1 = kit::cornice(this, u"Frame1", QStringLiteral("Selezione"));
    Option3 = kit::opzione(Frame1, u"Option3", QStringLiteral("Tutti"));
    Option1 = kit::opzione(Frame1, u"Option1", QStringLiteral("Attivi"));
    Option2 = kit::opzione(Frame1, u"Option2", QStringLiteral("Sospesi"));
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Elenco"), QStringLiteral("Elenco dei fornitori scelti"));
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));

    auto *opzioni = new QVBoxLayout(Frame1);
    for (QRadioButton *o : {Option3, Option1, Option2})
        opzioni->addWidget(o);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command1);
    pulsanti->addStretch();
    pulsanti->addWidget(Command2);
    auto *v = new QVBoxLayout(this);
    v->addWidget(Label1, 0, Qt::AlignHCenter);
    v->addWidget(Frame1);
    v->addLayout(pulsanti);

    const std::pair<QRadioButton *, QString> filtri[] = {
        {Option3, QStringLiteral(" ")}, {Option1, QStringLiteral("A")}, {Option2, QStringLiteral("S")}};
    for (const auto &[opzione, filtro] : filtri)
        connect(opzione, &QRadioButton::clicked, this,
                [filtro] { contesto<ContestoFornitori>().filtro_lista = filtro; });
    connect(Command1, &QPushButton::clicked, this, &for02::elenco);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

bool for02::carica()
{
    Option3->setChecked(true);
    contesto<ContestoFornitori>().filtro_lista = QStringLiteral(" ");
    return true;
}

void for02::elenco()
{
    close();
    registro().mostra(QStringLiteral("for03"));
}

} // namespace vesk
