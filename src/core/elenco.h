#pragma once
// The searchable list every list window and picker is made of: a
// declared query with bound values, columns with headings, widths and
// formats, and search boxes that each start the list at the typed value
// of its field (`field >= ?`, in that field's order; an empty box starts
// it at the first row, still in that order).  The rows are read
// by one read-only model that fetches them a page at a time as the grid
// scrolls, so a list of 100,000 rows opens at once.  A list that opens on
// its last row counts its rows first and reads only the pages it shows.
//
// A picker is a list that hands the chosen row back to the window that
// opened it, through the receiver that window passed: the picker never
// knows who opened it.

#include "core/campi.h"
#include "core/messaggi.h"
#include "core/registro.h"
#include "data/database.h"

#include <QAbstractTableModel>
#include <QWidget>
#include <functional>
#include <map>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;
class QVBoxLayout;

namespace vesk {

struct ColonnaElenco {
    QString campo;              // a column of the query's table ("codutente")
    QString intestazione;       // heading shown
    int twip = 1000;            // width in twips; 0 hides the column
    Formato formato = Formato::Testo;
    // How a value is shown, when the format alone does not say it.
    std::function<QString(const QVariant &)> testo = {};
    // Shown right-aligned whatever its format (numbers always are).
    bool aDestra = false;
};

struct RicercaElenco {
    Campo casella;              // the search box (a member of the window)
    // The field it positions the list on; empty for a box that only takes
    // its place in the Enter chain and searches nothing.
    QString campo;
    // A box whose row says senzaInvio() is left out of the Enter chain of
    // the search boxes: Enter there stays, and the chain passes over it.
};

// The delete of a list whose rows have a card: the Yes/No question, the
// delete rule (in a transaction of its own, refusing a row that other rows
// still name with Causa::Riferita), and the words for that refusal.
struct EliminazioneElenco {
    QString domanda;
    Icona icona = Icona::Nessuna;
    std::function<Status(const data::Database &db)> elimina;
    // Shown when rows still refer to the row (or it is gone); empty: the
    // rule's own text.  Any other failure says its real cause.
    QString rifiuto;
};

struct DefinizioneElenco {
    QString tabella;            // a table of our declarations
    QString condizione;         // fixed condition with '?' values, or empty
    // The condition's values, read each time the list is read.
    std::function<QVariantList()> parametri = {};
    // A condition whose shape changes (the window chooses among several),
    // with its values, read each time the list is read; when given it
    // stands for `condizione` and `parametri`.
    std::function<data::CondizioneSql()> filtro = {};
    QList<ColonnaElenco> colonne;
    QString ordine;             // the field the list is in before any search
    // Fields that settle the ties of that first order, in turn, before the
    // row id does (a list in year and number order).
    QStringList poi;
    QString griglia = QStringLiteral("flex1");
    int margine = 300;          // width of the grid's row headers, in twips
    // When given, the list (search boxes, grid, buttons) sits on the one
    // page, titled `pagina`, of a tab holder of this name.
    QString schede;
    QString pagina;
    // Which database: the company database of the working context unless
    // this gives another.
    std::function<Result<data::Database>()> database = {};
    // The list reads its rows again, keeping its place on the row of the
    // same `chiave` (empty: the first column's field), whenever a save
    // commits a write to its table or to one of these.
    QStringList segue;
    QString chiave;
    // The list opens, and is read again, positioned on its last row: it
    // counts its rows and reads only the pages the grid shows, from the
    // end, whatever their number.
    bool inFondo = false;
    // A picker's words when the row chosen is no longer in the archive;
    // empty: SceltaNonPiuInArchivio.
    QString sparita;
};

inline const QString SceltaNonPiuInArchivio =
    QStringLiteral("ATTENZIONE !!! La riga scelta non è più in archivio: nessun dato è stato riportato.");

// The read-only model over the rows of a list: the query is read again a
// page at a time (LIMIT/OFFSET), nothing is kept open between pages.
// Either the rows grow a page at a time from the first as the grid asks
// for more, or (a list that knows its size) every row is there from the
// start and each page is read the first time one of its rows is asked for.
class ModelloElenco : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int RighePerPagina = 200;

    ModelloElenco(QList<ColonnaElenco> colonne, QObject *parent = nullptr);

    // Starts again on `sql` (a SELECT without LIMIT) with `parametri`;
    // reads its first page.
    Status apri(data::Database db, QString sql, QVariantList parametri);
    // Starts again on `sql` knowing how many rows it holds from
    // `conteggio` (a SELECT COUNT(*) of the same rows, same values): reads
    // only the count.  A page is read when one of its rows is first asked
    // for; a page nearer the end than the start is read through `inverso`
    // (the same query in the reverse order) when it is given, so the last
    // rows of a long list cost no more than the first.
    Status apriContate(data::Database db, QString sql, QString inverso, QString conteggio, QVariantList parametri);
    void svuota();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    // Row `i`; in a list that knows its size, its page is read when it
    // was not yet.  A row gone since the count is an empty row (no
    // fields).
    const data::Row &riga(int i) const;
    // Whether row `i` has been read (asking for it reads nothing).
    bool letta(int i) const;
    // The runs of rows read, first and last of each, in order.
    QList<std::pair<int, int>> tratti() const;
    // How many rows have been read from the database since the list was
    // last opened.
    qint64 righeLette() const { return lette_; }
    // The last error of a page read (empty when none).
    const QString &errore() const { return errore_; }

Q_SIGNALS:
    // A list that knows its size read the rows `da` to `a` (sent once the
    // read is over, from the event loop).
    void pagineLette(int da, int a);

private:
    Status leggiPagina();
    Result<data::Rows> leggi(qint64 dal, int quante) const;
    const data::Rows &pagina(int p) const;

    QList<ColonnaElenco> colonne_;
    data::Database db_;
    QString sql_;
    QString inverso_;
    QVariantList parametri_;
    data::Rows righe_;
    bool finito_ = true;
    // A list that knows its size: its count and the pages read, by number.
    bool contate_ = false;
    int totale_ = 0;
    mutable std::map<int, data::Rows> pagine_;
    mutable qint64 lette_ = 0;
    mutable QString errore_;
};

// A list window: search boxes on top, the grid, and a row of the
// window's own buttons at the bottom (`pulsanti()`).
class FinestraElenco : public QWidget, public Caricabile {
    Q_OBJECT
public:
    ~FinestraElenco() override;

    // Reads the list from the start, in its first order.
    bool carica() override;

    QTableView *griglia() const { return griglia_; }
    ModelloElenco *modello() const { return modello_; }
    QLineEdit *casellaRicerca(int i) const;
    // The label above search box `i`.
    QLabel *etichettaRicerca(int i) const;
    // The tab holder the list sits in (null when the list has none).
    QTabWidget *schede() const { return schede_; }
    // The row under the grid's cursor, if any.
    std::optional<data::Row> rigaCorrente() const;
    // Every row the list shows, the pages not read yet included.
    QList<data::Row> righeMostrate() const;
    // Starts the list at the text of search box `i` (as its typing does).
    void cerca(int i);
    // Reads the list again with the current search.
    void rileggi();
    // Reads the list again in its first order, with no search (a window
    // whose selection changed).
    void daCapo();
    // The condition of the rows shown (the list's own and the search's),
    // for the totals, prints and exports that follow them.
    Result<data::CondizioneSql> condizioneMostrata() const;
    // The same, keeping the place: the row of the same key (column
    // `chiave`, or the row now in its place) stays current and the grid
    // keeps its scroll.
    void rileggiSulPosto(const QString &chiave);

protected:
    FinestraElenco(DefinizioneElenco definizione, QList<RicercaElenco> ricerche, QWidget *parent = nullptr);

    // Makes the search boxes (members of the window): the window's own
    // constructor calls it, once its members exist.
    void costruisciRicerche();
    // Tab goes through the search boxes, the grid, then the window's own
    // controls `proprie` in that order (the tab holder, a page or boxes
    // the window adds to the list).
    void ordineTab(const QList<QWidget *> &proprie);
    // Enter in each of the window's own boxes `proprie` moves to the next
    // one, and from the last into the grid.
    void catenaInvio(const QList<QWidget *> &proprie) { catena_ = proprie; }
    // Where the window puts its own buttons.
    QHBoxLayout *pulsanti() const { return pulsanti_; }
    // The column of the list: search boxes, grid, buttons (a window adds a
    // heading of its own on top, or a control that shares the grid's
    // place).
    QVBoxLayout *corpo() const { return corpo_; }
    // The rows of the search boxes: labels on row 0, boxes on row 1, one
    // column each (a window may add a control of its own after them).
    QGridLayout *barra() const { return barra_; }
    // The value search box `i` starts the list at (invalid when it is
    // empty or searches nothing).
    QVariant valoreRicerca(int i) const;
    // The field the list is in before any search, for a window whose
    // order is chosen by the user (read at the next reading).
    void impostaOrdine(const QString &campo) { def_.ordine = campo; }
    // The row Enter or a double click confirms, as `rigaConfermata` gets
    // it; none stops the confirmation.  A list confirms the row it shows.
    virtual std::optional<data::Row> rigaDaConfermare(const data::Row &riga) { return riga; }
    // The row `riga` read again from the archive, every field of the table
    // (by the table's declared unique key, else the list's `chiave` or first
    // column, within the list's condition): none when it was deleted since
    // it was listed.
    Result<std::optional<data::Row>> rigaRiletta(const data::Row &riga) const;
    // The words for a chosen row gone from the archive.
    QString testoSparita() const;
    // A click on a row.
    virtual void rigaCliccata(const data::Row &riga) { Q_UNUSED(riga); }
    // Enter or a double click on a row.
    virtual void rigaConfermata(const data::Row &riga) { Q_UNUSED(riga); }
    // Before a search of box `i` reads the list.
    virtual void primaDellaRicerca(int i) { Q_UNUSED(i); }
    // After every read of the list (load, search, reading again).
    virtual void dopoLettura() {}
    // Enter in the last search box: into the grid, unless the window says
    // otherwise.
    virtual void dopoUltimaRicerca();
    // Esc in a search box or in the grid: nothing, unless the window says
    // otherwise.
    virtual void esc() {}
    // The row the card and delete buttons act on: the one under the
    // cursor, else the list's first.
    std::optional<data::Row> rigaScelta() const;
    // Asks, deletes through the rule and reads the list again on its
    // place; a refusal is shown in the rule's words.  False when nothing
    // was deleted.
    bool eliminaConDomanda(const EliminazioneElenco &e);
    // After a delete: the list read again from its start, nothing chosen,
    // unless the window says otherwise.
    virtual void dopoEliminazione() { rileggi(); }
    // Another save wrote the rows the list shows: it reads them again on
    // its place, unless the window says otherwise.
    virtual void modificheAltrui();

    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    struct Lettura;
    void vedo();
    // The columns that show text as it is stored, widened to their values.
    QList<int> colonneTesto() const;
    // Widens the text columns to the rows `da` to `a` that are read.
    void allargaColonne(int da, int a);
    data::CondizioneSql condizioneLista() const;
    Result<Lettura> lettura() const;
    Status apriModello(const data::Database &db);
    void vaiInFondo();
    QStringList campiChiave(const data::Row &riga) const;
    void confermaRiga(const data::Row &riga);
    Result<QString> campoOrdine() const;

    DefinizioneElenco def_;
    QList<RicercaElenco> ricerche_;
    QList<QLineEdit *> caselle_;
    QList<QLabel *> etichette_;
    QTableView *griglia_ = nullptr;
    ModelloElenco *modello_ = nullptr;
    QHBoxLayout *pulsanti_ = nullptr;
    QGridLayout *barra_ = nullptr;
    QVBoxLayout *corpo_ = nullptr;
    QTabWidget *schede_ = nullptr;
    int ricercaAttiva_ = -1;
    bool segue_ = false;
    QList<QWidget *> catena_;   // the window's own boxes, its children
};

// What receives a picker's choice.
using Ricevitore = std::function<void(const data::Row &scelta)>;

// The side of a picker that hands the choice back.
class Scelta {
public:
    virtual ~Scelta() = default;
    void impostaRicevitore(Ricevitore r) { ricevitore_ = std::move(r); }

protected:
    // Hands `riga` to the receiver (nothing when none was given).
    void consegna(const data::Row &riga) const;

private:
    Ricevitore ricevitore_;
};

// A picker: a list whose Enter or double click hands the row back and
// closes; Esc closes.  The row is read again at the pick: one deleted since
// it was listed is not handed back, the picker says so and lists again.
// What it hands back holds every field of the table, read at the pick.
class FinestraScelta : public FinestraElenco, public Scelta {
    Q_OBJECT
protected:
    using FinestraElenco::FinestraElenco;
    std::optional<data::Row> rigaDaConfermare(const data::Row &riga) override;
    void rigaConfermata(const data::Row &riga) override;
    void esc() override { close(); }
    // What the picker does with the choice besides handing it back (the
    // working-context values it sets), before the hand-back.
    virtual void scelta(const data::Row &riga) { Q_UNUSED(riga); }
};

// Opens the picker `nome` for `apertaDa`: its choice goes to `ricevitore`
// only, and only while `apertaDa` is still open.  A picker of that name
// already open, for whatever window, is closed first.  Returns the picker.
QWidget *apriScelta(const QString &nome, QWidget *apertaDa, Ricevitore ricevitore);

namespace dettaglio {
// Hands a shown picker the receiver of `apertaDa`'s choice.
QWidget *collegaScelta(QWidget *picker, QWidget *apertaDa, Ricevitore ricevitore);
}

// The same, the picker starting where `inizio` says (the customer, the
// order, the text searched), handed to it before it lists anything:
// the picker takes it as a typed argument (ApertaCon<A>), never from the
// working context.  Nothing opens when the picker takes no such start.
template <class A>
QWidget *apriScelta(const QString &nome, QWidget *apertaDa, const A &inizio, Ricevitore ricevitore)
{
    registro().chiudi(nome);
    return dettaglio::collegaScelta(registro().mostraCon(nome, apertaDa, inizio), apertaDa, std::move(ricevitore));
}

} // namespace vesk
