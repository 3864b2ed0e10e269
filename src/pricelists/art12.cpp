#include "pricelists/art12.h"

#include "core/avvisi.h"

#include "admin/contesto_admin.h"
#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/stato.h"
#include "core/tasti.h"
#include "pricelists/aggiunta_listino_finestra.h"
#include "items/contesto_articoli.h"
#include "pricelists/listini_articolo.h"
#include "items/strada_barcode.h"
#include "pricelists/trasmissione_listino.h"
#include "pricelists/pricelists.h"
#include "suppliers/contesto_fornitori.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vesk {

namespace {

// The grid's columns by position, with the window's own headings; the
// adder and the row editor rely on these positions and names.
const QList<std::pair<QString, QString>> Colonne = {
    {QStringLiteral("codart"), QStringLiteral("Codice")},   {QStringLiteral("desart"), QStringLiteral("Descrizione")},
    {QStringLiteral("cofart"), QStringLiteral("Costo")},    {QStringLiteral("ricart"), QStringLiteral("Ric")},
    {QStringLiteral("przart"), QStringLiteral("Prezzo")},   {QStringLiteral("scopro"), QStringLiteral("Sconto")},
    {QStringLiteral("umart"), QStringLiteral("UM")},        {QStringLiteral("ivart"), QStringLiteral("Iva")},
    {QStringLiteral("datval"), QStringLiteral("Datav")},    {QStringLiteral("FConv"), QStringLiteral("F.Conv.")},
    {QStringLiteral("przpro"), QStringLiteral("Prz.Pro.")},  {QStringLiteral("codafo"), QStringLiteral("ArtFor")},
    {QStringLiteral("desfor"), QStringLiteral("Fornitore")}, {QStringLiteral("desgru"), QStringLiteral("Gruppo")},
    {QStringLiteral("codlis"), QStringLiteral("Listino")},   {QStringLiteral("datpri"), QStringLiteral("DataIn")},
    {QStringLiteral("datprf"), QStringLiteral("DataFi")},   {QStringLiteral("imbart"), QStringLiteral("Imb")},
};

// A list of this many rows or more opens on its last row.
constexpr int RigheApertaInFondo = 17;

const QString FiltroListino = QStringLiteral(" WHERE codlis = ?");

ImpostazioneGriglia configurazione()
{
    ImpostazioneGriglia i;
    i.titolo = QStringLiteral("Articoli");
    i.tabella = pricelists::tabellaListi01();
    i.mostra(Colonne);
    i.filtro = FiltroListino;
    i.parametri = {QString()};
    i.ordine = QStringLiteral("codart");
    i.larghezze = {1900, 3800, 1000, 400, 800, 600, 500, 500, 1100, 700};
    i.solaLettura = {1, 2, 10, 11, 12, 13, 14, 15, 16};
    // Rows come in through the adder (F3) and go through "Elimina".
    i.aggiunta = false;
    i.eliminazione = false;
    return i;
}

QDate dataDi(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return {};
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate();
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

} // namespace

art12::art12(QWidget *parent) : GrigliaTabella(configurazione(), parent)
{
    // A row saved by the row editor, or an item changed elsewhere, is
    // shown again on its place.
    seguiModifiche(this, {QStringLiteral("listi01"), QStringLiteral("articoli")}, [this] { aggiorna(); });
    deslisw = kit::casellaGrigia(this, u"deslisw");
    deslisw->setReadOnly(true);
    codw = kit::casella(this, u"codw", 15);
    ricw = kit::casella(this, u"ricw", 35);
    forw = kit::casella(this, u"forw", 45);
    gruw = kit::casella(this, u"gruw", 10);
    Command4 = kit::pulsante(this, u"Command4", QStringLiteral("Visualizza/Modifica"));
    Command6 = kit::pulsante(this, u"Command6", QStringLiteral("Elimina"));
    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Barcode"));
    Command12 = kit::pulsante(this, u"Command12", QStringLiteral("Trasmissione Dati"));
    Frame1 = kit::cornice(this, u"Frame1", QString());
    txtStatus = kit::casellaNote(Frame1, u"txtStatus");
    txtStatus->setReadOnly(true);
    Command11 = kit::pulsante(Frame1, u"Command11", QStringLiteral("Trasmissione Dati"));
    Command13 = kit::pulsante(Frame1, u"Command13", QStringLiteral("Uscita"));
    Cmdesc = kit::pulsanteImmagine(this, u"Cmdesc", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
    // The grid's own closing buttons give way to the exit button.
    Command1->hide();
    Command2->hide();

    auto *testa = new QHBoxLayout;
    testa->addWidget(kit::didascalia(this, QStringLiteral("   Listino Selezionato")));
    testa->addWidget(deslisw, 1);
    auto *ricerche = new QHBoxLayout;
    for (const auto &[etichetta, casella] : {std::pair{QStringLiteral("Per Codice"), codw},
                                             std::pair{QStringLiteral("Ricerca alfabetica"), ricw},
                                             std::pair{QStringLiteral("Ricerca per Fornitore"), forw},
                                             std::pair{QStringLiteral("Ric.x art.For."), gruw}}) {
        ricerche->addWidget(kit::didascalia(this, etichetta));
        ricerche->addWidget(casella);
        casella->installEventFilter(this);
    }
    corpo()->insertLayout(1, testa);
    corpo()->insertLayout(2, ricerche);

    auto *cornice = new QVBoxLayout(Frame1);
    cornice->addWidget(txtStatus);
    auto *bottoniCornice = new QHBoxLayout;
    bottoniCornice->addWidget(Command11);
    bottoniCornice->addWidget(Command13);
    cornice->addLayout(bottoniCornice);
    corpo()->insertWidget(corpo()->count() - 1, Frame1);
    Frame1->hide();

    pulsanti()->insertWidget(0, Command4);
    pulsanti()->insertWidget(1, Command6);
    pulsanti()->insertWidget(2, Command3);
    pulsanti()->insertWidget(3, Command12);
    pulsanti()->addWidget(Cmdesc);

    connect(codw, &QLineEdit::textEdited, this, [this] { cerca(codw, QStringLiteral("codart")); });
    connect(ricw, &QLineEdit::textEdited, this, [this] { cerca(ricw, QStringLiteral("desart")); });
    connect(forw, &QLineEdit::textEdited, this, [this] { cerca(forw, QStringLiteral("desfor")); });
    connect(gruw, &QLineEdit::textEdited, this, [this] { cerca(gruw, QStringLiteral("codafo")); });
    connect(Command4, &QPushButton::clicked, this, &art12::visualizza);
    connect(Command6, &QPushButton::clicked, this, &art12::elimina);
    connect(Command3, &QPushButton::clicked, this, &art12::barcode);
    connect(Command12, &QPushButton::clicked, this, &art12::trasmissione);
    connect(Command11, &QPushButton::clicked, this, &art12::trasmetti);
    connect(Command13, &QPushButton::clicked, Frame1, &QWidget::hide);
    connect(Cmdesc, &QPushButton::clicked, this, &art12::esci);
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &nuovo) { rigaCambiata(nuovo.row()); });
}

bool art12::carica()
{
    // Before a list is handed over the grid shows nothing, silently.
    impostaFiltro();
    return GrigliaTabella::carica();
}

void art12::apriListino(const QString &codlis, const QString &descrizione, const QDate &validita)
{
    codlis_ = codlis;
    descrizione_ = descrizione;
    validita_ = validita;
    deslisw->setText(QStringLiteral("  ") + codlis_ + QStringLiteral("  ")
                     + descrizione_.left(25).leftJustified(25, QLatin1Char(' ')));
    for (QLineEdit *c : {codw, ricw, forw, gruw})
        c->clear();
    chiaroRicerche();
    Frame1->hide();
    campoRicerca_.clear();
    valoreRicerca_.clear();
    if (auto fatto = pricelists::aggiornaCostiListino(database(), codlis_); !fatto)
        messaggio(fatto.error(), Icona::Errore);
    filtra();
    if (righe() == 0)
        messaggio(pricelists::ListinoSenzaArticoli, Icona::Errore);
    else
        vaiARiga(righe() >= RigheApertaInFondo ? righe() - 1 : 0);
}

void art12::filtra()
{
    impostaFiltro();
    GrigliaTabella::aggiorna();
}

void art12::impostaFiltro()
{
    auto &imp = impostazione();
    if (campoRicerca_.isEmpty()) {
        imp.filtro = FiltroListino;
        imp.parametri = {codlis_};
        imp.ordine = QStringLiteral("codart");
    } else {
        // Only the four field names of the boxes ever reach the text.
        imp.filtro = FiltroListino + QStringLiteral(" AND ") + campoRicerca_ + QStringLiteral(" >= ?");
        imp.parametri = {codlis_, valoreRicerca_};
        imp.ordine = campoRicerca_;
    }
}

void art12::cerca(QLineEdit *casella, const QString &campo)
{
    coloraGiallo(casella);
    salvaRiga(rigaCorrente());
    campoRicerca_ = campo;
    valoreRicerca_ = casella->text();
    filtra();
}

void art12::chiaroRicerche()
{
    for (QLineEdit *c : {codw, ricw, forw, gruw})
        coloreNormale(c);
}

bool art12::aggiorna()
{
    const auto chiave = rigaScelta();
    const int prima = rigaCorrente();
    filtra();
    const int riga = chiave ? rigaDi(*chiave) : -1;
    vaiARiga(riga >= 0 ? riga : qMin(prima, righe() - 1));
    return true;
}

QString art12::testo(int riga, const QString &campo) const { return valore(riga, campo).toString(); }

std::optional<pricelists::ChiaveRigaListino> art12::rigaScelta() const
{
    const int r = rigaCorrente();
    if (r < 0)
        return std::nullopt;
    return pricelists::ChiaveRigaListino{testo(r, QStringLiteral("codlis")), testo(r, QStringLiteral("codart")),
                                    dataDi(valore(r, QStringLiteral("datval")))};
}

int art12::rigaDi(const pricelists::ChiaveRigaListino &chiave) const
{
    for (int r = 0; r < righe(); ++r)
        if (testo(r, QStringLiteral("codart")) == chiave.codart
            && dataDi(valore(r, QStringLiteral("datval"))) == chiave.datval)
            return r;
    return -1;
}

// The current row's cells go to the session, each only when it holds a value.
void art12::rigaCambiata(int riga)
{
    if (riga < 0 || riga >= righe())
        return;
    auto copia = [&](const QString &campo, auto &&assegna) {
        const QString t = testo(riga, campo);
        if (!t.trimmed().isEmpty())
            assegna(t);
    };
    auto &articoli = contesto<ContestoArticoli>();
    copia(QStringLiteral("codart"),
          [](const QString &t) { contesto().codice_articolo = t.leftJustified(15, QLatin1Char(' '), true); });
    copia(QStringLiteral("desart"), [&](const QString &t) { articoli.descrizione_articolo = t; });
    copia(QStringLiteral("umart"), [&](const QString &t) { articoli.unita_misura_acquisto = t; });
    copia(QStringLiteral("ivart"), [](const QString &t) { contesto<ContestoAdmin>().codice_iva = t; });
    copia(QStringLiteral("codafo"), [&](const QString &t) { articoli.codice_fornitore_articolo = t; });
    copia(QStringLiteral("desfor"), [](const QString &t) { contesto<ContestoFornitori>().descrizione_fornitore = t; });
    copia(QStringLiteral("cofart"), [&](const QString &) {
        articoli.costo_articolo = data::decimalValue(valore(riga, QStringLiteral("cofart")));
    });
    copia(QStringLiteral("desgru"), [&](const QString &t) { articoli.descrizione_gruppo = t; });
}

void art12::visualizza()
{
    const auto chiave = rigaScelta();
    if (!chiave || chiave->codart.trimmed().isEmpty()) {
        messaggio(SelezionareArticoloListino, Icona::Errore);
        return;
    }
    // The editor reads the row as stored: the row's edits go first.
    if (!salvaRiga(rigaCorrente()))
        return;
    registro().chiudi(QStringLiteral("art13"));
    registro().mostraCon(QStringLiteral("art13"), this, *chiave);
}

void art12::elimina()
{
    const auto chiave = rigaScelta();
    if (!chiave || chiave->codart.trimmed().isEmpty())
        return;
    if (messaggio(pricelists::DomandaEliminaArticoloListino, Icona::Nessuna, Pulsanti::SiNo) != Risposta::Si)
        return;
    const int prima = rigaCorrente();
    auto esito = pricelists::eliminaRigaListino(database(), codlis_, chiave->codart, chiave->datval);
    if (!esito)
        messaggio(esito.error(), Icona::Errore);
    filtra();
    vaiARiga(qMin(prima, righe() - 1));
}

void art12::barcode()
{
    const int r = rigaCorrente();
    if (r < 0 || testo(r, QStringLiteral("codart")).trimmed().isEmpty())
        return;
    // The barcode window keeps this row's item, and records this list with
    // the barcodes it saves.
    const QStringList nomi = {QStringLiteral("codart"), QStringLiteral("desart"), QStringLiteral("desfor"),
                              QStringLiteral("codafo"), QStringLiteral("codlis")};
    QVariantList valori;
    for (const QString &n : nomi)
        valori << testo(r, n);
    valori.last() = codlis_;
    apriBarcodeArticolo(this, data::Row(std::make_shared<const QStringList>(nomi), valori));
}

void art12::aggiungi()
{
    const int r = rigaCorrente();
    const QString codice = r >= 0 ? testo(r, QStringLiteral("codart")) : QString();
    contesto().codice_articolo = codice.leftJustified(15, QLatin1Char(' '), true);
    QPointer<art12> io(this);
    apriAggiuntaListino(pricelists::RigheListino::Vendita, this, codlis_, validita_, codice, [io](const data::Row &riga) {
        if (!io)
            return;
        io->filtra();
        io->vaiARiga(io->rigaDi({riga.text(QStringLiteral("codlis")), riga.text(QStringLiteral("codart")),
                                 dataDi(riga.value(QStringLiteral("datval")))}));
    });
}

void art12::trasmissione()
{
    if (codlis_ != QStringLiteral("000")) {
        messaggio(ListinoNonAbilitato, Icona::Errore);
        return;
    }
    Frame1->show();
}

void art12::trasmetti()
{
    scrivi_stato(txtStatus, ProntoPerTrasmissione);
    trasmettiListinoAgenti(txtStatus, codlis_, campoRicerca_, valoreRicerca_, this);
}

void art12::esci()
{
    close();
    contesto<ContestoFornitori>().filtro_lista = QString();
    if (registro().registrata(QStringLiteral("lis08")))
        registro().mostra(QStringLiteral("lis08"));
}

bool art12::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == DBGrid1 && ev->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent *>(ev)->key();
        if (tasto == Qt::Key_F3) {
            aggiungi();
            return true;
        }
        if (tasto == Qt::Key_F4) {
            registro().mostra(QStringLiteral("art03a"), this);
            return true;
        }
    }
    auto *casella = qobject_cast<QLineEdit *>(obj);
    if (casella && (casella == codw || casella == ricw || casella == forw || casella == gruw)) {
        if (ev->type() == QEvent::MouseButtonPress) {
            chiaroRicerche();
            coloraGiallo(casella);
        } else if (ev->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(ev)->key() == Qt::Key_Down
                   && (casella == codw || casella == ricw)) {
            DBGrid1->setFocus();
            return true;
        }
    }
    return GrigliaTabella::eventFilter(obj, ev);
}

} // namespace vesk
