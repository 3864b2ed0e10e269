#include "tables/ord06.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/messaggi.h"
#include "core/percorsi.h"
#include "core/tasti.h"
#include "tables/listini_fornitori.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vesk {

namespace {

QPushButton *pulsante(QWidget *padre, const char16_t *nome, const QString &testo, const QString &suggerimento)
{
    auto *p = new QPushButton(testo, padre);
    p->setObjectName(QString::fromUtf16(nome));
    p->setToolTip(suggerimento);
    return p;
}

} // namespace

ord06::ord06(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Tabelle"));
    Label1 = new QLabel(QStringLiteral("Creazione Listini Fornitori"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    DBGrid1 = new QTableWidget(0, 4, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("Codice"), QStringLiteral("Descrizione"), QStringLiteral("DataIn"), QStringLiteral("Note")});
    const int larghezze[] = {600, 2400, 1000, 4500};
    for (int i = 0; i < 4; ++i)
        DBGrid1->setColumnWidth(i, larghezze[i] / 15);
    ricw = new QLineEdit(this);
    ricw->setObjectName(QStringLiteral("ricw"));
    Command1 = pulsante(this, u"Command1", QStringLiteral("Visual./Modifica"), QStringLiteral("Visualizza/Modifica  Listino"));
    Command3 = pulsante(this, u"Command3", QStringLiteral("Nuovo"), QStringLiteral("Creazione  Listino"));
    Command4 = pulsante(this, u"Command4", QStringLiteral("Elimina"), QStringLiteral("Elimina Listino"));
    Command5 = pulsante(this, u"Command5", QStringLiteral("Stampa"), QStringLiteral("Stampa Listini"));
    Command2 = pulsante(this, u"Command2", QString(), QStringLiteral("Uscita programma"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    auto *ricerca = new QHBoxLayout;
    ricerca->addWidget(new QLabel(QStringLiteral("Ricerca Anagrafica"), this));
    ricerca->addWidget(ricw);
    layout->addLayout(ricerca);
    layout->addWidget(DBGrid1, 1);
    auto *pulsanti = new QHBoxLayout;
    for (QPushButton *p : {Command1, Command3, Command4, Command5, Command2})
        pulsanti->addWidget(p);
    layout->addLayout(pulsanti);

    Command1->setEnabled(false);
    Command4->setEnabled(false);
    connect(ricw, &QLineEdit::textChanged, this, [this] {
        coloraGiallo(ricw);
        vedo();
    });
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this](int riga) { scegli(riga); });
    connect(Command1, &QPushButton::clicked, this, &ord06::modifica);
    connect(Command3, &QPushButton::clicked, this, &ord06::nuovo);
    connect(Command4, &QPushButton::clicked, this, &ord06::elimina);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

bool ord06::carica()
{
    auto db = data::Database::open(percorsi::risolvi(contesto().percorso_archivio.trimmed()));
    if (!db) {
        messaggio(db.error(), Icona::Errore);
        return false;
    }
    db_ = *db;
    return vedo();
}

bool ord06::vedo()
{
    QString sql = QStringLiteral("SELECT codlis, dsclistino, datval, note FROM fistini");
    QVariantList parametri;
    if (!ricw->text().isEmpty()) {
        sql += QStringLiteral(" WHERE dsclistino >= ?");
        parametri << ricw->text();
    }
    auto righe = db_.query(sql + QStringLiteral(" ORDER BY dsclistino"), parametri);
    if (!righe) {
        messaggio(righe.error(), Icona::Errore);
        return false;
    }
    const QSignalBlocker blocco(DBGrid1);
    DBGrid1->setRowCount(int(righe->size()));
    for (int i = 0; i < righe->size(); ++i) {
        const data::Row &r = righe->at(i);
        DBGrid1->setItem(i, 0, new QTableWidgetItem(r.text(QStringLiteral("codlis"))));
        DBGrid1->setItem(i, 1, new QTableWidgetItem(r.text(QStringLiteral("dsclistino"))));
        DBGrid1->setItem(i, 2, new QTableWidgetItem(dataBreve(r.text(QStringLiteral("datval")))));
        DBGrid1->setItem(i, 3, new QTableWidgetItem(r.text(QStringLiteral("note"))));
    }
    DBGrid1->setCurrentCell(-1, -1);
    scelto_.reset();
    Command1->setEnabled(false);
    Command4->setEnabled(false);
    return true;
}

void ord06::scegli(int riga)
{
    if (riga < 0 || riga >= DBGrid1->rowCount() || !DBGrid1->item(riga, 0))
        return;
    scelto_ = DBGrid1->item(riga, 0)->text();
    Command1->setEnabled(true);
    Command4->setEnabled(true);
}

void ord06::modifica()
{
    if (!scelto_) {
        messaggio(MessaggioListinoNonScelto, Icona::Errore);
        return;
    }
    // The editor reads the chosen code from this window while it loads.
    registro().mostra(QStringLiteral("ord07"), this);
    close();
}

void ord06::nuovo()
{
    registro().mostra(QStringLiteral("ord07a"), this);
    close();
}

void ord06::elimina()
{
    if (!scelto_) {
        messaggio(MessaggioListinoNonScelto, Icona::Errore);
        return;
    }
    if (messaggio(QStringLiteral("Sei sicuro di voler eliminare questo Listino ..."), Icona::Nessuna, Pulsanti::SiNo)
        != Risposta::Si)
        return;
    auto fatto = tables::eliminaListino(db_, *scelto_);
    if (!fatto)
        messaggio(fatto.error(), Icona::Errore);
    vedo();
}

} // namespace vesk
