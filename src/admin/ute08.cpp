#include "admin/ute08.h"

#include "admin/accesso.h"
#include "core/contesto.h"
#include "core/messaggi.h"
#include "core/percorsi.h"
#include "admin/schedasocieta.h"
#include "core/tasti.h"
#include "data/database.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;

namespace {

const QString MsgSelezionare = QStringLiteral("ATTENZIONE !!!. Selezionare prima una Società ...");
const QString MsgElimina = QStringLiteral("Sei sicuro di voler cancellare questo Utente ...");
const QString Tutti = QStringLiteral("           T U T T I ");

constexpr int twip(int t) { return t / 15; }

// The whole number a typed code starts with, as the old Val() read it
// ("12abc" is 12; no digits is 0).
int valoreIntero(const QString &testo)
{
    const QString t = testo.trimmed();
    qsizetype fine = 0;
    if (fine < t.size() && (t.at(0) == QLatin1Char('-') || t.at(0) == QLatin1Char('+')))
        ++fine;
    while (fine < t.size() && t.at(fine).isDigit())
        ++fine;
    return t.left(fine).toInt();
}

Result<Database> archivio()
{
    const QString percorso = contesto().percorso_archivio.trimmed();
    if (percorso.isEmpty() || percorso.startsWith(QLatin1Char('.')))
        return fail(QStringLiteral("ATTENZIONE !!!. Non è stato selezionato l'archivio dati"));
    return Database::open(percorsi::risolvi(percorso));
}

QLineEdit *casella(QWidget *genitore, const char *nome)
{
    auto *c = new QLineEdit(genitore);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

QLabel *etichetta(QWidget *genitore, const char *nome, const QString &testo)
{
    auto *l = new QLabel(testo, genitore);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

QPushButton *pulsante(QWidget *genitore, const char *nome, const QString &testo)
{
    auto *b = new QPushButton(testo, genitore);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

} // namespace

ute08::ute08(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Gestione Società"));
    resize(900, 520);
    Label1 = etichetta(this, "Label1", QStringLiteral("Ricerca alfabetica"));
    ricw = casella(this, "ricw");
    Label2 = etichetta(this, "Label2", QStringLiteral("Ricerca per Partita Iva"));
    pivaw = casella(this, "pivaw");
    Label3 = etichetta(this, "Label3", QStringLiteral("Ricerca per indirizzo"));
    indw = casella(this, "indw");
    Label4 = etichetta(this, "Label4", QStringLiteral("Per Codice"));
    codw = casella(this, "codw");
    deslisw = casella(this, "deslisw");
    deslisw->setReadOnly(true);
    deslisw->setFocusPolicy(Qt::NoFocus);

    flex1 = new QTableView(this);
    flex1->setObjectName(QStringLiteral("flex1"));
    modello_ = new QStandardItemModel(0, 6, this);
    modello_->setHorizontalHeaderLabels({QStringLiteral("Codice"), QStringLiteral("Descrizione"), QStringLiteral("Indirizzo"),
                                         QStringLiteral("P_Iva"), QStringLiteral("Anno_Maga"), QStringLiteral("Anno_Cont")});
    flex1->setModel(modello_);
    flex1->setSelectionBehavior(QAbstractItemView::SelectRows);
    flex1->setSelectionMode(QAbstractItemView::SingleSelection);
    flex1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    command2 = pulsante(this, "command2", QStringLiteral("Nuovo"));
    Command4 = pulsante(this, "Command4", QStringLiteral("Visualizza/Modifica"));
    Command6 = pulsante(this, "Command6", QStringLiteral("Elimina"));
    Cmdesc = pulsante(this, "Cmdesc", QString());
    Cmdesc->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    Cmdesc->setToolTip(QStringLiteral("Uscita"));

    auto *ricerche = new QGridLayout;
    ricerche->addWidget(Label1, 0, 0);
    ricerche->addWidget(ricw, 1, 0);
    ricerche->addWidget(Label2, 0, 1);
    ricerche->addWidget(pivaw, 1, 1);
    ricerche->addWidget(Label3, 0, 2);
    ricerche->addWidget(indw, 1, 2);
    ricerche->addWidget(Label4, 0, 3);
    ricerche->addWidget(codw, 1, 3);
    ricerche->addWidget(deslisw, 1, 4);
    auto *pulsanti = new QHBoxLayout;
    for (QPushButton *b : {command2, Command4, Command6})
        pulsanti->addWidget(b);
    pulsanti->addStretch();
    pulsanti->addWidget(Cmdesc);
    auto *v = new QVBoxLayout(this);
    v->addLayout(ricerche);
    v->addWidget(flex1);
    v->addLayout(pulsanti);

    connect(ricw, &QLineEdit::textChanged, this, [this](const QString &t) {
        contesto().codice_societa = 0;
        scelta_ = 0;
        cerca(QStringLiteral("dscutente"), t);
    });
    connect(pivaw, &QLineEdit::textChanged, this, [this](const QString &t) {
        contesto().codice_cliente = 0;
        cerca(QStringLiteral("piva"), t);
    });
    connect(indw, &QLineEdit::textChanged, this, [this](const QString &t) {
        contesto().codice_cliente = 0;
        cerca(QStringLiteral("indirizzo"), t);
    });
    connect(codw, &QLineEdit::textChanged, this, [this](const QString &t) {
        contesto().codice_cliente = 0;
        cerca(QStringLiteral("codutente"), valoreIntero(t));
    });
    connect(flex1, &QTableView::clicked, this, [this](const QModelIndex &i) { scegliRiga(i.row()); });
    connect(flex1, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        scegliRiga(i.row());
        apriScheda();
    });
    connect(command2, &QPushButton::clicked, this, &ute08::nuovo);
    connect(Command4, &QPushButton::clicked, this, &ute08::visualizza);
    connect(Command6, &QPushButton::clicked, this, &ute08::elimina);
    connect(Cmdesc, &QPushButton::clicked, this, &QWidget::close);
    for (QObject *o : std::initializer_list<QObject *>{ricw, pivaw, indw, codw, flex1, Command4})
        o->installEventFilter(this);
}

bool ute08::carica()
{
    auto db = archivio();
    if (!db) {
        errore(db.error());
        return false;
    }
    Contesto &c = contesto();
    Contesto::alzaSlot(c.flag_chiamante, 0);
    c.tabella_lavoro = QStringLiteral("utenti");
    select_ = QStringLiteral("SELECT codutente AS Codice, dscutente AS Descrizione, indirizzo AS Indirizzo, "
                             "piva AS P_Iva, annoc AS Anno_Maga, annok AS Anno_Cont FROM ") +
              c.tabella_lavoro.trimmed();
    where_.clear();
    order_ = QStringLiteral(" ORDER BY dscutente");
    parametri_.clear();
    deslisw->setText(Tutti);
    OpzioniTasti tasti;
    tasti.invioAvanza = false;
    tasti.griglia = flex1;
    installaTasti(this, tasti);
    rileggi();
    return true;
}

// A search moves the start of the list to the typed value in that
// field's order; the typed text is a bound value, so any character in it
// is searched as typed.
void ute08::cerca(const QString &campo, const QVariant &dal)
{
    where_ = QStringLiteral(" WHERE ") + campo + QStringLiteral(" >= ?");
    order_ = QStringLiteral(" ORDER BY ") + campo;
    parametri_ = {dal};
    rileggi();
}

void ute08::rileggi()
{
    modello_->removeRows(0, modello_->rowCount());
    auto db = archivio();
    if (!db) {
        errore(db.error());
        return;
    }
    // The shared query buffers say what this list shows; the list keeps
    // its own copy, since other lists rebuild the buffers meanwhile.
    Contesto &c = contesto();
    c.sql_select = select_;
    c.sql_where = where_;
    c.sql_order = order_;
    auto righe = db->query(select_ + where_ + order_, parametri_);
    if (!righe) {
        errore(righe.error());
        return;
    }
    for (const Row &r : *righe) {
        QList<QStandardItem *> celle;
        for (const QString &colonna : {QStringLiteral("Codice"), QStringLiteral("Descrizione"), QStringLiteral("Indirizzo"),
                                       QStringLiteral("P_Iva"), QStringLiteral("Anno_Maga"), QStringLiteral("Anno_Cont")})
            celle << new QStandardItem(r.text(colonna));
        celle[0]->setData(r.integer(QStringLiteral("Codice")), Qt::UserRole);
        modello_->appendRow(celle);
    }
    vedo();
}

void ute08::vedo()
{
    flex1->verticalHeader()->setFixedWidth(twip(300));
    const int larghezze[] = {600, 3300, 3300, 1400, 1400, 1400};
    for (int i = 0; i < 6; ++i)
        flex1->setColumnWidth(i, twip(larghezze[i]));
}

void ute08::scegliRiga(int riga)
{
    if (riga < 0 || riga >= modello_->rowCount())
        return;
    Contesto &c = contesto();
    scelta_ = modello_->item(riga, 0)->data(Qt::UserRole).toInt();
    c.codice_societa = scelta_;
    c.descrizione_societa = modello_->item(riga, 1)->text();
}

void ute08::apriScheda()
{
    if (contesto().codice_societa == 0) {
        messaggio(MsgSelezionare, Icona::Errore);
        return;
    }
    // A card left open shows another company: it loads again.
    registro().chiudi(QStringLiteral("ute07"));
    registro().mostra(QStringLiteral("ute07"), this);
}

void ute08::visualizza()
{
    if (contesto().codice_societa == 0) {
        messaggio(MsgSelezionare, Icona::Errore);
        return;
    }
    QWidget *apertura = registro().apertaDa(QStringLiteral("ute08"));
    close();
    registro().chiudi(QStringLiteral("ute07"));
    registro().mostra(QStringLiteral("ute07"), apertura);
}

void ute08::nuovo()
{
    auto db = archivio();
    auto master = db ? apriMaster() : Result<Database>(fail(db.error()));
    if (!master) {
        errore(master.error());
        return;
    }
    auto codice = nuovoCodiceSocieta(*db, *master);
    if (!codice) {
        errore(codice.error());
        return;
    }
    contesto().codice_societa = *codice;
    registro().chiudi(QStringLiteral("ute07"));
    registro().mostra(QStringLiteral("ute07"), this);
}

// Deletes the company chosen in the grid, and no other.
void ute08::elimina()
{
    if (scelta_ == 0) {
        messaggio(MsgSelezionare, Icona::Errore);
        return;
    }
    if (messaggio(MsgElimina, Icona::Nessuna, Pulsanti::SiNo) != Risposta::Si)
        return;
    auto db = archivio();
    auto master = db ? apriMaster() : Result<Database>(fail(db.error()));
    if (!master) {
        errore(master.error());
        return;
    }
    auto fatto = eliminaSocieta(*db, *master, scelta_, contesto().percorso_archivio.trimmed());
    if (!fatto) {
        errore(fatto.error());
        return;
    }
    scelta_ = 0;
    rileggi();
}

bool ute08::eventFilter(QObject *obj, QEvent *ev)
{
    if (ev->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent *>(ev)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            const std::pair<QObject *, QWidget *> catena[] = {{ricw, pivaw}, {pivaw, indw}, {indw, codw}, {codw, Command4}};
            for (const auto &[da, a] : catena)
                if (obj == da) {
                    a->setFocus(Qt::OtherFocusReason);
                    return true;
                }
            if (obj == flex1) {
                scegliRiga(flex1->currentIndex().row());
                apriScheda();
                return true;
            }
            if (obj == Command4) {
                visualizza();
                return true;
            }
        }
    }
    return QWidget::eventFilter(obj, ev);
}

} // namespace vesk
