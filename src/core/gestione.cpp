#include "core/gestione.h"

#include "core/kit.h"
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

// A button of the pair: its caption, or its picture with the tooltip the
// member gives, or with `cosaFa` where the member gives none, so that no
// picture is left to guess.
QPushButton *creaPulsante(QWidget *finestra, QStringView nome, const Pulsante &p, QStyle::StandardPixmap figura,
                          const QString &cosaFa)
{
    const QString suggerimento = p.didascalia.isEmpty() && p.suggerimento.isEmpty() ? cosaFa : p.suggerimento;
    return kit::pulsante(finestra, nome, p.didascalia, suggerimento, figura);
}

// A click, or the focus a click gives.
bool eClic(const QEvent *ev)
{
    return ev->type() == QEvent::MouseButtonPress ||
           (ev->type() == QEvent::FocusIn && static_cast<const QFocusEvent *>(ev)->reason() == Qt::MouseFocusReason);
}

// The box among `caselle` that `obj` belongs to; nullptr for none.  A
// combo's own line edit and a text area's viewport, where the clicks land,
// count as their box.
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

} // namespace

// ---------------------------------------------------------------------------
// What both windows share

FinestraTabella::FinestraTabella(DefinizioneTabella definizione, QWidget *parent)
    : QWidget(parent), def_(std::move(definizione)), griglia_(new QGridLayout)
{
}

FinestraTabella::~FinestraTabella() = default;

void FinestraTabella::aggiungiCampo(const QString &etichetta, QWidget *casella)
{
    const int riga = griglia_->rowCount();
    auto *l = new QLabel(etichetta, this);
    l->setBuddy(casella);
    griglia_->addWidget(l, riga, 0);
    griglia_->addWidget(casella, riga, 1, 1, -1);
}

void FinestraTabella::creaCampi(QList<Campo> tabella, const data::TableDecl &dichiarazione)
{
    campi_.crea(this, std::move(tabella), &dichiarazione);
    campi_.ordineTab(casellaIniziale());
}

void FinestraTabella::disponiCampi() { campi_.disponi(griglia_); }

void FinestraTabella::chiaro() { kit::chiaro(this); }

void FinestraTabella::rifiuta(const QString &testo, QWidget *casella, Icona icona, bool conChiaro)
{
    // A refusal that names a box always leaves that box alone yellow: a
    // box kept yellow from an earlier refusal would point at the wrong one.
    if (conChiaro || casella) {
        kit::rifiuta(this, testo, casella, icona);
        return;
    }
    messaggio(testo, icona);
}


std::optional<RecordTabella> FinestraTabella::accetta(const Lettura &lettura)
{
    if (!lettura.ok()) {
        rifiuta(lettura.errore, lettura.casella);
        return std::nullopt;
    }
    return lettura.valori;
}

void FinestraTabella::installaTastiTabella()
{
    if (tastiInstallati_)
        return;
    OpzioniTasti o;
    o.gialloSoloAlClic = true;
    o.invioAvanza = false;
    installaTasti(this, o);
    // The click colouring watches the boxes, a combo's own line edit and a
    // text area's viewport, where the clicks land.
    for (QWidget *c : osservate()) {
        c->installEventFilter(this);
        if (auto *combo = qobject_cast<QComboBox *>(c); combo && combo->lineEdit())
            combo->lineEdit()->installEventFilter(this);
        if (auto *area = qobject_cast<QAbstractScrollArea *>(c))
            area->viewport()->installEventFilter(this);
    }
    tastiInstallati_ = true;
}

void FinestraTabella::chiudiFinestra()
{
    const QString nome = registro().nomeDi(this);
    if (nome.isEmpty())
        close();
    else
        registro().chiudi(nome);
}

// A click on a box runs chiaro and turns that box yellow, whatever had the
// focus.
bool FinestraTabella::eventFilter(QObject *obj, QEvent *ev)
{
    if (eClic(ev)) {
        if (QWidget *c = casellaDi(obj, osservate())) {
            chiaro();
            coloraGiallo(c);
        }
    }
    return QWidget::eventFilter(obj, ev);
}

// ---------------------------------------------------------------------------
// Management window

GestioneTabella::GestioneTabella(DefinizioneTabella tabella, TestiGestione testi, QWidget *parent)
    : FinestraTabella(std::move(tabella), parent), testi_(std::move(testi))
{
    setWindowTitle(testi_.titolo);
    etichettaCombo = new QLabel(testi_.etichetta, this);
    DBCombo1 = kit::combo(this, u"DBCombo1", true);
    // The typed text is the description saved as typed: no completion.
    DBCombo1->setCompleter(nullptr);
    DBCombo1->lineEdit()->setMaxLength(definizione().larghezzaDescrizione);
    etichettaCombo->setBuddy(DBCombo1);

    Command1 = creaPulsante(this, u"Command1", testi_.nuovo, QStyle::SP_FileIcon, QStringLiteral("Nuovo"));
    Command3 = creaPulsante(this, u"Command3", testi_.elimina, QStyle::SP_TrashIcon, QStringLiteral("Elimina"));
    Command4 = creaPulsante(this, u"Command4", testi_.conferma, QStyle::SP_DialogSaveButton, QStringLiteral("Salva"));
    Command6 = creaPulsante(this, u"Command6", testi_.uscita, QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));

    auto *principale = new QVBoxLayout(this);
    griglia()->addWidget(etichettaCombo, 0, 0);
    griglia()->addWidget(DBCombo1, 0, 1, 1, -1);
    principale->addLayout(griglia());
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

QWidget *GestioneTabella::casellaIniziale() const { return DBCombo1; }

QList<QWidget *> GestioneTabella::osservate() const { return caselle() << DBCombo1; }

bool GestioneTabella::carica()
{
    auto a = ArchivioTabella::apri(definizione());
    if (!a) {
        messaggio(a.error(), Icona::Errore);
        return false;
    }
    archivio_ = std::move(*a);
    if (!riempi())
        return false;
    installaTastiTabella();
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
    DBCombo1->setEditText(r.text(definizione().descrizione));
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
    record->prepend({definizione().descrizione, testo});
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
    if (definizione().codiceFisso && *definizione().codiceFisso == *scelto_) {
        messaggio(definizione().messaggioFisso, Icona::Errore);
        return;
    }
    if (messaggio(testi_.domandaElimina, Icona::Nessuna, Pulsanti::SiNo) != Risposta::Si)
        return;
    auto fatto = archivio_->elimina(*scelto_, schemaProgramma());
    azzera();
    if (!fatto) {
        messaggio(testoRifiuto(fatto.failure(), testi_.rifiutoElimina, archivio_->database().path()), Icona::Errore);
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

// ---------------------------------------------------------------------------
// Insertion window

InserimentoTabella::InserimentoTabella(DefinizioneTabella tabella, TestiInserimento testi, QWidget *parent)
    : FinestraTabella(std::move(tabella), parent), testi_(std::move(testi))
{
    setWindowTitle(testi_.titolo);
    Command4 = creaPulsante(this, u"Command4", testi_.conferma, QStyle::SP_DialogSaveButton, QStringLiteral("Salva"));
    Command6 = creaPulsante(this, u"Command6", testi_.uscita, QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));

    auto *principale = new QVBoxLayout(this);
    principale->addLayout(griglia());
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command4);
    pulsanti->addWidget(Command6);
    principale->addLayout(pulsanti);

    connect(Command4, &QPushButton::clicked, this, &InserimentoTabella::conferma);
    connect(Command6, &QPushButton::clicked, this, &InserimentoTabella::uscita);
}

InserimentoTabella::~InserimentoTabella() = default;

QLineEdit *InserimentoTabella::casellaDescrizione() const
{
    return qobject_cast<QLineEdit *>(campi().casellaColonna(definizione().descrizione));
}

bool InserimentoTabella::carica()
{
    auto a = ArchivioTabella::apri(definizione());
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
    Q_ASSERT(casellaDescrizione());
    casellaDescrizione()->setMaxLength(definizione().larghezzaDescrizione);
    installaTastiTabella();
    predefiniti();
    return true;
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
        // The management window opens beside this one, but the user is
        // still typing here: this window stays in front, in the failing box.
        if (testi_.gestioneDopoRifiuto)
            registro().mostraDietro(testi_.finestraGestione, this);
        return;
    }
    record->prepend({definizione().descrizione, descrizione});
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


} // namespace vesk
