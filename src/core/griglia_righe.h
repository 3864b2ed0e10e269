#pragma once
// The line grid every window embeds to edit rows of one table in place:
// columns from the table's declaration (heading, width, format from the
// column's kind), a check of every typed cell with the refusal naming the
// column, an F3 picker per column, rows written by a callback that owns
// its transaction, and the keys users expect: Enter and Tab move to the
// next cell (Enter on the last cell of a row writes it and goes to the
// next row), Delete asks first, Esc puts the row back as stored.
//
// The rows are read as the grid scrolls: opening reads only the keys of
// the rows in their order, then the rows a page at a time, so a document
// of thousands of lines opens at once.  The grid keeps that order until it
// is read again, so a row written or deleted meanwhile never makes a later
// page skip or repeat a row.

#include "core/messaggi.h"
#include "core/righe_griglia.h"
#include "data/schema.h"

#include <QAbstractItemDelegate>
#include <QHash>
#include <QTableView>
#include <functional>
#include <optional>

namespace vesk {

class ModelloRighe;

inline const QString DomandaEliminaRiga =
    QStringLiteral("ATTENZIONE ! ! !. Sei sicuro di voler cancellare questa riga...");

// A code typed in a column that another table must hold.
struct CodiceInArchivio {
    QString tabella;            // a table of our declarations
    QString campo;              // the field of that table holding the codes
    QString messaggio;          // the refusal; empty: messaggioNonInArchivio
};

// F3 in a column: the picker `finestra` opens, and the row chosen there
// fills the cells of the grid's row.
struct SceltaColonna {
    QString finestra;
    // Each field of the chosen row and the grid's field it goes into.
    QList<std::pair<QString, QString>> campi;
};

// How a column reads a typed text, for a column whose kind alone does not
// say it (its own range, its own message); the result is still held to
// the column's declaration.
using LetturaCella = std::function<Result<QVariant>(const QString &testo)>;
// The reading of a number column where an empty cell is 0, not no value.
LetturaCella vuotoComeZero(const data::Column &c);

// What a column adds to its declaration.
struct RegolaColonna {
    QString maschera;           // how a number is shown ("###,##0.00"); empty: as stored
    std::optional<CodiceInArchivio> inArchivio;
    std::optional<SceltaColonna> scelta;
    LetturaCella lettura;
};

// A column shown with the rows that is not a field of the table: a value
// read by a fixed SQL fragment of ours beside the row's fields (the
// description of a code from its own table).  It is never typed nor
// written.
struct ColonnaLetta {
    data::Column colonna;       // its name in the row, kind and heading
    QString sql;                // "(SELECT dsclistino FROM listini WHERE listini.codlis = listi01.codlis)"
};

// The row a write receives.
struct RigaDaScrivere {
    qint64 rowid = 0;           // 0: a new row; the write sets the rowid it got
    data::Values valori;        // every field of the table the grid shows, as typed; the write may complete them
    QStringList cambiati;       // the fields typed since the row was read or written
};

// Writes a row in a transaction of its own (the grid shows a refusal only
// after it returns).  A refusal with Causa::Scomparsa makes the grid read
// its rows again after the message.
using ScritturaRiga = std::function<Status(const data::Database &db, RigaDaScrivere &riga)>;
// Deletes the row `rowid` in a transaction of its own.
using EliminazioneRiga = std::function<Status(const data::Database &db, qint64 rowid)>;

struct ImpostazioneGriglia {
    QString titolo;                 // the title of a window that is only the grid
    data::TableDecl tabella;
    QStringList campi;              // fields shown, in order; headings from the declaration
    QString filtro;                 // " WHERE ..." with bound values
    QVariantList parametri;
    QString ordine;                 // field(s) to order by
    QList<int> larghezze;           // twips of the first columns
    QList<int> nascoste;            // hidden columns
    QList<int> solaLettura;         // columns that cannot be changed
    bool aggiunta = true;           // an empty last line takes a new row
    bool eliminazione = true;       // the Delete key deletes the row
    // The Yes/No question the Delete key asks before a row goes.
    QString domandaElimina = DomandaEliminaRiga;
    Icona iconaDomanda = Icona::Nessuna;

    // What some columns add, by field.
    QHash<QString, RegolaColonna> regole;
    // Columns read with the rows that are not fields of the table; `campi`
    // names them where they are shown.
    QList<ColonnaLetta> lette;
    // Each accepted cell writes its row at once; a refused write puts the
    // cell back as stored.  Otherwise the row is written when it is left.
    bool scriviOgniCella = false;
    // A click chooses the whole row.
    bool righeIntere = false;
    // Enter on a row runs the window's action in place of moving on; with
    // `invioDopoCella` also after Enter confirms a typed cell.
    std::function<void(int riga)> invio;
    bool invioDopoCella = false;
    // The row's write and delete: by default scriviRigaGriglia and
    // eliminaRigaGriglia with these checks.
    ScritturaRiga scrivi;
    EliminazioneRiga elimina;
    ControlliGriglia controlli;

    // Shows `colonne` (field, heading) in this order with these headings.
    void mostra(const QList<std::pair<QString, QString>> &colonne);
};

class GrigliaRighe : public QTableView {
    Q_OBJECT
public:
    // A grid named `nome`, as the old windows name theirs.
    explicit GrigliaRighe(ImpostazioneGriglia impostazione, QWidget *parent = nullptr, QStringView nome = u"DBGrid1");
    ~GrigliaRighe() override;

    // Reads the rows from `db`, where the grid writes them too, and lays
    // out the columns; false once the failure was shown.
    bool apri(const data::Database &db);
    // The same on the company database of the working context, the
    // filter's values being `parametri`.
    bool apriArchivioSocieta(const QVariantList &parametri);
    // Reads the rows again (the filter may have changed).
    bool aggiorna();
    // The same after this window wrote one row, the row whose `campo`
    // holds `valore` among the grid's rows (the line number of a document
    // line): when every row is read and no other row came or went, only
    // that row is read again, in its place; otherwise the whole grid.
    bool aggiornaRiga(const QString &campo, const QVariant &valore);
    const data::Database &database() const { return db_; }
    ImpostazioneGriglia &impostazione() { return imp_; }
    const ImpostazioneGriglia &impostazione() const { return imp_; }

    // The stored rows (the new-row line excluded), read or not yet read.
    int righe() const;
    int colonna(const QString &campo) const;
    QString campo(int colonna) const;
    QVariant valore(int riga, const QString &campo) const;
    QVariant valore(int riga, int colonna) const;
    // The first row whose field `campo` holds `testo` (blanks aside), or -1.
    int rigaDi(const QString &campo, const QString &testo) const;
    // The row as shown: every field by name.
    data::Row riga(int riga) const;
    // Types `testo` into a cell, as its editor does: false (after the
    // message) when the cell refuses it or cannot be changed.
    bool scriviCella(int riga, const QString &campo, const QString &testo);
    // Puts a value in a cell, held to the same checks as a typed one.
    bool impostaValore(int riga, const QString &campo, const QVariant &valore);
    // Writes the row's pending edits; false (after the message) when they
    // are refused, and the row stays in edit.
    bool salvaRiga(int riga);
    // Deletes the row; false (after the message) when it is refused.
    bool eliminaRiga(int riga);
    // The Delete key: on a stored row, where the grid allows deleting,
    // asks the window's question and on Yes deletes the row.
    bool chiediEliminazione(int riga);
    // Puts the row back as stored (a new row: empty).
    void ripristinaRiga(int riga);
    // The row under the cursor (-1 when none, or on the new-row line), and
    // moving the cursor to a row.
    int rigaCorrente() const;
    void vaiARiga(int riga);
    // The columns' widths and the hidden ones.
    void disponiColonne();
    // The columns that hold text, widened to their values.
    QList<int> colonneTesto() const;

Q_SIGNALS:
    void rigaScritta(int riga);
    void rigaEliminata(int riga);

protected:
    void keyPressEvent(QKeyEvent *ev) override;
    void commitData(QWidget *editor) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    friend class EditorRighe;
    // The grid's queries: its quoted table, the order of its keys and a
    // page of rows by key.
    struct Interrogazioni {
        QString tabella;
        QString ordine;
        QString pagina;
    };
    std::optional<Interrogazioni> interrogazioni() const;
    Result<QVariant> leggiCella(int colonna, const QString &testo) const;
    Status controllaCella(int colonna, const QVariant &valore) const;
    bool metti(int riga, int colonna, const QVariant &valore);
    Status scriviPredefinita(RigaDaScrivere &riga) const;
    bool colonnaModificabile(int colonna) const;
    int colonnaVicina(int colonna, int verso) const;
    void avanza(int verso);
    void rigaCambiata(int nuova, int vecchia);
    void apriScelta(int riga, int colonna);
    void assicura(int riga) const;

    ImpostazioneGriglia imp_;
    data::Database db_;
    ModelloRighe *modello_ = nullptr;
    bool inSalvataggio_ = false;
    bool invioNellEditor_ = false;
    bool cellaRifiutata_ = false;
};

} // namespace vesk
