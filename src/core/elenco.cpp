#include "core/elenco.h"

#include "core/avvisi.h"

#include "core/contesto.h"
#include "core/kit.h"
#include "core/schema_programma.h"
#include "core/tabella_gestita.h"
#include "core/tasti.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

namespace vesk {

using namespace vesk::data;

namespace {

// The value a search box starts the list at: its text, or for a number
// field the number at its start (0 when there is none).
QVariant valoreDaTesto(const Campo &c, const QString &testo)
{
    const QString t = testo.trimmed();
    if (c.formato == Formato::Intero) {
        int fine = 0;
        if (fine < t.size() && (t.at(0) == QLatin1Char('-') || t.at(0) == QLatin1Char('+')))
            ++fine;
        while (fine < t.size() && t.at(fine).isDigit())
            ++fine;
        return t.left(fine).toLongLong();
    }
    if (c.formato == Formato::Numero || c.formato == Formato::Importo) {
        bool ok = false;
        const double n = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        return ok ? n : 0.0;
    }
    return testo;
}

} // namespace

// ---------------------------------------------------------------- model

ModelloElenco::ModelloElenco(QList<ColonnaElenco> colonne, QObject *parent)
    : QAbstractTableModel(parent), colonne_(std::move(colonne))
{
}

Status ModelloElenco::apri(Database db, QString sql, QVariantList parametri)
{
    beginResetModel();
    db_ = std::move(db);
    sql_ = std::move(sql);
    inverso_.clear();
    parametri_ = std::move(parametri);
    righe_.clear();
    pagine_.clear();
    contate_ = false;
    totale_ = 0;
    lette_ = 0;
    finito_ = false;
    errore_.clear();
    Status s = leggiPagina();
    endResetModel();
    return s;
}

Status ModelloElenco::apriContate(Database db, QString sql, QString inverso, QString conteggio, QVariantList parametri)
{
    beginResetModel();
    db_ = std::move(db);
    sql_ = std::move(sql);
    inverso_ = std::move(inverso);
    parametri_ = std::move(parametri);
    righe_.clear();
    pagine_.clear();
    contate_ = true;
    totale_ = 0;
    lette_ = 0;
    finito_ = true;
    errore_.clear();
    Status s;
    auto n = db_.first(conteggio, parametri_);
    if (!n) {
        errore_ = n.error();
        s = n.failure();
    } else if (*n) {
        totale_ = int(std::clamp<qint64>((*n)->value(0).toLongLong(), 0, std::numeric_limits<int>::max()));
    }
    endResetModel();
    return s;
}

void ModelloElenco::svuota()
{
    beginResetModel();
    righe_.clear();
    pagine_.clear();
    contate_ = false;
    totale_ = 0;
    finito_ = true;
    endResetModel();
}

Status ModelloElenco::leggiPagina()
{
    QVariantList p = parametri_;
    p << RighePerPagina << qlonglong(righe_.size());
    auto pagina = db_.query(sql_ + QStringLiteral(" LIMIT ? OFFSET ?"), p);
    if (!pagina) {
        finito_ = true;
        errore_ = pagina.error();
        return pagina.failure();
    }
    finito_ = pagina->size() < RighePerPagina;
    lette_ += pagina->size();
    righe_ += *pagina;
    return {};
}

// `quante` rows from row `dal`: from the start of the query, or, nearer
// the end, from the end of the reversed query and turned round, so that
// the database never steps over more than half the list.
Result<Rows> ModelloElenco::leggi(qint64 dal, int quante) const
{
    const qint64 dallaFine = qint64(totale_) - dal - quante;
    QVariantList p = parametri_;
    if (!inverso_.isEmpty() && dallaFine < dal) {
        p << quante << std::max<qint64>(dallaFine, 0);
        auto righe = db_.query(inverso_ + QStringLiteral(" LIMIT ? OFFSET ?"), p);
        if (righe)
            std::reverse(righe->begin(), righe->end());
        return righe;
    }
    p << quante << dal;
    return db_.query(sql_ + QStringLiteral(" LIMIT ? OFFSET ?"), p);
}

const Rows &ModelloElenco::pagina(int p) const
{
    if (auto i = pagine_.find(p); i != pagine_.end())
        return i->second;
    const qint64 dal = qint64(p) * RighePerPagina;
    const int quante = int(std::min<qint64>(RighePerPagina, totale_ - dal));
    Rows righe;
    if (auto lette = leggi(dal, quante))
        righe = std::move(*lette);
    else
        errore_ = lette.error();
    lette_ += righe.size();
    const Rows &letta = pagine_.emplace(p, std::move(righe)).first->second;
    // The page is read while a view asks for a row (a paint, a look at
    // the current row): the others hear of it once that is over.
    if (!letta.isEmpty()) {
        const int da = int(dal);
        const int a = da + int(letta.size()) - 1;
        auto *modello = const_cast<ModelloElenco *>(this);
        QMetaObject::invokeMethod(modello, [modello, da, a] { Q_EMIT modello->pagineLette(da, a); }, Qt::QueuedConnection);
    }
    return letta;
}

const Row &ModelloElenco::riga(int i) const
{
    if (!contate_)
        return righe_.at(i);
    static const Row sparita;
    const Rows &p = pagina(i / RighePerPagina);
    const int k = i % RighePerPagina;
    return k < p.size() ? p.at(k) : sparita;
}

bool ModelloElenco::letta(int i) const
{
    if (i < 0 || i >= rowCount())
        return false;
    return contate_ ? pagine_.count(i / RighePerPagina) > 0 : true;
}

QList<std::pair<int, int>> ModelloElenco::tratti() const
{
    QList<std::pair<int, int>> out;
    if (!contate_) {
        if (!righe_.isEmpty())
            out.append({0, int(righe_.size()) - 1});
        return out;
    }
    for (const auto &[p, righe] : pagine_) {
        if (righe.isEmpty())
            continue;
        const int da = p * RighePerPagina;
        const int a = da + int(righe.size()) - 1;
        if (!out.isEmpty() && out.last().second + 1 == da)
            out.last().second = a;
        else
            out.append({da, a});
    }
    return out;
}

int ModelloElenco::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return contate_ ? totale_ : int(righe_.size());
}

int ModelloElenco::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(colonne_.size()); }

QVariant ModelloElenco::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= colonne_.size())
        return {};
    const ColonnaElenco &c = colonne_.at(index.column());
    if (role == Qt::TextAlignmentRole) {
        if (c.aDestra || c.formato == Formato::Intero || c.formato == Formato::Numero || c.formato == Formato::Importo)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    if (role != Qt::DisplayRole && role != Qt::UserRole)
        return {};
    // A row gone since the list counted its rows shows empty.
    const Row &r = riga(index.row());
    const QVariant v = r.has(c.campo) ? r.value(c.campo) : QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return c.testo ? c.testo(v) : testoCampo(v, c.formato);
    default:
        return v;
    }
}

QVariant ModelloElenco::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section < colonne_.size() ? colonne_.at(section).intestazione : QString();
    return {};
}

bool ModelloElenco::canFetchMore(const QModelIndex &parent) const { return !parent.isValid() && !contate_ && !finito_; }

void ModelloElenco::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid() || contate_ || finito_)
        return;
    const int prima = int(righe_.size());
    QVariantList p = parametri_;
    p << RighePerPagina << qlonglong(prima);
    auto pagina = db_.query(sql_ + QStringLiteral(" LIMIT ? OFFSET ?"), p);
    if (!pagina) {
        finito_ = true;
        errore_ = pagina.error();
        return;
    }
    finito_ = pagina->size() < RighePerPagina;
    lette_ += pagina->size();
    if (pagina->isEmpty())
        return;
    beginInsertRows({}, prima, prima + int(pagina->size()) - 1);
    righe_ += *pagina;
    endInsertRows();
}

// ---------------------------------------------------------------- window

FinestraElenco::FinestraElenco(DefinizioneElenco definizione, QList<RicercaElenco> ricerche, QWidget *parent)
    : QWidget(parent), def_(std::move(definizione)), ricerche_(std::move(ricerche))
{
    barra_ = new QGridLayout;
    griglia_ = kit::griglia(this, def_.griglia);
    modello_ = new ModelloElenco(def_.colonne, this);
    griglia_->setModel(modello_);
    // The text columns widen to the rows as they are read.
    connect(modello_, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &genitore, int da, int a) {
                if (!genitore.isValid())
                    allargaColonne(da, a);
            });
    connect(modello_, &QAbstractItemModel::modelReset, this, [this] { allargaColonne(0, modello_->rowCount() - 1); });
    connect(modello_, &ModelloElenco::pagineLette, this, &FinestraElenco::allargaColonne);
    griglia_->installEventFilter(this);
    connect(griglia_, &QTableView::clicked, this, [this](const QModelIndex &i) {
        if (i.isValid() && modello_->riga(i.row()).size() > 0)
            rigaCliccata(modello_->riga(i.row()));
    });
    connect(griglia_, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        if (i.isValid() && modello_->riga(i.row()).size() > 0)
            confermaRiga(modello_->riga(i.row()));
    });
    pulsanti_ = new QHBoxLayout;
    QWidget *contenitore = this;
    if (!def_.schede.isEmpty()) {
        schede_ = kit::schede(this, def_.schede);
        contenitore = new QWidget(schede_);
        schede_->addTab(contenitore, def_.pagina);
        (new QVBoxLayout(this))->addWidget(schede_);
    }
    corpo_ = new QVBoxLayout(contenitore);
    corpo_->addLayout(barra_);
    corpo_->addWidget(griglia_, 1);
    corpo_->addLayout(pulsanti_);
    vedo();
}

void FinestraElenco::costruisciRicerche()
{
    Q_ASSERT_X(caselle_.isEmpty(), "FinestraElenco", "search boxes built twice");
    for (int i = 0; i < ricerche_.size(); ++i) {
        Campo &c = ricerche_[i].casella;
        auto *box = qobject_cast<QLineEdit *>(c.crea(this, this));
        Q_ASSERT_X(box, "FinestraElenco", "a search box is a line box");
        box->setObjectName(c.nome);
        caselle_.append(box);
        auto *l = new QLabel(c.etichetta, this);
        l->setBuddy(box);
        etichette_.append(l);
        barra_->addWidget(l, 0, i);
        barra_->addWidget(box, 1, i);
        if (!ricerche_.at(i).campo.isEmpty())
            connect(box, &QLineEdit::textChanged, this, [this, i] { cerca(i); });
        box->installEventFilter(this);
    }
    QList<QWidget *> ordine(caselle_.begin(), caselle_.end());
    ordine << griglia_;
    kit::ordineTab(ordine);
}

void FinestraElenco::ordineTab(const QList<QWidget *> &proprie)
{
    QList<QWidget *> ordine(caselle_.begin(), caselle_.end());
    ordine << griglia_;
    kit::ordineTab(ordine + proprie);
}

FinestraElenco::~FinestraElenco() = default;

bool FinestraElenco::carica()
{
    OpzioniTasti tasti;
    tasti.invioAvanza = false;
    tasti.griglia = griglia_;
    tasti.esc = [this] { esc(); };
    tasti.invio = [this](QWidget *casella) {
        const qsizetype i = catena_.indexOf(casella);
        if (i < 0 || !casella)
            return false;
        QWidget *dopo = i + 1 < catena_.size() ? catena_.at(i + 1) : griglia_;
        dopo->setFocus(Qt::OtherFocusReason);
        return true;
    };
    installaTasti(this, tasti);
    ricercaAttiva_ = -1;
    auto db = def_.database ? def_.database() : archivioSocieta();
    if (!db) {
        errore(db.error());
        return false;
    }
    if (Status s = apriModello(*db); !s) {
        errore(s.error());
        return false;
    }
    vaiInFondo();
    dopoLettura();
    // The list opens wide enough to show every column whole.
    kit::adattaAllaGriglia(this, griglia_);
    if (!segue_) {
        segue_ = true;
        seguiModifiche(this, QStringList(def_.segue) << def_.tabella, [this] { modificheAltrui(); });
    }
    return true;
}

std::optional<Row> FinestraElenco::rigaScelta() const
{
    if (auto r = rigaCorrente())
        return r;
    if (modello_->rowCount() > 0)
        return modello_->riga(0);
    return std::nullopt;
}

bool FinestraElenco::eliminaConDomanda(const EliminazioneElenco &e)
{
    if (messaggio(e.domanda, e.icona, Pulsanti::SiNo) != Risposta::Si)
        return false;
    auto db = def_.database ? def_.database() : archivioSocieta();
    if (!db) {
        errore(db.error());
        return false;
    }
    const Status fatto = e.elimina(*db);
    if (!fatto) {
        const Causa causa = fatto.causa();
        const bool riferita = causa == Causa::Riferita || causa == Causa::Scomparsa;
        messaggio(e.rifiuto.isEmpty() ? fatto.error()
                  : riferita          ? e.rifiuto
                                      : testoRifiuto(fatto.failure(), e.rifiuto, db->path()),
                  Icona::Errore);
        return false;
    }
    dopoEliminazione();
    return true;
}

void FinestraElenco::modificheAltrui()
{
    if (def_.colonne.isEmpty())
        return;
    rileggiSulPosto(def_.chiave.isEmpty() ? def_.colonne.first().campo : def_.chiave);
}

QLineEdit *FinestraElenco::casellaRicerca(int i) const { return caselle_.value(i); }

QLabel *FinestraElenco::etichettaRicerca(int i) const { return etichette_.value(i); }

QVariant FinestraElenco::valoreRicerca(int i) const
{
    if (i < 0 || i >= caselle_.size() || ricerche_.at(i).campo.isEmpty() || caselle_.at(i)->text().isEmpty())
        return {};
    return valoreDaTesto(ricerche_.at(i).casella, caselle_.at(i)->text());
}

QList<Row> FinestraElenco::righeMostrate() const
{
    while (modello_->canFetchMore({}))
        modello_->fetchMore({});
    QList<Row> righe;
    righe.reserve(modello_->rowCount());
    for (int r = 0; r < modello_->rowCount(); ++r)
        righe.append(modello_->riga(r));
    return righe;
}

std::optional<Row> FinestraElenco::rigaCorrente() const
{
    const QModelIndex i = griglia_->currentIndex();
    if (!i.isValid() || i.row() >= modello_->rowCount())
        return std::nullopt;
    const Row &r = modello_->riga(i.row());
    // A row gone since the list counted its rows is no row.
    if (r.size() == 0)
        return std::nullopt;
    return r;
}

// Columns, table, search field and order are names of our declarations,
// each quoted (and refused when it is not a plain name); every value is
// bound.
CondizioneSql FinestraElenco::condizioneLista() const
{
    if (def_.filtro)
        return def_.filtro();
    CondizioneSql c{def_.condizione, {}};
    if (!c.sql.isEmpty() && def_.parametri)
        c.valori = def_.parametri();
    return c;
}

Result<CondizioneSql> FinestraElenco::condizioneMostrata() const
{
    CondizioneSql c;
    QStringList condizioni;
    if (CondizioneSql propria = condizioneLista(); !propria.sql.isEmpty()) {
        condizioni << QLatin1Char('(') + propria.sql + QLatin1Char(')');
        c.valori += propria.valori;
    }
    if (ricercaAttiva_ >= 0) {
        // An empty box starts the list at its first row.
        if (const QVariant dal = valoreRicerca(ricercaAttiva_); dal.isValid()) {
            auto campo = quotaNome(ricerche_.at(ricercaAttiva_).campo);
            if (!campo)
                return campo.failure();
            condizioni << *campo + QStringLiteral(" >= ?");
            c.valori << dal;
        }
    }
    // A list with no condition at all shows every row.
    c.sql = condizioni.isEmpty() ? QStringLiteral("1") : condizioni.join(QStringLiteral(" AND "));
    return c;
}

// The field the list is in, quoted; empty when it has no order.
Result<QString> FinestraElenco::campoOrdine() const
{
    const QString ordine = ricercaAttiva_ >= 0 ? ricerche_.at(ricercaAttiva_).campo : def_.ordine;
    if (ordine.isEmpty())
        return QString();
    return quotaNome(ordine);
}

// The list's queries: its columns, its condition and the search's, in the
// order of the search (or its first one), in the reverse order, and its
// count; every value is bound.
struct FinestraElenco::Lettura {
    QString sql;
    QString inverso;
    QString conteggio;
    QVariantList parametri;
};

Result<FinestraElenco::Lettura> FinestraElenco::lettura() const
{
    QStringList nomi;
    for (const ColonnaElenco &c : def_.colonne)
        nomi << c.campo;
    auto campi = quotaNomi(nomi);
    if (!campi)
        return campi.failure();
    auto tabella = quotaNome(def_.tabella);
    if (!tabella)
        return tabella.failure();
    auto condizione = condizioneMostrata();
    if (!condizione)
        return condizione.failure();
    auto campo = campoOrdine();
    if (!campo)
        return campo.failure();
    // The first order's ties are settled by its further fields.
    auto seguenti = quotaNomi(ricercaAttiva_ < 0 ? def_.poi : QStringList());
    if (!seguenti)
        return seguenti.failure();
    const QString righe = QStringLiteral(" FROM ") + *tabella + QStringLiteral(" WHERE ") + condizione->sql;
    const QString select = QStringLiteral("SELECT ") + campi->join(QStringLiteral(", ")) + righe;
    Lettura l;
    l.parametri = condizione->valori;
    l.conteggio = QStringLiteral("SELECT COUNT(*)") + righe;
    if (campo->isEmpty()) {
        l.sql = select;
    } else {
        // The row id settles ties, so pages read one after the other never
        // repeat or skip a row, and the reverse order is the exact reverse.
        QString avanti = *campo;
        QString indietro = *campo + QStringLiteral(" DESC");
        for (const QString &f : std::as_const(*seguenti)) {
            avanti += QStringLiteral(", ") + f;
            indietro += QStringLiteral(", ") + f + QStringLiteral(" DESC");
        }
        l.sql = select + QStringLiteral(" ORDER BY ") + avanti + QStringLiteral(", rowid");
        l.inverso = select + QStringLiteral(" ORDER BY ") + indietro + QStringLiteral(", rowid DESC");
    }
    return l;
}

// A list that opens at its end knows its size; the others grow a page at
// a time from the first row.
Status FinestraElenco::apriModello(const Database &db)
{
    auto l = lettura();
    if (!l) {
        modello_->svuota();
        return l.failure();
    }
    if (def_.inFondo)
        return modello_->apriContate(db, l->sql, l->inverso, l->conteggio, l->parametri);
    return modello_->apri(db, l->sql, l->parametri);
}

void FinestraElenco::vaiInFondo()
{
    const int n = modello_->rowCount();
    if (!def_.inFondo || n == 0)
        return;
    griglia_->setCurrentIndex(modello_->index(n - 1, 0));
    griglia_->scrollToBottom();
}

void FinestraElenco::cerca(int i)
{
    if (i < 0 || i >= ricerche_.size() || ricerche_.at(i).campo.isEmpty())
        return;
    primaDellaRicerca(i);
    ricercaAttiva_ = i;
    rileggi();
}

void FinestraElenco::rileggiSulPosto(const QString &chiave)
{
    const QModelIndex attuale = griglia_->currentIndex();
    const int riga = attuale.isValid() ? attuale.row() : -1;
    const int colonna = attuale.isValid() ? attuale.column() : 0;
    const QString codice = riga >= 0 ? modello_->riga(riga).text(chiave) : QString();
    const int scorrimento = griglia_->verticalScrollBar()->value();
    rileggi();
    if (riga < 0)
        return;
    // The pages up to the row shown before are read again, then the row
    // of the same key (or the one now in its place) becomes current.
    while (modello_->rowCount() <= riga && modello_->canFetchMore({}))
        modello_->fetchMore({});
    int trovata = -1;
    for (int r = std::max(0, riga - 1); r < std::min(modello_->rowCount(), riga + 2) && trovata < 0; ++r)
        if (modello_->riga(r).text(chiave) == codice)
            trovata = r;
    if (trovata < 0)
        trovata = std::min(riga, modello_->rowCount() - 1);
    if (trovata >= 0)
        griglia_->setCurrentIndex(modello_->index(trovata, colonna));
    griglia_->verticalScrollBar()->setValue(scorrimento);
}

void FinestraElenco::rileggi()
{
    auto db = def_.database ? def_.database() : archivioSocieta();
    if (!db) {
        modello_->svuota();
        errore(db.error());
        return;
    }
    if (Status s = apriModello(*db); !s)
        errore(s.error());
    vedo();
    vaiInFondo();
    dopoLettura();
}

void FinestraElenco::daCapo()
{
    ricercaAttiva_ = -1;
    rileggi();
}

void FinestraElenco::vedo()
{
    griglia_->verticalHeader()->setFixedWidth(kit::twip(def_.margine));
    for (int i = 0; i < def_.colonne.size(); ++i) {
        const int t = def_.colonne.at(i).twip;
        griglia_->setColumnHidden(i, t == 0);
        if (t <= 0)
            continue;
        int larghezza = kit::twip(t);
        // A date is always shown whole, whatever the font.
        if (def_.colonne.at(i).formato == Formato::Data)
            larghezza = std::max(larghezza, kit::larghezzaData(griglia_));
        griglia_->setColumnWidth(i, larghezza);
    }
    kit::allargaAlleIntestazioni(griglia_);
    allargaColonne(0, modello_->rowCount() - 1);
}

// Only the rows already read: widening never reads a page.
void FinestraElenco::allargaColonne(int da, int a)
{
    const QList<int> colonne = colonneTesto();
    for (const auto &[primo, ultimo] : modello_->tratti()) {
        const int dal = std::max(primo, da);
        const int al = std::min(ultimo, a);
        if (dal <= al)
            kit::allargaAlTesto(griglia_, colonne, dal, al);
    }
}

QList<int> FinestraElenco::colonneTesto() const
{
    QList<int> out;
    for (int i = 0; i < def_.colonne.size(); ++i)
        if (def_.colonne.at(i).formato == Formato::Testo && !def_.colonne.at(i).testo)
            out.append(i);
    return out;
}

void FinestraElenco::confermaRiga(const Row &riga)
{
    if (auto r = rigaDaConfermare(riga))
        rigaConfermata(*r);
}

// The fields that name the row again: those of the table's declared unique
// key the list holds, else the list's key.
QStringList FinestraElenco::campiChiave(const Row &riga) const
{
    const Schema &schema = schemaProgramma();
    const TableDecl *t = schema.table(def_.tabella, Store::Company);
    if (!t)
        t = schema.table(def_.tabella, Store::Master);
    QStringList campi;
    if (const Index *chiave = t ? t->uniqueKey() : nullptr)
        for (const QString &c : chiave->columns)
            if (riga.has(c))
                campi << c;
    if (campi.isEmpty() && !def_.colonne.isEmpty())
        campi << (def_.chiave.isEmpty() ? def_.colonne.first().campo : def_.chiave);
    return campi;
}

// Table and key fields are names of our declarations, quoted; the list's
// condition and every value are bound.
Result<std::optional<Row>> FinestraElenco::rigaRiletta(const Row &riga) const
{
    auto db = def_.database ? def_.database() : archivioSocieta();
    if (!db)
        return db.failure();
    auto tabella = quotaNome(def_.tabella);
    if (!tabella)
        return tabella.failure();
    QStringList condizioni;
    QVariantList valori;
    if (CondizioneSql propria = condizioneLista(); !propria.sql.isEmpty()) {
        condizioni << QLatin1Char('(') + propria.sql + QLatin1Char(')');
        valori += propria.valori;
    }
    for (const QString &campo : campiChiave(riga)) {
        auto nome = quotaNome(campo);
        if (!nome)
            return nome.failure();
        // IS: a key left empty (NULL) still finds its row.
        condizioni << *nome + QStringLiteral(" IS ?");
        valori << riga.value(campo);
    }
    if (condizioni.isEmpty())
        return std::optional<Row>(riga);
    return db->first(QStringLiteral("SELECT * FROM ") + *tabella + QStringLiteral(" WHERE ") +
                         condizioni.join(QStringLiteral(" AND ")) + QStringLiteral(" LIMIT 1"),
                     valori);
}

QString FinestraElenco::testoSparita() const { return def_.sparita.isEmpty() ? SceltaNonPiuInArchivio : def_.sparita; }

void FinestraElenco::dopoUltimaRicerca()
{
    griglia_->setFocus(Qt::OtherFocusReason);
    if (!griglia_->currentIndex().isValid() && modello_->rowCount() > 0)
        griglia_->setCurrentIndex(modello_->index(0, 0));
}

bool FinestraElenco::eventFilter(QObject *obj, QEvent *ev)
{
    if (eInvio(ev)) {
        const int i = int(caselle_.indexOf(qobject_cast<QLineEdit *>(obj)));
        if (i >= 0) {
            // A box left out of the chain keeps Enter; the chain passes
            // over it.
            if (ricerche_.at(i).casella.fuoriCatena)
                return true;
            int dopo = i + 1;
            while (dopo < caselle_.size() && ricerche_.at(dopo).casella.fuoriCatena)
                ++dopo;
            if (dopo < caselle_.size())
                caselle_.at(dopo)->setFocus(Qt::OtherFocusReason);
            else
                dopoUltimaRicerca();
            return true;
        }
        if (obj == griglia_) {
            if (auto r = rigaCorrente())
                confermaRiga(*r);
            return true;
        }
    }
    if (obj == griglia_ && ev->type() == QEvent::KeyPress &&
        static_cast<const QKeyEvent *>(ev)->key() == Qt::Key_Escape) {
        esc();
        return true;
    }
    return QWidget::eventFilter(obj, ev);
}

// ---------------------------------------------------------------- picker

void Scelta::consegna(const Row &riga) const
{
    if (ricevitore_)
        ricevitore_(riga);
}

std::optional<Row> FinestraScelta::rigaDaConfermare(const Row &riga)
{
    auto letta = rigaRiletta(riga);
    if (!letta) {
        errore(letta.error());
        return std::nullopt;
    }
    // A choice gone meanwhile is told, and the picker closes handing
    // nothing back, as it closes after any choice.
    if (!*letta) {
        messaggio(testoSparita(), Icona::Avviso);
        close();
        return std::nullopt;
    }
    return *letta;
}

void FinestraScelta::rigaConfermata(const Row &riga)
{
    scelta(riga);
    consegna(riga);
    close();
}

QWidget *apriScelta(const QString &nome, QWidget *apertaDa, Ricevitore ricevitore)
{
    // A picker left open for another window, or another box of this one,
    // starts afresh: its choice now goes here only.
    registro().chiudi(nome);
    return dettaglio::collegaScelta(registro().mostra(nome, apertaDa), apertaDa, std::move(ricevitore));
}

QWidget *dettaglio::collegaScelta(QWidget *w, QWidget *apertaDa, Ricevitore ricevitore)
{
    auto *s = dynamic_cast<Scelta *>(w);
    if (!s)
        return w;
    QPointer<QWidget> chi = apertaDa;
    s->impostaRicevitore([chi, ricevitore = std::move(ricevitore)](const Row &riga) {
        // The opener may have closed while the picker stayed open.
        if (chi && ricevitore)
            ricevitore(riga);
    });
    return w;
}

} // namespace vesk
