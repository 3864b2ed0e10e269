#include "sales/orders/Uti01.h"

#include "admin/anni_societa.h"
#include "sales/orders/cancellazione.h"
#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/percorsi.h"
#include "data/database.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace vesk {

using namespace vesk::data;

namespace {

// Years before this one are not offered.
constexpr int PrimoAnno = 2000;

} // namespace

Uti01::Uti01(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Cancellazione Dati"));
    Label2 = kit::titolo(this, u"Label2", QStringLiteral("Cancellazione Archivi"));
    Label10 = kit::etichetta(this, u"Label10", QStringLiteral("Selezionare la voce desiderata e cliccare su OK"));
    Label3 = kit::etichetta(this, u"Label3", QStringLiteral("Riferite all'anno"));
    DBCombo1 = kit::combo(this, u"DBCombo1");
    ordcli = kit::spunta(this, u"ordcli", QStringLiteral("Ordini clienti fatturati/bollettati"));
    Check2 = kit::spunta(this, u"Check2", QStringLiteral("Ordini fornitori fatturati/bollettati"));
    Check3 = kit::spunta(this, u"Check3", QStringLiteral("Scadenze Fornitori"));
    Check4 = kit::spunta(this, u"Check4", QStringLiteral("Scadenze Clienti"));
    Check5 = kit::spunta(this, u"Check5", QStringLiteral("Prima Nota"));
    const QString fatto = QStringLiteral("Fatto !");
    Label1 = kit::etichetta(this, u"Label1", fatto);
    Label6 = kit::etichetta(this, u"Label6", fatto);
    Label7 = kit::etichetta(this, u"Label7", fatto);
    Label8 = kit::etichetta(this, u"Label8", fatto);
    Label9 = kit::etichetta(this, u"Label9", fatto);
    nrw = kit::casella(this, u"nrw");
    nrw->setReadOnly(true);
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("OK"));
    Command1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    Command2 = kit::pulsante(this, u"Command2", {}, QStringLiteral("Uscita"), QStyle::SP_DialogCloseButton);

    auto *g = new QGridLayout(this);
    g->addWidget(Label2, 0, 0, 1, 3);
    g->addWidget(Label10, 1, 0, 1, 3);
    g->addWidget(Label3, 2, 0);
    g->addWidget(DBCombo1, 2, 1);
    const std::pair<QCheckBox *, QLabel *> righe[] = {
        {ordcli, Label6}, {Check2, Label1}, {Check3, Label7}, {Check4, Label8}, {Check5, Label9}};
    int riga = 3;
    for (const auto &[c, l] : righe) {
        g->addWidget(c, riga, 0, 1, 2);
        g->addWidget(l, riga, 2);
        ++riga;
    }
    g->addWidget(nrw, riga, 0);
    g->addWidget(Command1, riga, 1);
    g->addWidget(Command2, riga, 2);

    connect(DBCombo1, &QComboBox::activated, this, &Uti01::sceltaAnno);
    connect(Command1, &QPushButton::clicked, this, &Uti01::ok);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

bool Uti01::carica()
{
    for (QLabel *l : {Label1, Label6, Label7, Label8, Label9})
        l->hide();
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return false;
    }
    auto pronta = preparaAnniSocieta(*db);
    if (!pronta) {
        errore(pronta.error());
        return false;
    }
    auto anni = anniElencati(*db, PrimoAnno);
    if (!anni) {
        errore(anni.error());
        return false;
    }
    for (const int anno : *anni)
        DBCombo1->addItem(QString::number(anno));
    DBCombo1->setCurrentIndex(-1);
    return true;
}

void Uti01::sceltaAnno(int indice)
{
    // The first four characters of the choice, as a number; none gives 0.
    const int anno = DBCombo1->itemText(indice).left(4).toInt();
    Contesto &c = contesto();
    c.anno_documento = anno;
    c.anno_cancella_scadenze = anno;
    annoScelto_ = anno != 0;
}

void Uti01::ok()
{
    if (ordcli->isChecked())
        cancella_ordini();
}

void Uti01::cancella_ordini()
{
    // The year must come from this window, not from what another window
    // left in the shared variable.
    if (!annoScelto_) {
        errore(QStringLiteral("Attenzione !!! L'anno non è stato selezionato."));
        return;
    }
    if (messaggio(QStringLiteral("Attenzione  !!  Sei sicuro di voler Cancellare gli ordini ?"), Icona::Errore,
                  Pulsanti::SiNo, QStringLiteral("Cancellazione Ordine"), this) != Risposta::Si)
        return;
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return;
    }
    const Contesto &c = contesto();
    auto cancellati = sales::orders::cancellaOrdiniChiusi(*db, c.codice_societa, c.anno_documento);
    if (!cancellati) {
        errore(QStringLiteral("Attenzione !!! Nessun ordine è stato cancellato: %1").arg(cancellati.error()));
        return;
    }
    nrw->setText(QString::number(*cancellati));
    close();
}

} // namespace vesk
