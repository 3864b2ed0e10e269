#include "admin/com02.h"

#include "admin/accesso.h"
#include "admin/aggiornamento.h"
#include "admin/anni_societa.h"
#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/schema_programma.h"
#include "core/password.h"
#include "core/percorsi.h"
#include "core/tasti.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <chrono>

namespace vesk {

using namespace vesk::data;

namespace {
const QString MsgOperatore = QStringLiteral("ATTENZIONE ! ! ! .Selezionare L'Operatore desiderato !!!");
const QString MsgPassword = QStringLiteral("ATTENZIONE ! ! ! .La Password inserita non è corretta !!!");
const QString MsgDatabase = QStringLiteral("Attenzione ... Non è stato selezionato alcun DataBase");
const QString MsgAttendere = QStringLiteral("ATTENZIONE ! ! ! .Attendere qualche secondo prima di riprovare !!!");
} // namespace

qint64 com02::orologioDiSistema()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

com02::com02(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Gestione Operatori"));
    label1a = kit::etichetta(this, u"label1", QStringLiteral("Operatore"));
    label1b = kit::etichetta(this, u"label1", QStringLiteral("Società"));
    DBCombo1 = kit::combo(this, u"DBCombo1");
    DBCombo2 = kit::combo(this, u"DBCombo2");
    frameAnno = new QGroupBox(QStringLiteral("Anno Contabile"), this);
    DBCombo3 = kit::combo(frameAnno, u"DBCombo3");
    auto *annoLayout = new QVBoxLayout(frameAnno);
    annoLayout->addWidget(DBCombo3);
    Label2 = kit::etichetta(this, u"Label2", QStringLiteral("Password"));
    passw = kit::casellaPassword(this, u"passw");
    Command4 = kit::pulsante(this, u"Command4", QStringLiteral("Accedi"));
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Uscita"));
    percorso = kit::etichetta(this, u"percorso", {});

    auto *g = new QGridLayout(this);
    g->addWidget(label1a, 0, 0);
    g->addWidget(DBCombo1, 0, 1, 1, 2);
    g->addWidget(label1b, 1, 0);
    g->addWidget(DBCombo2, 1, 1, 1, 2);
    g->addWidget(frameAnno, 2, 0, 1, 2);
    g->addWidget(Label2, 3, 0);
    g->addWidget(passw, 3, 1, 1, 2);
    g->addWidget(Command4, 4, 1);
    g->addWidget(Command1, 4, 2);
    g->addWidget(percorso, 5, 0, 1, 3);

    // Background of the window and of its two buttons.
    const QColor sfondo(0, 249, 255);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, sfondo);
    p.setColor(QPalette::Button, sfondo);
    setPalette(p);
    for (QPushButton *b : {Command4, Command1}) {
        QPalette bp = b->palette();
        bp.setColor(QPalette::Button, sfondo);
        b->setPalette(bp);
        b->setAutoFillBackground(true);
    }

    connect(DBCombo1, &QComboBox::activated, this, &com02::sceltaOperatore);
    connect(DBCombo2, &QComboBox::activated, this, &com02::sceltaSocieta);
    connect(Command4, &QPushButton::clicked, this, &com02::accedi);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    passw->installEventFilter(this);
}

bool com02::carica()
{
    Contesto &c = contesto();
    c.percorso_archivio = QStringLiteral(".");
    c.unita_corrente = percorsi::cartellaDati();
    c.percorso_master = percorsi::master();

    QStringList ricreate;
    auto master = apriMaster(&ricreate);
    if (!master) {
        errore(master.error());
        return false;
    }
    if (!ricreate.isEmpty())
        avviso(QStringLiteral("ATTENZIONE !!! Nell'archivio principale mancavano le tabelle: %1. Sono state ricreate vuote.")
                   .arg(ricreate.join(QStringLiteral(", "))));
    master_ = *master;
    if (!riempiElenchi(*master))
        return false;
    DBCombo3->setCurrentText(QString::number(QDate::currentDate().year()));
    percorso->setText(c.percorso_archivio.trimmed());
    OpzioniTasti tasti;
    tasti.invioAvanza = false;      // Enter in the password box logs in
    installaTasti(this, tasti);
    sceltaUnica();
    if (const QScreen *s = screen()) {
        adjustSize();
        move(s->geometry().center() - rect().center());
    }
    return true;
}

bool com02::riempiElenchi(const Database &master)
{
    auto operatori = operatoriPerNome(master);
    auto societa = societaPerNome(master);
    auto anni = anniElencati(master);
    const QString fallita = !operatori ? operatori.error() : !societa ? societa.error() : !anni ? anni.error() : QString();
    if (!operatori || !societa || !anni) {
        errore(fallita);
        return false;
    }
    for (const Row &r : *operatori)
        DBCombo1->addItem(r.text(QStringLiteral("desope")), r.integer(QStringLiteral("codope")));
    for (const Row &r : *societa)
        DBCombo2->addItem(r.text(QStringLiteral("desute")), r.integer(QStringLiteral("codute")));
    const int annoCorrente = QDate::currentDate().year();
    bool presente = false;
    for (const int anno : *anni) {
        DBCombo3->addItem(QString::number(anno), qint64(anno));
        presente = presente || anno == annoCorrente;
    }
    // The current year is always offered; the login adds it to `anni`.
    if (!presente)
        DBCombo3->addItem(QString::number(annoCorrente), annoCorrente);
    DBCombo1->setCurrentIndex(-1);
    DBCombo2->setCurrentIndex(-1);
    return true;
}

// A list of one operator, or of one company, leaves nothing to choose:
// that one is chosen as a click on it would.
void com02::sceltaUnica()
{
    if (DBCombo2->count() == 1) {
        DBCombo2->setCurrentIndex(0);
        sceltaSocieta(0);
    }
    if (DBCombo1->count() == 1) {
        DBCombo1->setCurrentIndex(0);
        sceltaOperatore(0);
    }
}

Result<Database> com02::master()
{
    if (master_)
        return *master_;
    return apriMaster();
}

void com02::sceltaOperatore(int indice)
{
    kit::chiaro(this);
    if (indice < 0)
        return;
    Contesto &c = contesto();
    auto master = this->master();
    if (!master) {
        errore(master.error());
        return;
    }
    auto op = leggiOperatore(*master, DBCombo1->itemData(indice).toInt());
    if (!op) {
        errore(op.error());
        return;
    }
    if (!op->has_value())
        return;
    operatore_ = **op;
    c.nome_operatore = operatore_->desope;
    c.codice_operatore = operatore_->codope;
    for (auto it = operatore_->flag.cbegin(); it != operatore_->flag.cend(); ++it)
        if (FixedText<2> *campo = c.abilitazione(it.key()))
            *campo = it.value();
    passw->setFocus();
}

void com02::sceltaSocieta(int indice)
{
    kit::chiaro(this);
    if (indice < 0)
        return;
    Contesto &c = contesto();
    c.descrizione_societa = DBCombo2->itemText(indice);
    c.codice_societa = DBCombo2->itemData(indice).toInt();
    auto master = this->master();
    if (!master) {
        errore(master.error());
        return;
    }
    auto s = leggiSocieta(*master, c.codice_societa);
    if (!s) {
        errore(s.error());
        return;
    }
    if (s->has_value()) {
        c.descrizione_societa = (*s)->desute;
        c.percorso_archivio = (*s)->database;
    }
    percorso->setText(c.percorso_archivio.trimmed());
}

void com02::accedi()
{
    Contesto &c = contesto();
    // 1. an operator, 2. that operator's password, 3. a company database.
    if (!operatore_ || DBCombo1->currentIndex() < 0) {
        kit::rifiuta(this, MsgOperatore, DBCombo1);
        return;
    }
    if (!passwordAccettata())
        return;
    if (c.percorso_archivio.trimmed().isEmpty() || c.percorso_archivio.at(0) == QLatin1Char('.') ||
        DBCombo2->currentIndex() < 0) {
        messaggio(MsgDatabase, Icona::Errore);
        return;
    }

    if (auto codice = controllaCodiceAccesso(c.codice_societa); !codice) {
        messaggio(codice.error(), Icona::Errore);
        return;
    }

    // The company database must open and come up to date before anything
    // is recorded.
    auto aggiornato = aggiornaArchivioSocieta(c.percorso_archivio.trimmed(), schemaProgramma());
    if (!aggiornato) {
        messaggio(aggiornato.error(), Icona::Errore);
        return;
    }
    auto master = apriMaster();
    if (!master) {
        errore(master.error());
        return;
    }
    bool ok = false;
    const int anno = QStringView(DBCombo3->currentText()).trimmed().toInt(&ok);
    SceltaAccesso scelta{c.codice_operatore, DBCombo1->currentText(), c.codice_societa,
                         c.descrizione_societa.isAssigned() ? c.descrizione_societa.value() : QString(), ok ? anno : 0};
    // A hash of fewer rounds than today's is replaced by the login's own
    // write; the new hash is made before that transaction begins.
    std::optional<HashRinnovato> rinnovo;
    if (daRicalcolare(operatore_->password, iterazioniPassword))
        rinnovo = HashRinnovato{operatore_->password, hashPassword(passw->text(), iterazioniPassword)};
    auto registrato = registraAccesso(*master, scelta, QDate::currentDate().year(), rinnovo);
    if (!registrato) {
        errore(registrato.error());
        return;
    }
    if (rinnovo)
        operatore_->password = rinnovo->nuovo;
    c.anno_lavoro = scelta.anno;
    if (!registro().mostra(QStringLiteral("main"), this))
        return;
    close();
}

// A try made while the wait of the wrong passwords before it runs is
// refused unchecked.  A wrong password empties the box and makes the next
// wait longer; the message never says what was wrong.
bool com02::passwordAccettata()
{
    if (!attesa_.libero(orologio())) {
        messaggio(MsgAttendere, Icona::Avviso);
        passw->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (!verificaPassword(passw->text(), operatore_->password)) {
        passw->clear();
        messaggio(MsgPassword, Icona::Errore);
        // Timed from when the message is gone, so reading it is not the wait.
        attesa_.sbagliata(orologio());
        passw->setFocus(Qt::OtherFocusReason);
        return false;
    }
    attesa_.riuscita();
    return true;
}

bool com02::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == passw) {
        if (ev->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(ev);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                accedi();
                return true;
            }
        } else if (ev->type() == QEvent::FocusOut) {
            coloraGiallo(passw);
        }
    }
    return QWidget::eventFilter(obj, ev);
}

} // namespace vesk
