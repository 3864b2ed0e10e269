#include "tables/ali02.h"

#include "core/contesto.h"
#include "core/messaggi.h"
#include "core/percorsi.h"
#include "core/tasti.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vesk {

ali02::ali02(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Aliquote Iva"));
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto *scheda = new QWidget(SSTab1);
    SSTab1->addTab(scheda, QStringLiteral("Aliquote Iva"));
    codcw = new QLineEdit(scheda);
    codcw->setObjectName(QStringLiteral("codcw"));
    codcw->setMaxLength(2);
    ricw = new QLineEdit(scheda);
    ricw->setObjectName(QStringLiteral("ricw"));
    flex2 = new QTableWidget(0, 3, scheda);
    flex2->setObjectName(QStringLiteral("flex2"));
    flex2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flex2->setSelectionBehavior(QAbstractItemView::SelectRows);
    flex2->setHorizontalHeaderLabels({QStringLiteral("Codice"), QStringLiteral("Descrizione"), QStringLiteral("Perc")});
    flex2->verticalHeader()->setFixedWidth(150 / 15);
    flex2->setColumnWidth(0, 600 / 15);
    flex2->setColumnWidth(1, 2300 / 15);
    flex2->setColumnWidth(2, 500 / 15);

    auto *griglia = new QGridLayout(scheda);
    griglia->addWidget(new QLabel(QStringLiteral("Codice "), scheda), 0, 0);
    griglia->addWidget(codcw, 0, 1);
    griglia->addWidget(new QLabel(QStringLiteral("Descrizione "), scheda), 1, 0);
    griglia->addWidget(ricw, 1, 1);
    griglia->addWidget(flex2, 2, 0, 1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);

    for (QWidget *w : {static_cast<QWidget *>(codcw), static_cast<QWidget *>(ricw), static_cast<QWidget *>(flex2)})
        w->installEventFilter(this);
    connect(ricw, &QLineEdit::textChanged, this, [this] {
        chiaro();
        coloraGiallo(ricw);
        cerca();
    });
}

bool ali02::carica()
{
    auto db = data::Database::open(percorsi::risolvi(contesto().percorso_archivio.trimmed()));
    if (!db) {
        messaggio(db.error(), Icona::Errore);
        return false;
    }
    db_ = *db;
    chiamante_ = registro().apertaDa(QStringLiteral("ali02"));
    cerca();
    return true;
}

void ali02::cerca()
{
    const QString testo = ricw->text();
    QString sql = QStringLiteral("SELECT codali AS Codice, dscaliquo AS Descrizione, perce AS Perc FROM aliquote");
    QVariantList parametri;
    if (!testo.isEmpty()) {
        sql += QStringLiteral(" WHERE dscaliquo >= ?");
        parametri << testo;
    }
    sql += QStringLiteral(" ORDER BY dscaliquo");
    auto righe = db_.query(sql, parametri);
    if (!righe) {
        messaggio(righe.error(), Icona::Errore);
        return;
    }
    flex2->setRowCount(int(righe->size()));
    for (int i = 0; i < righe->size(); ++i) {
        const data::Row &r = righe->at(i);
        flex2->setItem(i, 0, new QTableWidgetItem(r.text(QStringLiteral("Codice"))));
        flex2->setItem(i, 1, new QTableWidgetItem(r.text(QStringLiteral("Descrizione"))));
        const QVariant perc = r.value(QStringLiteral("Perc"));
        flex2->setItem(i, 2, new QTableWidgetItem(perc.isNull() ? QString() : QString::number(perc.toDouble())));
    }
    if (flex2->rowCount() > 0)
        flex2->setCurrentCell(0, 0);
}

void ali02::anagr()
{
    const int riga = flex2->currentRow();
    if (riga >= 0 && flex2->item(riga, 0)) {
        const QString codice = flex2->item(riga, 0)->text();
        contesto().codice_iva = codice;
        auto trovata = db_.first(QStringLiteral("SELECT codali FROM aliquote WHERE codali = ?"), {codice});
        // Only the window that opened the picker receives the code.
        if (trovata && *trovata && chiamante_) {
            if (auto *ivaw = chiamante_->findChild<QLineEdit *>(QStringLiteral("ivaw")))
                ivaw->setText((*trovata)->text(QStringLiteral("codali")));
        }
    }
    close();
}

void ali02::chiaro()
{
    for (QWidget *w : {static_cast<QWidget *>(codcw), static_cast<QWidget *>(ricw), static_cast<QWidget *>(flex2)})
        coloreNormale(w);
}

bool ali02::eventFilter(QObject *obj, QEvent *ev)
{
    if (ev->type() == QEvent::FocusIn) {
        chiaro();
        if (obj != flex2)
            coloraGiallo(static_cast<QWidget *>(obj));
    } else if (ev->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent *>(ev)->key();
        const bool invio = tasto == Qt::Key_Return || tasto == Qt::Key_Enter;
        if (obj == flex2 && invio) {
            anagr();
            return true;
        }
        if (obj != flex2) {
            if (tasto == Qt::Key_Escape) {
                close();
                return true;
            }
            if (tasto == Qt::Key_Down || (invio && obj == ricw)) {
                flex2->setFocus();
                return true;
            }
            if (invio && obj == codcw) {
                ricw->setFocus();
                return true;
            }
        }
    }
    return QWidget::eventFilter(obj, ev);
}

} // namespace vesk
