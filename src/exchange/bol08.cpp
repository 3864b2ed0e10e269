#include "exchange/bol08.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "sales/invoicing/elenco_controllo_bolle.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "exchange/contesto_esportazioni.h"
#include "sales/invoicing/controllo_bolle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::sales::invoicing;

bol08::bol08(QWidget *parent) : FinestraElenco(elencoControlloBolle(&societa_), {}, parent)
{
    setWindowTitle(QStringLiteral("Controllo fatture per esportazione dati su file testo"));
    flex1 = griglia();
    Label14 = kit::etichetta(this, u"Label14", QStringLiteral("Società"));
    desutew = kit::casellaGrigia(this, u"desutew");
    desutew->setMaximumWidth(kit::twip(4000));
    auto *riga = new QHBoxLayout;
    riga->addWidget(Label14);
    riga->addWidget(desutew);
    riga->addStretch();
    corpo()->insertLayout(0, riga);
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));
    pulsanti()->addStretch();
    pulsanti()->addWidget(Command2);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    ordineTab({Command2});
}

bool bol08::carica()
{
    const Contesto &c = contesto();
    societa_ = c.codice_societa;
    desutew->setText(c.descrizione_societa.trimmed());
    return FinestraElenco::carica();
}

void bol08::rigaConfermata(const data::Row &riga)
{
    if (riga.isNull(QStringLiteral("anno")) || riga.isNull(QStringLiteral("numero")))
        return;
    Contesto &c = contesto();
    c.anno_lavoro = int(riga.integer(QStringLiteral("anno")));
    c.numero_documento = int(riga.integer(QStringLiteral("numero")));
    c.modo_documento = QStringLiteral("N");
    contesto<ContestoEsportazioni>().data_documento =
        QDate::fromString(riga.text(QStringLiteral("dataor")).left(10), Qt::ISODate);
}

} // namespace vesk
