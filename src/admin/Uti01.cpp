#include "admin/Uti01.h"

#include "admin/anni_societa.h"
#include "admin/cancellazione.h"
#include "core/contesto.h"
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

Result<Database> archivioSocieta()
{
    return Database::open(percorsi::risolvi(contesto().percorso_archivio.trimmed()));
}

QLabel *etichetta(QWidget *genitore, const char *nome, const QString &testo)
{
    auto *l = new QLabel(testo, genitore);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

QCheckBox *casella(QWidget *genitore, const char *nome, const QString &testo)
{
    auto *c = new QCheckBox(testo, genitore);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

} // namespace

Uti01::Uti01(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Cancellazione Dati"));
    Label2 = etichetta(this, "Label2", QStringLiteral("Cancellazione Archivi"));
    QFont titolo = Label2->font();
    titolo.setBold(true);
    titolo.setPointSize(titolo.pointSize() + 4);
    Label2->setFont(titolo);
    Label10 = etichetta(this, "Label10", QStringLiteral("Selezionare la voce desiderata e cliccare su OK"));
    Label3 = etichetta(this, "Label3", QStringLiteral("Riferite all'anno"));
    DBCombo1 = new QComboBox(this);
    DBCombo1->setObjectName(QStringLiteral("DBCombo1"));
    ordcli = casella(this, "ordcli", QStringLiteral("Ordini clienti fatturati/bollettati"));
    Check2 = casella(this, "Check2", QStringLiteral("Ordini fornitori fatturati/bollettati"));
    Check3 = casella(this, "Check3", QStringLiteral("Scadenze Fornitori"));
    Check4 = casella(this, "Check4", QStringLiteral("Scadenze Clienti"));
    Check5 = casella(this, "Check5", QStringLiteral("Prima Nota"));
    const QString fatto = QStringLiteral("Fatto !");
    Label1 = etichetta(this, "Label1", fatto);
    Label6 = etichetta(this, "Label6", fatto);
    Label7 = etichetta(this, "Label7", fatto);
    Label8 = etichetta(this, "Label8", fatto);
    Label9 = etichetta(this, "Label9", fatto);
    nrw = new QLineEdit(this);
    nrw->setObjectName(QStringLiteral("nrw"));
    nrw->setReadOnly(true);
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    Command2 = new QPushButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    Command2->setToolTip(QStringLiteral("Uscita"));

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
    auto anni = db->query(QStringLiteral("SELECT anno FROM anni WHERE anno >= ? ORDER BY anno"), {PrimoAnno});
    if (!anni) {
        errore(anni.error());
        return false;
    }
    for (const Row &r : *anni)
        DBCombo1->addItem(r.text(QStringLiteral("anno")));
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
    auto cancellati = cancellaOrdiniChiusi(*db, c.codice_societa, c.anno_documento);
    if (!cancellati) {
        errore(QStringLiteral("Attenzione !!! Nessun ordine è stato cancellato: %1").arg(cancellati.error()));
        return;
    }
    nrw->setText(QString::number(*cancellati));
    close();
}

} // namespace vesk
