// The controls and the layout of the barcode window ean01.

#include "items/ean01.h"
#include "core/griglia_righe.h"

#include "core/kit.h"
#include "core/tasti.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

ean01::ean01(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Gestione Barcode"));
    costruisci();
}

void ean01::costruisci()
{
    codarw = kit::casellaGrigia(this, u"codarw");
    desarw = kit::casellaGrigia(this, u"desarw");
    eanw = kit::casella(this, u"eanw", 13);
    DBCombo1 = kit::combo(this, u"DBCombo1", true);
    DBCombo1->lineEdit()->setMaxLength(15);
    DBCombo1->setInsertPolicy(QComboBox::NoInsert);
    tagliaw = kit::casella(this, u"tagliaw", 3);
    DBCombo2 = kit::combo(this, u"DBCombo2", true);
    DBCombo2->lineEdit()->setMaxLength(45);
    DBCombo2->setInsertPolicy(QComboBox::NoInsert);
    desforw = kit::casella(this, u"desforw", 45);
    econvw = kit::casella(this, u"econvw", 15);

    DBGrid1 = new GrigliaRighe(impostazioneGriglia(), this);

    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogSaveButton, QStringLiteral("Salva"));
    Command1 = kit::pulsanteImmagine(this, u"Command1", QStyle::SP_DialogCloseButton,
                                     QStringLiteral("Uscita programma"));
    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Elimina"));
    Command4 = kit::pulsante(this, u"Command4", QStringLiteral("Stampa Ean"));
    Command5 = kit::pulsante(this, u"Command5", QStringLiteral("Crea Ean"));
    Command6 = kit::pulsante(this, u"Command6", QStringLiteral("Blocca/Sblocca"));

    auto *v = new QVBoxLayout(this);
    auto *testa = new QGridLayout;
    kit::righe(testa, {{QStringLiteral("Codice Articolo"), codarw},
                       {QStringLiteral("Descrizione Articolo"), desarw},
                       {QStringLiteral("Codice Ean"), eanw},
                       {QStringLiteral(" Modello"), DBCombo1},
                       {QStringLiteral("Taglia"), tagliaw}});
    kit::righe(testa, {{QStringLiteral("Fornitore"), DBCombo2}});
    testa->addWidget(desforw, testa->rowCount() - 1, 2);
    kit::righe(testa, {{QStringLiteral("Fat.Co."), econvw}});
    v->addLayout(testa);

    auto *pulsanti = new QHBoxLayout;
    for (QPushButton *p : {Command2, Command5, Command6, Command3, Command4})
        pulsanti->addWidget(p);
    pulsanti->addStretch();
    pulsanti->addWidget(Command1);
    v->addLayout(pulsanti);
    v->addWidget(DBGrid1, 1);

    kit::ordineTab({eanw, DBCombo1, tagliaw, DBCombo2, desforw, econvw, Command2, Command5, Command6, Command3,
                    Command4, Command1, DBGrid1});

    connect(Command2, &QPushButton::clicked, this, &ean01::salva);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    connect(Command3, &QPushButton::clicked, this, &ean01::elimina);
    connect(Command4, &QPushButton::clicked, this, &ean01::stampaEan);
    connect(Command5, &QPushButton::clicked, this, &ean01::creaEan);
    connect(Command6, &QPushButton::clicked, this, &ean01::bloccaSblocca);
    connect(DBCombo1, &QComboBox::currentTextChanged, this, &ean01::sceltoColore);
    connect(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex &i) { scegliRiga(i.row()); });
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &i) {
                if (i.isValid())
                    scegliRiga(i.row());
            });
}

} // namespace vesk
