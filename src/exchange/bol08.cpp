#include "exchange/bol08.h"

#include "core/contesto.h"
#include "core/formato.h"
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

namespace {

DefinizioneElenco elencoExport(const int *societa)
{
    DefinizioneElenco d;
    d.tabella = TabellaControlloBolle;
    d.filtro = [societa] { return condizioneControlloBolle(*societa); };
    d.colonne = {{QStringLiteral("anno"), QStringLiteral("Anno"), 600, Formato::Intero},
                 {QStringLiteral("numero"), QStringLiteral("Numero"), 700, Formato::Intero},
                 {QStringLiteral("dataor"), QStringLiteral("Data"), 1200, Formato::Data},
                 {QStringLiteral("cliente"), QStringLiteral("Cliente"), 700, Formato::Intero},
                 {QStringLiteral("dsccliente"), QStringLiteral("Descrizione"), 3000},
                 {QStringLiteral("codsede"), QStringLiteral("Cod. Sede"), 800, Formato::Intero},
                 {QStringLiteral("dscsede"), QStringLiteral("Sede"), 3200},
                 {QStringLiteral("stato"), QStringLiteral("Stato")}};
    d.ordine = QStringLiteral("anno");
    d.poi = {QStringLiteral("numero")};
    d.griglia = QStringLiteral("flex1");
    d.margine = 200;
    return d;
}

} // namespace

bol08::bol08(QWidget *parent) : FinestraElenco(elencoExport(&societa_), {}, parent)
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
