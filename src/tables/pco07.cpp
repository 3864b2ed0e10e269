#include "tables/pco07.h"

#include "core/contesto.h"
#include "core/messaggi.h"
#include "admin/pconti.h"
#include "core/percorsi.h"
#include "core/tasti.h"
#include "data/database.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;

namespace {

// Column widths of the list, given in twips (1/15 of a pixel at 96 dpi).
constexpr int twip(int t) { return t / 15; }

const QString Select = QStringLiteral("SELECT gruppo AS Gruppo, conto AS Conto, sottoco, descrizione AS Descrizione FROM pconti ");

bool eInvio(const QKeyEvent *k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

} // namespace

pco07::pco07(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Gestione Piano dei Conti"));
    resize(520, 420);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto *pagina = new QWidget(SSTab1);
    SSTab1->addTab(pagina, QStringLiteral("Sottoconti"));

    Label1 = new QLabel(QStringLiteral("Codice"), pagina);
    Label1->setObjectName(QStringLiteral("Label1"));
    codcliw = new QLineEdit(pagina);
    codcliw->setObjectName(QStringLiteral("codcliw"));
    Label2 = new QLabel(QStringLiteral("Descrizione "), pagina);
    Label2->setObjectName(QStringLiteral("Label2"));
    descliw = new QLineEdit(pagina);
    descliw->setObjectName(QStringLiteral("descliw"));
    flex1 = new QTableView(pagina);
    flex1->setObjectName(QStringLiteral("flex1"));
    modello_ = new QStandardItemModel(0, 4, this);
    modello_->setHorizontalHeaderLabels({QStringLiteral("Gruppo"), QStringLiteral("Conto"), QStringLiteral("sottoco"),
                                         QStringLiteral("Descrizione")});
    flex1->setModel(modello_);
    flex1->setSelectionBehavior(QAbstractItemView::SelectRows);
    flex1->setSelectionMode(QAbstractItemView::SingleSelection);
    flex1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto *g = new QGridLayout(pagina);
    g->addWidget(Label1, 0, 0);
    g->addWidget(codcliw, 0, 1);
    g->addWidget(Label2, 1, 0);
    g->addWidget(descliw, 1, 1);
    g->addWidget(flex1, 2, 0, 1, 2);
    auto *v = new QVBoxLayout(this);
    v->addWidget(SSTab1);

    connect(descliw, &QLineEdit::textChanged, this, &pco07::cercaDescrizione);
    connect(codcliw, &QLineEdit::textChanged, this, &pco07::cercaCodice);
    connect(flex1, &QTableView::clicked, this, [this](const QModelIndex &i) {
        if (i.isValid())
            prendiRiga(i.row());
    });
    codcliw->installEventFilter(this);
    descliw->installEventFilter(this);
    flex1->installEventFilter(this);
}

bool pco07::carica()
{
    const QString archivio = contesto().percorso_archivio.trimmed();
    if (archivio.isEmpty() || archivio.startsWith(QLatin1Char('.'))) {
        messaggio(QStringLiteral("ATTENZIONE !!!. Non è stato selezionato l'archivio dati"));
        return false;
    }
    auto db = Database::open(percorsi::risolvi(archivio));
    if (!db) {
        errore(db.error());
        return false;
    }
    OpzioniTasti tasti;
    tasti.invioAvanza = false;
    tasti.esc = [this] { close(); };
    tasti.griglia = flex1;
    installaTasti(this, tasti);
    cercaDescrizione();
    return true;
}

std::optional<pco07::Caselle> pco07::caselleDi(const QString &finestra)
{
    if (finestra == QStringLiteral("cli01") || finestra == QStringLiteral("cli05") || finestra == QStringLiteral("for01"))
        return Caselle{QStringLiteral("grdw"), QStringLiteral("codw"), QStringLiteral("sodw"), QStringLiteral("desdw")};
    if (finestra != QStringLiteral("ute07"))
        return std::nullopt;
    const auto &slot = contesto().flag_chiamante_conti;
    if (Contesto::slotAlzato(slot, 16))
        return Caselle{QStringLiteral("grbanw"), QStringLiteral("cobanw"), QStringLiteral("sobanw"), QStringLiteral("desbanw")};
    if (Contesto::slotAlzato(slot, 17))
        return Caselle{QStringLiteral("grcasw"), QStringLiteral("cocasw"), QStringLiteral("socasw"), QStringLiteral("descasw")};
    if (Contesto::slotAlzato(slot, 18))
        return Caselle{QStringLiteral("grarrw"), QStringLiteral("coarrw"), QStringLiteral("soarrw"), QStringLiteral("desarrw")};
    return std::nullopt;
}

void pco07::cercaDescrizione() { cerca(QStringLiteral("descrizione"), descliw->text(), QStringLiteral("descrizione")); }

void pco07::cercaCodice()
{
    bool ok = false;
    const double numero = codcliw->text().trimmed().toDouble(&ok);
    contesto().sottoconto_conto = ok ? numero : 0;
    cerca(QStringLiteral("sottoco"), contesto().sottoconto_conto, QStringLiteral("sottoco"));
}

// The list starts at the typed value: it moves the start of the list, it
// does not filter by prefix.
void pco07::cerca(const QString &campo, const QVariant &dal, const QString &ordine)
{
    Contesto &c = contesto();
    c.sql_select = Select;
    c.sql_where = QStringLiteral(" WHERE ") + campo + QStringLiteral(" >= ? AND stato = ? AND clifo = ? AND codutente = ?");
    c.sql_order = QStringLiteral(" ORDER BY ") + ordine;
    modello_->removeRows(0, modello_->rowCount());
    auto db = Database::open(percorsi::risolvi(c.percorso_archivio.trimmed()));
    if (!db) {
        errore(db.error());
        return;
    }
    auto righe = db->query(c.sql_select + c.sql_where + c.sql_order,
                           {dal, QStringLiteral("S"), QStringLiteral("E"), c.codice_societa});
    if (!righe) {
        errore(righe.error());
        return;
    }
    for (const Row &r : *righe) {
        QList<QStandardItem *> celle = {new QStandardItem(QString::number(r.integer(QStringLiteral("Gruppo")))),
                                        new QStandardItem(QString::number(r.integer(QStringLiteral("Conto")))),
                                        new QStandardItem(pconti::cifre(r.real(QStringLiteral("sottoco")))),
                                        new QStandardItem(r.text(QStringLiteral("Descrizione")))};
        celle[0]->setData(r.integer(QStringLiteral("Gruppo")), Qt::UserRole);
        celle[1]->setData(r.integer(QStringLiteral("Conto")), Qt::UserRole);
        celle[2]->setData(r.real(QStringLiteral("sottoco")), Qt::UserRole);
        modello_->appendRow(celle);
    }
    vedo();
}

void pco07::vedo()
{
    flex1->verticalHeader()->setFixedWidth(twip(300));
    flex1->setColumnWidth(0, twip(700));
    flex1->setColumnWidth(1, twip(700));
    flex1->setColumnWidth(2, twip(700));
    flex1->setColumnWidth(3, twip(4500));
}

bool pco07::prendiRiga(int riga)
{
    if (riga < 0 || riga >= modello_->rowCount())
        return false;
    Contesto &c = contesto();
    c.gruppo_conto = modello_->item(riga, 0)->data(Qt::UserRole).toInt();
    c.conto_conto = modello_->item(riga, 1)->data(Qt::UserRole).toInt();
    c.sottoconto_conto = modello_->item(riga, 2)->data(Qt::UserRole).toDouble();
    return true;
}

void pco07::scegli()
{
    const QModelIndex corrente = flex1->currentIndex();
    if (!corrente.isValid() || !prendiRiga(corrente.row()))
        return;
    anagr();
    close();
}

// Writes the chosen account into the window that opened the picker, and
// into no other, then clears the hand-off variables.
void pco07::anagr()
{
    Contesto &c = contesto();
    const int gruppo = c.gruppo_conto, conto = c.conto_conto;
    const double sottoconto = c.sottoconto_conto;
    c.gruppo_conto = 0;
    c.conto_conto = 0;
    c.sottoconto_conto = 0;

    QWidget *destinatario = registro().apertaDa(registro().nomeDi(this));
    if (!destinatario)
        return;
    const auto caselle = caselleDi(registro().nomeDi(destinatario));
    if (!caselle)
        return;
    auto db = Database::open(percorsi::risolvi(c.percorso_archivio.trimmed()));
    if (!db) {
        errore(db.error());
        return;
    }
    auto descrizione = pconti::descrizioneSottoconto(*db, c.codice_societa, gruppo, conto, sottoconto);
    if (!descrizione) {
        errore(descrizione.error());
        return;
    }
    if (!descrizione->has_value())
        return;
    const std::pair<QString, QString> valori[] = {{caselle->gruppo, QString::number(gruppo)},
                                                  {caselle->conto, QString::number(conto)},
                                                  {caselle->sottoconto, pconti::cifre(sottoconto)},
                                                  {caselle->descrizione, **descrizione}};
    for (const auto &[nome, testo] : valori)
        if (auto *casella = destinatario->findChild<QLineEdit *>(nome))
            casella->setText(testo);
}

bool pco07::eventFilter(QObject *obj, QEvent *ev)
{
    if (ev->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(ev);
        if (eInvio(k)) {
            if (obj == codcliw) {
                descliw->setFocus(Qt::OtherFocusReason);
                return true;
            }
            if (obj == descliw) {
                flex1->setFocus(Qt::OtherFocusReason);
                if (!flex1->currentIndex().isValid() && modello_->rowCount() > 0)
                    flex1->setCurrentIndex(modello_->index(0, 0));
                return true;
            }
            if (obj == flex1) {
                scegli();
                return true;
            }
        } else if (k->key() == Qt::Key_Escape && obj == flex1) {
            close();
            return true;
        }
    }
    return QWidget::eventFilter(obj, ev);
}

} // namespace vesk
