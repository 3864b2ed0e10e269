#include "core/gestione.h"

#include "core/schema_programma.h"
#include "core/tasti.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace vesk {

namespace {

QPushButton *creaPulsante(QWidget *finestra, const char16_t *nome, const Pulsante &p, QStyle::StandardPixmap figura)
{
    auto *b = new QPushButton(p.didascalia, finestra);
    b->setObjectName(QString::fromUtf16(nome));
    if (p.didascalia.isEmpty())
        b->setIcon(finestra->style()->standardIcon(figura));
    if (!p.suggerimento.isEmpty())
        b->setToolTip(p.suggerimento);
    return b;
}

// Closes a window the registry opened (so that showing it again makes a
// new one at once), or any other window.
void chiudiDaRegistro(QWidget *finestra)
{
    const QString nome = registro().nomeDi(finestra);
    if (nome.isEmpty())
        finestra->close();
    else
        registro().chiudi(nome);
}

// The click colouring of the table windows: a click on a box runs the
// window's chiaro and turns that box yellow, whatever had the focus.  The
// filter watches the boxes, a combo's own line edit and a text area's
// viewport, where the clicks land.
template <class Finestra>
void osservaClic(Finestra *finestra, const QList<QWidget *> &caselle)
{
    for (QWidget *c : caselle) {
        c->installEventFilter(finestra);
        if (auto *combo = qobject_cast<QComboBox *>(c); combo && combo->lineEdit())
            combo->lineEdit()->installEventFilter(finestra);
        if (auto *area = qobject_cast<QAbstractScrollArea *>(c))
            area->viewport()->installEventFilter(finestra);
    }
}

// A click, or the focus a click gives.
bool eClic(const QEvent *ev)
{
    return ev->type() == QEvent::MouseButtonPress ||
           (ev->type() == QEvent::FocusIn && static_cast<const QFocusEvent *>(ev)->reason() == Qt::MouseFocusReason);
}

// The box among `caselle` that `obj` belongs to; nullptr for none.
QWidget *casellaDi(const QObject *obj, const QList<QWidget *> &caselle)
{
    for (QWidget *c : caselle) {
        if (obj == c)
            return c;
        if (auto *combo = qobject_cast<QComboBox *>(c); combo && obj == combo->lineEdit())
            return c;
        if (auto *area = qobject_cast<QAbstractScrollArea *>(c); area && obj == area->viewport())
            return c;
    }
    return nullptr;
}

OpzioniTasti opzioniTabelle()
{
    OpzioniTasti o;
    o.gialloSoloAlClic = true;
    o.invioAvanza = false;
    return o;
}

} // namespace

// ---------------------------------------------------------------------------
// Management window

GestioneTabella::GestioneTabella(DefinizioneTabella definizione, TestiGestione testi, QWidget *parent)
    : QWidget(parent), def_(std::move(definizione)), testi_(std::move(testi))
{
    setWindowTitle(testi_.titolo);
    etichettaCombo = new QLabel(testi_.etichetta, this);
    DBCombo1 = new QComboBox(this);
    DBCombo1->setObjectName(QStringLiteral("DBCombo1"));
    DBCombo1->setEditable(true);
    DBCombo1->setInsertPolicy(QComboBox::NoInsert);
    // The typed text is the description saved as typed: no completion.
    DBCombo1->setCompleter(nullptr);
    DBCombo1->lineEdit()->setMaxLength(def_.larghezzaDescrizione);
    etichettaCombo->setBuddy(DBCombo1);

    Command1 = creaPulsante(this, u"Command1", testi_.nuovo, QStyle::SP_FileIcon);
    Command3 = creaPulsante(this, u"Command3", testi_.elimina, QStyle::SP_TrashIcon);
    Command4 = creaPulsante(this, u"Command4", testi_.conferma, QStyle::SP_DialogSaveButton);
    Command6 = creaPulsante(this, u"Command6", testi_.uscita, QStyle::SP_DialogCloseButton);

    auto *principale = new QVBoxLayout(this);
    campi_ = new QGridLayout;
    campi_->addWidget(etichettaCombo, 0, 0);
    campi_->addWidget(DBCombo1, 0, 1, 1, -1);
    principale->addLayout(campi_);
    auto *pulsanti = new QHBoxLayout;
    for (QPushButton *b : {Command1, Command4, Command3, Command6})
        pulsanti->addWidget(b);
    principale->addLayout(pulsanti);

    connect(DBCombo1, &QComboBox::activated, this, &GestioneTabella::scegli);
    connect(Command1, &QPushButton::clicked, this, &GestioneTabella::nuovo);
    connect(Command3, &QPushButton::clicked, this, &GestioneTabella::elimina);
    connect(Command4, &QPushButton::clicked, this, &GestioneTabella::conferma);
    connect(Command6, &QPushButton::clicked, this, &GestioneTabella::uscita);
    abilita();
}

GestioneTabella::~GestioneTabella() = default;

void GestioneTabella::aggiungiCampo(const QString &etichetta, QWidget *casella)
{
    const int riga = campi_->rowCount();
    auto *l = new QLabel(etichetta, this);
    l->setBuddy(casella);
    campi_->addWidget(l, riga, 0);
    campi_->addWidget(casella, riga, 1, 1, -1);
}

bool GestioneTabella::carica()
{
    auto a = ArchivioTabella::apri(def_);
    if (!a) {
        messaggio(a.error(), Icona::Errore);
        return false;
    }
    archivio_ = std::move(*a);
    if (!riempi())
        return false;
    if (!tastiInstallati_) {
        installaTasti(this, opzioniTabelle());
        osservaClic(this, caselle() << DBCombo1);
        tastiInstallati_ = true;
    }
    dimentica();
    return true;
}

bool GestioneTabella::riempi()
{
    auto elenco = archivio_->elenco();
    if (!elenco) {
        messaggio(elenco.error(), Icona::Errore);
        return false;
    }
    voci_ = *elenco;
    DBCombo1->clear();
    for (const VoceTabella &v : std::as_const(voci_))
        DBCombo1->addItem(v.descrizione, v.codice);
    DBCombo1->setCurrentIndex(-1);
    DBCombo1->clearEditText();
    return true;
}

void GestioneTabella::dimentica()
{
    scelto_.reset();
    DBCombo1->setCurrentIndex(-1);
    DBCombo1->clearEditText();
    abilita();
}

void GestioneTabella::abilita()
{
    Command3->setEnabled(scelto_.has_value());
    Command4->setEnabled(scelto_.has_value());
}

void GestioneTabella::chiaro()
{
    coloreNormale(DBCombo1);
    for (QWidget *c : caselle())
        coloreNormale(c);
}

void GestioneTabella::rifiuta(const QString &testo, QWidget *casella, Icona icona, bool conChiaro)
{
    messaggio(testo, icona);
    if (conChiaro)
        chiaro();
    if (casella)
        coloraGiallo(casella);
}

void GestioneTabella::scegli(int indice)
{
    azzera();
    chiaro();
    coloraGiallo(DBCombo1);
    if (!archivio_ || indice < 0 || indice >= voci_.size())
        return;
    const qint64 codice = voci_.at(indice).codice;
    auto riga = archivio_->leggi(codice);
    if (!riga) {
        messaggio(riga.error(), Icona::Errore);
        return;
    }
    if (!riga->has_value()) {
        // Deleted meanwhile from another desktop: nothing to work on.
        scelto_.reset();
        abilita();
        return;
    }
    const data::Row &r = **riga;
    DBCombo1->setEditText(r.text(def_.descrizione));
    scelto_ = codice;
    abilita();
    mostraRiga(r);
}

void GestioneTabella::conferma()
{
    if (!scelto_ || !archivio_)
        return;
    const QString testo = DBCombo1->currentText();
    if (data::rtrim(testo).isEmpty()) {
        rifiuta(testi_.mancaDescrizione, DBCombo1);
        return;
    }
    std::optional<RecordTabella> record = leggiCaselle();
    if (!record)
        return;
    record->prepend({def_.descrizione, testo});
    auto scritto = archivio_->modifica(*scelto_, *record);
    if (!scritto) {
        messaggio(scritto.error(), Icona::Errore);
        return;
    }
    azzera();
    chiaro();
    riempi();
    dimentica();
    comeAperta();
}

void GestioneTabella::elimina()
{
    if (!scelto_ || !archivio_)
        return;
    if (def_.codiceFisso && *def_.codiceFisso == *scelto_) {
        messaggio(def_.messaggioFisso, Icona::Errore);
        return;
    }
    if (messaggio(testi_.domandaElimina, Icona::Nessuna, Pulsanti::SiNo) != Risposta::Si)
        return;
    auto fatto = archivio_->elimina(*scelto_, schemaProgramma());
    azzera();
    if (!fatto) {
        messaggio(testi_.rifiutoElimina, Icona::Errore);
        dimentica();
        return;
    }
    riempi();
    dimentica();
    if (testi_.chiudiDopoEliminazione)
        chiudiFinestra();
}

void GestioneTabella::nuovo()
{
    const QString inserimento = testi_.finestraInserimento;
    chiudiFinestra();
    registro().mostra(inserimento);
}

void GestioneTabella::uscita() { chiudiFinestra(); }

void GestioneTabella::chiudiFinestra() { chiudiDaRegistro(this); }

Result<qint64> GestioneTabella::inserisci(const RecordTabella &record)
{
    if (!archivio_)
        return fail(MessaggioRigaScomparsa);
    auto codice = archivio_->aggiungi(record);
    if (!codice)
        return codice;
    azzera();
    chiaro();
    riempi();
    dimentica();
    comeAperta();
    return codice;
}

bool GestioneTabella::eventFilter(QObject *obj, QEvent *ev)
{
    if (!eClic(ev))
        return QWidget::eventFilter(obj, ev);
    if (QWidget *c = casellaDi(obj, caselle() << DBCombo1)) {
        chiaro();
        coloraGiallo(c);
    }
    return QWidget::eventFilter(obj, ev);
}

// ---------------------------------------------------------------------------
// Insertion window

InserimentoTabella::InserimentoTabella(DefinizioneTabella definizione, TestiInserimento testi, QWidget *parent)
    : QWidget(parent), def_(std::move(definizione)), testi_(std::move(testi))
{
    setWindowTitle(testi_.titolo);
    Command4 = creaPulsante(this, u"Command4", testi_.conferma, QStyle::SP_DialogSaveButton);
    Command6 = creaPulsante(this, u"Command6", testi_.uscita, QStyle::SP_DialogCloseButton);

    auto *principale = new QVBoxLayout(this);
    campi_ = new QGridLayout;
    principale->addLayout(campi_);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command4);
    pulsanti->addWidget(Command6);
    principale->addLayout(pulsanti);

    connect(Command4, &QPushButton::clicked, this, &InserimentoTabella::conferma);
    connect(Command6, &QPushButton::clicked, this, &InserimentoTabella::uscita);
}

InserimentoTabella::~InserimentoTabella() = default;

void InserimentoTabella::aggiungiCampo(const QString &etichetta, QWidget *casella)
{
    const int riga = campi_->rowCount();
    auto *l = new QLabel(etichetta, this);
    l->setBuddy(casella);
    campi_->addWidget(l, riga, 0);
    campi_->addWidget(casella, riga, 1, 1, -1);
}

bool InserimentoTabella::carica()
{
    auto a = ArchivioTabella::apri(def_);
    if (!a) {
        messaggio(a.error(), Icona::Errore);
        return false;
    }
    auto codice = a->prossimoCodice();
    if (!codice) {
        messaggio(codice.error(), Icona::Errore);
        return false;
    }
    proposto_ = *codice;
    casellaDescrizione()->setMaxLength(def_.larghezzaDescrizione);
    if (!tastiInstallati_) {
        installaTasti(this, opzioniTabelle());
        osservaClic(this, caselle());
        tastiInstallati_ = true;
    }
    predefiniti();
    return true;
}

void InserimentoTabella::chiaro()
{
    for (QWidget *c : caselle())
        coloreNormale(c);
}

void InserimentoTabella::rifiuta(const QString &testo, QWidget *casella, Icona icona, bool conChiaro)
{
    messaggio(testo, icona);
    if (conChiaro)
        chiaro();
    if (casella)
        coloraGiallo(casella);
}

void InserimentoTabella::conferma()
{
    const QString descrizione = casellaDescrizione()->text();
    std::optional<RecordTabella> record;
    if (data::rtrim(descrizione).isEmpty())
        rifiuta(testi_.mancaDescrizione, casellaDescrizione());
    else
        record = leggiCaselle();
    if (!record) {
        if (testi_.gestioneDopoRifiuto)
            apriGestione();
        return;
    }
    record->prepend({def_.descrizione, descrizione});
    auto *gestione = qobject_cast<GestioneTabella *>(registro().mostra(testi_.finestraGestione));
    if (!gestione)
        return;
    auto codice = gestione->inserisci(*record);
    if (!codice) {
        messaggio(codice.error(), Icona::Errore);
        return;
    }
    aggiunto(*codice);
    chiudiFinestra();
}

void InserimentoTabella::uscita()
{
    const bool apri = testi_.gestioneAllUscita;
    const QString gestione = testi_.finestraGestione;
    chiudiFinestra();
    if (apri)
        registro().mostra(gestione);
}

void InserimentoTabella::apriGestione() { registro().mostra(testi_.finestraGestione); }

void InserimentoTabella::chiudiFinestra() { chiudiDaRegistro(this); }

bool InserimentoTabella::eventFilter(QObject *obj, QEvent *ev)
{
    if (!eClic(ev))
        return QWidget::eventFilter(obj, ev);
    if (QWidget *c = casellaDi(obj, caselle())) {
        chiaro();
        coloraGiallo(c);
    }
    return QWidget::eventFilter(obj, ev);
}

} // namespace vesk
