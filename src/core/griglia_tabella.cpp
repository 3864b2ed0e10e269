#include "core/griglia_tabella.h"

#include "core/kit.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/messaggi.h"
#include "core/percorsi.h"
#include "core/registro.h"
#include "core/schema_programma.h"
#include "core/tabella_gestita.h"

#include <QAbstractTableModel>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;

namespace {

QString testoCella(const QVariant &v, Kind kind)
{
    if (v.isNull() || !v.isValid())
        return {};
    switch (kind) {
    case Kind::Real:
        return numeroComeMemorizzato(v.toDouble());
    case Kind::Date:
        return dataBreve(v.toString());
    default:
        return v.toString();
    }
}

// A value typed into a cell of column `c`, read as its kind and held to
// the column's declaration; the refusals name the column by its heading.
Result<QVariant> daTesto(const QString &testo, const Column &c)
{
    const QString t = rtrim(testo);
    if (t.isEmpty())
        return QVariant();
    QVariant valore;
    switch (c.kind) {
    case Kind::Integer: {
        bool ok = false;
        const qint64 n = t.trimmed().toLongLong(&ok);
        if (!ok)
            return fail(QStringLiteral("ATTENZIONE !!! Il campo %1 deve contenere un numero intero").arg(c.intestazione()));
        valore = n;
        break;
    }
    case Kind::Real: {
        auto n = leggiNumero(t);
        if (!n)
            return fail(QStringLiteral("ATTENZIONE !!! Il campo %1 deve contenere un numero").arg(c.intestazione()));
        valore = *n;
        break;
    }
    case Kind::Date:
    case Kind::DateTime: {
        auto d = leggiData(t);
        if (!d)
            return fail(QStringLiteral("La data inserita non è corretta !!!"));
        valore = d->toString(Qt::ISODate);
        break;
    }
    case Kind::Text:
        valore = t;
        break;
    }
    if (auto adatto = controllaValore(c, valore); !adatto)
        return adatto.failure();
    return valore;
}

// The cell editor of a text column takes at most the column's width.
class EditorCelle : public QStyledItemDelegate {
public:
    EditorCelle(QList<Column> colonne, QObject *parent) : QStyledItemDelegate(parent), colonne_(std::move(colonne)) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &i) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, i);
        const Column &c = colonne_.at(i.column());
        if (auto *casella = qobject_cast<QLineEdit *>(editor); casella && c.kind == Kind::Text && c.width > 0)
            casella->setMaxLength(c.width);
        return editor;
    }

private:
    QList<Column> colonne_;
};

} // namespace

struct RigaGriglia {
    qint64 rowid = 0;           // 0: the empty last line, not yet written
    QVariantList valori;
    bool modificata = false;
};

class ModelloGriglia : public QAbstractTableModel {
public:
    ModelloGriglia(const ImpostazioneGriglia &imp, QObject *parent) : QAbstractTableModel(parent), imp_(imp)
    {
        for (const QString &campo : imp_.campi) {
            const Column *c = imp_.tabella.column(campo);
            Q_ASSERT(c);
            colonne_.append(*c);
        }
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(righe_.size()); }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(colonne_.size());
    }

    QVariant data(const QModelIndex &i, int role) const override
    {
        if (!i.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return testoCella(righe_.at(i.row()).valori.at(i.column()), colonne_.at(i.column()).kind);
    }

    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (role != Qt::DisplayRole || o != Qt::Horizontal || section < 0 || section >= colonne_.size())
            return QAbstractTableModel::headerData(section, o, role);
        return colonne_.at(section).intestazione();
    }

    Qt::ItemFlags flags(const QModelIndex &i) const override
    {
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (!imp_.solaLettura.contains(i.column()))
            f |= Qt::ItemIsEditable;
        return f;
    }

    bool setData(const QModelIndex &i, const QVariant &value, int role) override
    {
        if (role != Qt::EditRole)
            return false;
        auto v = daTesto(value.toString(), colonne_.at(i.column()));
        if (!v) {
            messaggio(v.error(), Icona::Errore);
            return false;
        }
        RigaGriglia &r = righe_[i.row()];
        r.valori[i.column()] = *v;
        r.modificata = true;
        Q_EMIT dataChanged(i, i);
        return true;
    }

    void carica(QList<RigaGriglia> righe)
    {
        beginResetModel();
        righe_ = std::move(righe);
        if (imp_.aggiunta)
            righe_.append(vuota());
        endResetModel();
    }

    RigaGriglia vuota() const
    {
        RigaGriglia r;
        for (qsizetype i = 0; i < colonne_.size(); ++i)
            r.valori.append(QVariant());
        return r;
    }

    void scritta(int riga, qint64 rowid)
    {
        RigaGriglia &r = righe_[riga];
        const bool nuova = r.rowid == 0;
        r.rowid = rowid;
        r.modificata = false;
        if (nuova && imp_.aggiunta) {
            beginInsertRows({}, int(righe_.size()), int(righe_.size()));
            righe_.append(vuota());
            endInsertRows();
        }
    }

    void togli(int riga)
    {
        beginRemoveRows({}, riga, riga);
        righe_.removeAt(riga);
        endRemoveRows();
    }

    QList<RigaGriglia> righe_;
    QList<Column> colonne_;

private:
    const ImpostazioneGriglia &imp_;
};

GrigliaTabella::GrigliaTabella(ImpostazioneGriglia impostazione, QWidget *parent)
    : QWidget(parent), imp_(std::move(impostazione))
{
    setWindowTitle(imp_.titolo);
    if (imp_.campi.isEmpty())
        for (const Column &c : imp_.tabella.columns)
            imp_.campi << c.name;
    Label2 = kit::etichetta(this, u"Label2", QString());
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // One line per row, as the old grids: a long text ends in "...".
    DBGrid1->setWordWrap(false);
    DBGrid1->verticalHeader()->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 6);
    modello_ = new ModelloGriglia(imp_, this);
    DBGrid1->setModel(modello_);
    DBGrid1->setItemDelegate(new EditorCelle(modello_->colonne_, DBGrid1));
    DBGrid1->installEventFilter(this);
    Command1 = kit::pulsanteImmagine(this, u"Command1", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));

    corpo_ = new QVBoxLayout(this);
    corpo_->addWidget(Label2);
    corpo_->addWidget(DBGrid1, 1);
    pulsanti_ = new QHBoxLayout;
    pulsanti_->addStretch();
    pulsanti_->addWidget(Command1);
    pulsanti_->addWidget(Command2);
    corpo_->addLayout(pulsanti_);

    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &nuovo, const QModelIndex &vecchio) { rigaCambiata(nuovo.row(), vecchio.row()); });
}

GrigliaTabella::~GrigliaTabella() = default;

int GrigliaTabella::rigaCorrente() const
{
    const QModelIndex i = DBGrid1->currentIndex();
    return i.isValid() && i.row() < righe() ? i.row() : -1;
}

void GrigliaTabella::vaiARiga(int riga)
{
    if (riga < 0 || riga >= DBGrid1->model()->rowCount())
        return;
    const QModelIndex attuale = DBGrid1->currentIndex();
    DBGrid1->setCurrentIndex(DBGrid1->model()->index(riga, attuale.isValid() ? attuale.column() : 0));
}

bool GrigliaTabella::carica()
{
    auto db = Database::open(percorsi::risolvi(contesto().percorso_archivio.trimmed()));
    if (!db) {
        messaggio(db.error(), Icona::Errore);
        return false;
    }
    db_ = *db;
    Label2->setText(contesto().descrizione_societa.value());
    if (!aggiorna())
        return false;
    vedo();
    kit::adattaAllaGriglia(this, DBGrid1);
    return true;
}

// The layout's widths, each column at least as wide as its heading; a
// column the layout gives no width fits its heading and its values.
void GrigliaTabella::vedo()
{
    for (int i : imp_.nascoste)
        DBGrid1->setColumnHidden(i, true);
    for (int i = 0; i < modello_->columnCount(); ++i) {
        if (DBGrid1->isColumnHidden(i))
            continue;
        if (i < imp_.larghezze.size())
            DBGrid1->setColumnWidth(i, kit::twip(imp_.larghezze.at(i)));
        else
            DBGrid1->resizeColumnToContents(i);
    }
    kit::allargaAlleIntestazioni(DBGrid1);
}

bool GrigliaTabella::aggiorna()
{
    auto campi = data::quotaNomi(imp_.campi);
    if (!campi) {
        messaggio(campi.error(), Icona::Errore);
        return false;
    }
    auto tabella = data::quotaNome(imp_.tabella.name);
    if (!tabella) {
        messaggio(tabella.error(), Icona::Errore);
        return false;
    }
    const QString sql = QStringLiteral("SELECT rowid AS riga_interna, %1 FROM %2%3%4")
                            .arg(campi->join(QStringLiteral(", ")), *tabella, imp_.filtro,
                                 imp_.ordine.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + imp_.ordine);
    auto righe = db_.query(sql, imp_.parametri);
    if (!righe) {
        messaggio(righe.error(), Icona::Errore);
        return false;
    }
    QList<RigaGriglia> out;
    for (const Row &r : *righe) {
        RigaGriglia g;
        g.rowid = r.integer(QStringLiteral("riga_interna"));
        for (int i = 1; i < r.size(); ++i)
            g.valori.append(r.value(i));
        out.append(g);
    }
    modello_->carica(std::move(out));
    return true;
}

int GrigliaTabella::righe() const { return int(modello_->righe_.size()) - (imp_.aggiunta ? 1 : 0); }

QVariant GrigliaTabella::valore(int riga, const QString &campo) const
{
    return modello_->righe_.at(riga).valori.value(int(imp_.campi.indexOf(campo)));
}

bool GrigliaTabella::scriviCella(int riga, const QString &campo, const QString &testo)
{
    const int colonna = int(imp_.campi.indexOf(campo));
    Q_ASSERT(colonna >= 0);
    const QModelIndex i = modello_->index(riga, colonna);
    if (!(modello_->flags(i) & Qt::ItemIsEditable))
        return false;
    return modello_->setData(i, testo, Qt::EditRole);
}

ControlliGriglia GrigliaTabella::controlli()
{
    return {[this](Values &riga) { return controllaRiga(riga); },
            [this](const Database &db, const Row &prima, const Values &dopo) { return controllaModifica(db, prima, dopo); },
            [this](const Database &db, const Row &riga) { return controllaEliminazione(db, riga); }};
}

bool GrigliaTabella::salvaRiga(int riga)
{
    if (riga < 0 || riga >= modello_->rowCount())
        return true;
    if (!modello_->righe_.at(riga).modificata)
        return true;
    Values valori;
    for (int i = 0; i < imp_.campi.size(); ++i)
        valori.append({imp_.campi.at(i), modello_->righe_.at(riga).valori.at(i)});
    auto scritta = scriviRigaGriglia(db_, imp_.tabella, modello_->righe_.at(riga).rowid, std::move(valori), controlli());
    if (!scritta) {
        messaggio(scritta.error(), Icona::Errore);
        DBGrid1->setCurrentIndex(modello_->index(riga, 0));
        return false;
    }
    RigaGriglia &r = modello_->righe_[riga];
    for (int i = 0; i < imp_.campi.size(); ++i)
        r.valori[i] = scritta->valori.at(i).second;
    modello_->scritta(riga, scritta->rowid);
    Q_EMIT modello_->dataChanged(modello_->index(riga, 0), modello_->index(riga, int(imp_.campi.size()) - 1));
    return true;
}

Status GrigliaTabella::controllaEliminazione(const Database &db, const Row &riga)
{
    const Index *chiave = imp_.tabella.uniqueKey();
    if (!chiave)
        return {};
    QVariantList valori;
    for (const QString &campo : chiave->columns)
        valori << riga.value(campo);
    // The referrers declared with the program's schema (later folders add
    // theirs there); the table's own declaration when none was registered.
    if (schemaProgramma().table(imp_.tabella.name, imp_.tabella.store))
        return checkNotReferenced(db, schemaProgramma(), imp_.tabella.name, valori);
    Schema proprio;
    proprio.add(imp_.tabella);
    return checkNotReferenced(db, proprio, imp_.tabella.name, valori);
}

bool GrigliaTabella::eliminaRiga(int riga)
{
    if (!imp_.eliminazione || riga < 0 || riga >= righe())
        return false;
    const qint64 rowid = modello_->righe_.at(riga).rowid;
    if (rowid == 0) {
        modello_->togli(riga);
        return true;
    }
    auto esito = eliminaRigaGriglia(db_, imp_.tabella, rowid, controlli());
    if (!esito) {
        messaggio(testoRifiuto(esito.failure(), {}, db_.path()), Icona::Errore);
        return false;
    }
    modello_->togli(riga);
    return true;
}

bool GrigliaTabella::chiediEliminazione(int riga)
{
    if (!imp_.eliminazione || riga < 0 || riga >= righe() || modello_->righe_.at(riga).rowid == 0)
        return false;
    if (messaggio(imp_.domandaElimina, Icona::Nessuna, Pulsanti::SiNo) != Risposta::Si)
        return false;
    return eliminaRiga(riga);
}

void GrigliaTabella::rigaCambiata(int nuova, int vecchia)
{
    if (inSalvataggio_ || vecchia == nuova)
        return;
    inSalvataggio_ = true;
    salvaRiga(vecchia);
    inSalvataggio_ = false;
}

void GrigliaTabella::closeEvent(QCloseEvent *ev)
{
    // Closing writes the row being edited; a row the table refuses is
    // reported and dropped, as closing leaves nothing in edit.
    salvaRiga(DBGrid1->currentIndex().row());
    QWidget::closeEvent(ev);
}

bool GrigliaTabella::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == DBGrid1 && ev->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(ev)->key() == Qt::Key_Delete) {
        chiediEliminazione(DBGrid1->currentIndex().row());
        return true;
    }
    return QWidget::eventFilter(obj, ev);
}

} // namespace vesk
