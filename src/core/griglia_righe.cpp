#include "core/griglia_righe.h"

#include "core/elenco.h"
#include "core/kit.h"
#include "core/modello_righe.h"
#include "core/tabella_gestita.h"
#include "core/tasti.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>

namespace vesk {

using namespace vesk::data;

void ImpostazioneGriglia::mostra(const QList<std::pair<QString, QString>> &colonne)
{
    campi.clear();
    for (const auto &[campo, intestazione] : colonne) {
        campi << campo;
        for (Column &c : tabella.columns)
            if (c.name == campo)
                c.etichetta = intestazione;
        for (ColonnaLetta &l : lette)
            if (l.colonna.name == campo)
                l.colonna.etichetta = intestazione;
    }
}

LetturaCella vuotoComeZero(const Column &c)
{
    return [c](const QString &testo) -> Result<QVariant> {
        if (testo.trimmed().isEmpty())
            return c.kind == Kind::Integer ? QVariant(qlonglong(0)) : QVariant(0.0);
        return valoreDigitato(c, testo);
    };
}

// The rows' selectors, of a fixed width: a page of rows coming in makes
// the grid lay itself out again, and a header that measured its sections
// each time would cost more than reading the page.
class SelettoriRighe : public QHeaderView {
public:
    explicit SelettoriRighe(QWidget *genitore) : QHeaderView(Qt::Vertical, genitore) {}
    QSize sizeHint() const override { return {kit::twip(LarghezzaSelettori), defaultSectionSize()}; }

private:
    static constexpr int LarghezzaSelettori = 300;
};

// The cell editor: a text column takes at most the column's width, and
// Enter typed in it is told to the grid, which moves on once the cell is
// confirmed.
class EditorRighe : public QStyledItemDelegate {
public:
    explicit EditorRighe(GrigliaRighe *griglia) : QStyledItemDelegate(griglia), griglia_(griglia) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &i) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, i);
        const Column &c = griglia_->modello_->colonne().at(i.column()).colonna;
        if (auto *casella = qobject_cast<QLineEdit *>(editor); casella && c.kind == Kind::Text && c.width > 0)
            casella->setMaxLength(c.width);
        return editor;
    }

protected:
    bool eventFilter(QObject *editor, QEvent *ev) override
    {
        if (eInvio(ev))
            griglia_->invioNellEditor_ = true;
        return QStyledItemDelegate::eventFilter(editor, ev);
    }

private:
    GrigliaRighe *griglia_;
};

GrigliaRighe::GrigliaRighe(ImpostazioneGriglia impostazione, QWidget *parent, QStringView nome)
    : QTableView(parent), imp_(std::move(impostazione))
{
    setObjectName(nome.toString());
    if (imp_.campi.isEmpty())
        for (const Column &c : imp_.tabella.columns)
            imp_.campi << c.name;
    QList<ColonnaRighe> colonne;
    for (int i = 0; i < imp_.campi.size(); ++i) {
        const QString &campo = imp_.campi.at(i);
        ColonnaRighe c;
        c.regola = imp_.regole.value(campo);
        if (const Column *dichiarata = imp_.tabella.column(campo)) {
            c.colonna = *dichiarata;
            c.modificabile = !imp_.solaLettura.contains(i);
        } else {
            auto letta = std::find_if(imp_.lette.cbegin(), imp_.lette.cend(),
                                      [&campo](const ColonnaLetta &l) { return l.colonna.name == campo; });
            Q_ASSERT_X(letta != imp_.lette.cend(), "GrigliaRighe", "a field neither of the table nor read");
            c.colonna = letta->colonna;
            c.sql = letta->sql;
            c.modificabile = false;
        }
        colonne.append(c);
    }
    modello_ = new ModelloRighe(this, std::move(colonne));
    setModel(modello_);
    kit::seguiTesto(this, colonneTesto());
    setItemDelegate(new EditorRighe(this));
    setVerticalHeader(new SelettoriRighe(this));
    // One line per row, as the old grids: a long text ends in "...".
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(imp_.righeIntere ? SelectRows : SelectItems);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &nuovo, const QModelIndex &vecchio) { rigaCambiata(nuovo.row(), vecchio.row()); });
}

GrigliaRighe::~GrigliaRighe() = default;

bool GrigliaRighe::apri(const Database &db)
{
    db_ = db;
    if (!aggiorna())
        return false;
    disponiColonne();
    return true;
}

bool GrigliaRighe::apriArchivioSocieta(const QVariantList &parametri)
{
    Database db;
    if (!vesk::apriArchivioSocieta(db))
        return false;
    imp_.parametri = parametri;
    return apri(db);
}

// The order query reads only the keys; a page reads its rows by key.
// Names are quoted from our declarations; every value is bound.
std::optional<GrigliaRighe::Interrogazioni> GrigliaRighe::interrogazioni() const
{
    QStringList campi;
    for (const ColonnaRighe &c : modello_->colonne()) {
        auto nome = quotaNome(c.colonna.name);
        if (!nome) {
            messaggio(nome.error(), Icona::Errore);
            return std::nullopt;
        }
        campi << (c.sql.isEmpty() ? *nome : c.sql + QStringLiteral(" AS ") + *nome);
    }
    auto tabella = quotaNome(imp_.tabella.name);
    if (!tabella) {
        messaggio(tabella.error(), Icona::Errore);
        return std::nullopt;
    }
    Interrogazioni q;
    q.tabella = *tabella;
    const QString ordine = imp_.ordine.isEmpty() ? QStringLiteral("rowid") : imp_.ordine + QStringLiteral(", rowid");
    q.ordine = QStringLiteral("SELECT rowid FROM ") + *tabella + imp_.filtro + QStringLiteral(" ORDER BY ") + ordine;
    QStringList segnaposti;
    for (int i = 0; i < ModelloRighe::RighePerPagina; ++i)
        segnaposti << QStringLiteral("?");
    q.pagina = QStringLiteral("SELECT rowid, ") + campi.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + *tabella +
               QStringLiteral(" WHERE rowid IN (") + segnaposti.join(QLatin1Char(',')) + QLatin1Char(')');
    return q;
}

bool GrigliaRighe::aggiorna()
{
    const auto q = interrogazioni();
    if (!q)
        return false;
    if (Status letta = modello_->apri(db_, q->ordine, imp_.parametri, q->pagina, imp_.aggiunta); !letta) {
        messaggio(letta.error(), Icona::Errore);
        return false;
    }
    return true;
}

// The row is found by the grid's own condition and `campo`; when every
// row is read and no other row came or went, only that row is read again.
bool GrigliaRighe::aggiornaRiga(const QString &campo, const QVariant &valore)
{
    const auto q = interrogazioni();
    auto nome = quotaNome(campo);
    if (!q || !nome || !db_.isOpen())
        return aggiorna();
    const QString condizione = imp_.filtro.trimmed().isEmpty() ? QStringLiteral(" WHERE ") : imp_.filtro + QStringLiteral(" AND ");
    QVariantList parametri = imp_.parametri;
    parametri << valore;
    auto trovata = db_.first(QStringLiteral("SELECT rowid FROM ") + q->tabella + condizione + *nome + QStringLiteral(" = ?"),
                             parametri);
    if (!trovata) {
        messaggio(trovata.error(), Icona::Errore);
        return false;
    }
    if (!trovata->has_value())
        return aggiorna();
    auto fatto = modello_->aggiornaRiga(q->ordine, imp_.parametri, (**trovata).value(0).toLongLong());
    if (!fatto) {
        messaggio(fatto.error(), Icona::Errore);
        return false;
    }
    if (*fatto < 0)
        return aggiorna();
    kit::allargaAlTesto(this, colonneTesto(), *fatto, *fatto);
    return true;
}

int GrigliaRighe::righe() const { return modello_->memorizzate(); }

int GrigliaRighe::colonna(const QString &campo) const { return int(imp_.campi.indexOf(campo)); }

QString GrigliaRighe::campo(int colonna) const { return imp_.campi.value(colonna); }

// A row not read yet is read first, with the pages before it.
void GrigliaRighe::assicura(int riga) const
{
    while (riga >= modello_->rowCount() && modello_->canFetchMore({})) {
        const int prima = modello_->rowCount();
        modello_->fetchMore({});
        if (modello_->rowCount() == prima)
            break;
    }
}

QVariant GrigliaRighe::valore(int riga, int colonna) const
{
    assicura(riga);
    if (riga < 0 || riga >= modello_->rowCount())
        return {};
    return modello_->riga(riga).valore(colonna);
}

QVariant GrigliaRighe::valore(int riga, const QString &campo) const { return valore(riga, colonna(campo)); }

int GrigliaRighe::rigaDi(const QString &campo, const QString &testo) const
{
    for (int r = 0; r < righe(); ++r)
        if (valore(r, campo).toString().trimmed() == testo.trimmed())
            return r;
    return -1;
}

Row GrigliaRighe::riga(int r) const
{
    assicura(r);
    if (r < 0 || r >= modello_->rowCount())
        return {};
    QVariantList valori;
    for (int c = 0; c < modello_->columnCount(); ++c)
        valori << modello_->riga(r).valore(c);
    return Row(std::make_shared<const QStringList>(imp_.campi), std::move(valori));
}

bool GrigliaRighe::colonnaModificabile(int colonna) const
{
    return colonna >= 0 && colonna < modello_->columnCount() && modello_->colonne().at(colonna).modificabile;
}

Result<QVariant> GrigliaRighe::leggiCella(int colonna, const QString &testo) const
{
    const ColonnaRighe &c = modello_->colonne().at(colonna);
    auto v = c.regola.lettura ? c.regola.lettura(testo) : valoreDigitato(c.colonna, testo);
    if (!v)
        return v;
    if (Status adatto = controllaCella(colonna, *v); !adatto)
        return adatto.failure();
    return v;
}

// The declaration's check, then the code's own table where the column
// names one.
Status GrigliaRighe::controllaCella(int colonna, const QVariant &valore) const
{
    const ColonnaRighe &c = modello_->colonne().at(colonna);
    if (Status adatto = controllaValore(c.colonna, valore); !adatto)
        return adatto;
    if (!c.regola.inArchivio || valore.isNull() || rtrim(valore.toString()).isEmpty())
        return {};
    const CodiceInArchivio &in = *c.regola.inArchivio;
    auto tabella = quotaNome(in.tabella);
    if (!tabella)
        return tabella.failure();
    auto campo = quotaNome(in.campo);
    if (!campo)
        return campo.failure();
    auto trovato = db_.first(QStringLiteral("SELECT 1 FROM ") + *tabella + QStringLiteral(" WHERE ") + *campo +
                                 QStringLiteral(" = ? LIMIT 1"),
                             {valore});
    if (!trovato)
        return trovato.failure();
    if (!trovato->has_value())
        return fail(in.messaggio.isEmpty() ? messaggioNonInArchivio(c.colonna) : in.messaggio);
    return {};
}

bool GrigliaRighe::scriviCella(int riga, const QString &campo, const QString &testo)
{
    const int c = colonna(campo);
    assicura(riga);
    if (riga < 0 || riga >= modello_->rowCount() || !colonnaModificabile(c))
        return false;
    auto v = leggiCella(c, testo);
    if (!v) {
        cellaRifiutata_ = true;
        messaggio(v.error(), Icona::Errore);
        return false;
    }
    return metti(riga, c, *v);
}

bool GrigliaRighe::impostaValore(int riga, const QString &campo, const QVariant &valore)
{
    const int c = colonna(campo);
    assicura(riga);
    if (riga < 0 || riga >= modello_->rowCount() || c < 0)
        return false;
    if (Status adatto = controllaCella(c, valore); !adatto) {
        messaggio(adatto.error(), Icona::Errore);
        return false;
    }
    return metti(riga, c, valore);
}

bool GrigliaRighe::metti(int riga, int colonna, const QVariant &valore)
{
    modello_->cambia(riga, colonna, valore);
    if (!imp_.scriviOgniCella || salvaRiga(riga))
        return true;
    cellaRifiutata_ = true;
    // A row read again meanwhile has no such row any more.
    if (riga < modello_->rowCount())
        modello_->ripristina(riga);
    return false;
}

Status GrigliaRighe::scriviPredefinita(RigaDaScrivere &riga) const
{
    auto scritta = scriviRigaGriglia(db_, imp_.tabella, riga.rowid, riga.valori, imp_.controlli);
    if (!scritta)
        return scritta.failure();
    riga.rowid = scritta->rowid;
    riga.valori = scritta->valori;
    return {};
}

bool GrigliaRighe::salvaRiga(int riga)
{
    if (riga < 0 || riga >= modello_->rowCount() || !modello_->riga(riga).cambiata())
        return true;
    const RigaLetta &letta = modello_->riga(riga);
    const QList<ColonnaRighe> &colonne = modello_->colonne();
    RigaDaScrivere r;
    r.rowid = letta.rowid;
    QList<int> scritte;
    for (int i = 0; i < colonne.size(); ++i) {
        if (!colonne.at(i).sql.isEmpty())
            continue;
        scritte << i;
        r.valori.append({colonne.at(i).colonna.name, letta.valore(i)});
        if (letta.digitate.contains(i))
            r.cambiati << colonne.at(i).colonna.name;
    }
    const Status s = imp_.scrivi ? imp_.scrivi(db_, r) : scriviPredefinita(r);
    if (!s) {
        messaggio(s.error(), Icona::Errore);
        if (s.causa() == Causa::Scomparsa) {
            // Not while a cell's editor is handing its text over, nor
            // while the cursor is moving off the row: the rows are read
            // again once that is done.
            if (state() == EditingState || inSalvataggio_)
                QMetaObject::invokeMethod(this, &GrigliaRighe::aggiorna, Qt::QueuedConnection);
            else
                aggiorna();
        } else if (!imp_.scriviOgniCella)
            setCurrentIndex(modello_->index(riga, std::max(0, currentIndex().column())));
        return false;
    }
    QVariantList valori;
    for (int c = 0; c < colonne.size(); ++c)
        valori << modello_->riga(riga).valore(c);
    for (int k = 0; k < scritte.size() && k < r.valori.size(); ++k)
        valori[scritte.at(k)] = r.valori.at(k).second;
    modello_->scritta(riga, r.rowid, std::move(valori));
    Q_EMIT rigaScritta(riga);
    return true;
}

bool GrigliaRighe::eliminaRiga(int riga)
{
    if (!imp_.eliminazione || riga < 0 || riga >= righe())
        return false;
    assicura(riga);
    const qint64 rowid = modello_->riga(riga).rowid;
    const Status esito = imp_.elimina ? imp_.elimina(db_, rowid) : eliminaRigaGriglia(db_, imp_.tabella, rowid, imp_.controlli);
    if (!esito) {
        messaggio(testoRifiuto(esito.failure(), {}, db_.path()), Icona::Errore);
        return false;
    }
    modello_->togli(riga);
    Q_EMIT rigaEliminata(riga);
    return true;
}

bool GrigliaRighe::chiediEliminazione(int riga)
{
    if (!imp_.eliminazione || riga < 0 || riga >= righe())
        return false;
    if (messaggio(imp_.domandaElimina, imp_.iconaDomanda, Pulsanti::SiNo) != Risposta::Si)
        return false;
    return eliminaRiga(riga);
}

void GrigliaRighe::ripristinaRiga(int riga)
{
    if (riga >= 0 && riga < modello_->rowCount())
        modello_->ripristina(riga);
}

int GrigliaRighe::rigaCorrente() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() && i.row() < righe() ? i.row() : -1;
}

void GrigliaRighe::vaiARiga(int riga)
{
    assicura(riga);
    if (riga < 0 || riga >= modello_->rowCount())
        return;
    const QModelIndex attuale = currentIndex();
    setCurrentIndex(modello_->index(riga, attuale.isValid() ? attuale.column() : 0));
}

// The layout's widths, each column at least as wide as its heading; a
// column the layout gives no width fits its heading and its values.
void GrigliaRighe::disponiColonne()
{
    for (int i : std::as_const(imp_.nascoste))
        setColumnHidden(i, true);
    for (int i = 0; i < modello_->columnCount(); ++i) {
        if (isColumnHidden(i))
            continue;
        if (i < imp_.larghezze.size())
            setColumnWidth(i, kit::twip(imp_.larghezze.at(i)));
        else
            resizeColumnToContents(i);
        // A date is always shown whole, whatever the font.
        if (modello_->colonne().at(i).colonna.kind == data::Kind::Date)
            setColumnWidth(i, std::max(columnWidth(i), kit::larghezzaData(this)));
    }
    kit::allargaAlleIntestazioni(this);
    kit::allargaAlTesto(this, colonneTesto(), 0, modello_->rowCount() - 1);
}

QList<int> GrigliaRighe::colonneTesto() const
{
    QList<int> out;
    for (int i = 0; i < modello_->columnCount(); ++i)
        if (modello_->colonne().at(i).colonna.kind == data::Kind::Text)
            out.append(i);
    return out;
}

// The next column to type in from `colonna` (`verso` 1 onward, -1 back):
// the shown ones that can be changed, or every shown one in a grid where
// none can.  -1 when the row has no more.
int GrigliaRighe::colonnaVicina(int colonna, int verso) const
{
    bool qualcuna = false;
    for (int i = 0; i < modello_->columnCount(); ++i)
        qualcuna |= !isColumnHidden(i) && colonnaModificabile(i);
    for (int i = colonna + verso; i >= 0 && i < modello_->columnCount(); i += verso)
        if (!isColumnHidden(i) && (!qualcuna || colonnaModificabile(i)))
            return i;
    return -1;
}

// Enter and Tab (`verso` 1) or Shift+Tab (-1): the next cell of the row,
// or past the row's last cell the row is written and the cursor goes to
// the next row; a refused row keeps the cursor.
void GrigliaRighe::avanza(int verso)
{
    const QModelIndex i = currentIndex();
    if (!i.isValid())
        return;
    if (const int c = colonnaVicina(i.column(), verso); c >= 0) {
        setCurrentIndex(modello_->index(i.row(), c));
        return;
    }
    if (!salvaRiga(i.row()))
        return;
    const int riga = i.row() + verso;
    assicura(riga);
    if (riga < 0 || riga >= modello_->rowCount())
        return;
    setCurrentIndex(modello_->index(riga, colonnaVicina(verso > 0 ? -1 : modello_->columnCount(), verso)));
}

void GrigliaRighe::rigaCambiata(int nuova, int vecchia)
{
    if (inSalvataggio_ || vecchia == nuova || imp_.scriviOgniCella)
        return;
    inSalvataggio_ = true;
    salvaRiga(vecchia);
    inSalvataggio_ = false;
}

void GrigliaRighe::apriScelta(int riga, int colonna)
{
    const SceltaColonna scelta = *modello_->colonne().at(colonna).regola.scelta;
    QPointer<GrigliaRighe> io(this);
    vesk::apriScelta(scelta.finestra, window(), [io, riga, campi = scelta.campi](const Row &r) {
        if (!io || riga >= io->modello_->rowCount())
            return;
        for (const auto &[da, a] : campi)
            if (!io->impostaValore(riga, a, r.value(da)))
                return;
    });
}

void GrigliaRighe::keyPressEvent(QKeyEvent *ev)
{
    // A key the cell's editor left alone reaches the grid too: the editor
    // answers it when it closes (closeEditor).
    if (state() == EditingState) {
        QTableView::keyPressEvent(ev);
        return;
    }
    const QModelIndex i = currentIndex();
    switch (ev->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (imp_.invio)
            imp_.invio(rigaCorrente());
        else
            avanza(1);
        return;
    case Qt::Key_Tab:
        avanza(1);
        return;
    case Qt::Key_Backtab:
        avanza(-1);
        return;
    case Qt::Key_Delete:
        if (!imp_.eliminazione)
            break;
        chiediEliminazione(i.row());
        return;
    case Qt::Key_Escape:
        if (!i.isValid() || !modello_->riga(i.row()).cambiata())
            break;
        ripristinaRiga(i.row());
        return;
    case Qt::Key_F3:
        if (!i.isValid() || !modello_->colonne().at(i.column()).regola.scelta)
            break;
        apriScelta(i.row(), i.column());
        return;
    default:
        break;
    }
    QTableView::keyPressEvent(ev);
}

void GrigliaRighe::commitData(QWidget *editor)
{
    cellaRifiutata_ = false;
    QTableView::commitData(editor);
}

// After an edit closes: Enter that confirmed the cell moves on (or runs
// the window's Enter action), Tab and Shift+Tab move on as on the grid,
// and Esc puts the row back as stored.  A refused cell keeps the cursor.
void GrigliaRighe::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    const bool invio = invioNellEditor_ && hint == QAbstractItemDelegate::SubmitModelCache;
    invioNellEditor_ = false;
    const bool avanti = hint == QAbstractItemDelegate::EditNextItem;
    const bool indietro = hint == QAbstractItemDelegate::EditPreviousItem;
    QTableView::closeEditor(editor, avanti || indietro ? QAbstractItemDelegate::NoHint : hint);
    if (hint == QAbstractItemDelegate::RevertModelCache) {
        ripristinaRiga(currentIndex().row());
        return;
    }
    if (cellaRifiutata_ || !(invio || avanti || indietro))
        return;
    if (invio && imp_.invio && imp_.invioDopoCella)
        imp_.invio(rigaCorrente());
    else
        avanza(indietro ? -1 : 1);
}

} // namespace vesk
