#pragma once
// The table grid windows: one editable grid over one table, a label with
// the company description and two buttons that both close the window.
// Edits of a row are kept until the user leaves the row (or the window
// closes), then written in one transaction; a value or row the table
// refuses is reported and the row stays in edit.  The empty last line
// takes a new row; the Delete key asks, then removes the current row.
// Headings, cell lengths and number ranges come from the table's
// declaration; the window opens wide enough to show every column whole.

#include "core/registro.h"
#include "data/schema.h"
#include "core/righe_griglia.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableView;
class QVBoxLayout;

namespace vesk {

class ModelloGriglia;

inline const QString DomandaEliminaRiga =
    QStringLiteral("ATTENZIONE ! ! !. Sei sicuro di voler cancellare questa riga...");

struct ImpostazioneGriglia {
    QString titolo;
    data::TableDecl tabella;
    QStringList campi;              // fields shown, in order; headings from the declaration
    QString filtro;                 // " WHERE ..." with bound values
    QVariantList parametri;
    QString ordine;                 // field to order by
    QList<int> larghezze;           // twips of the first columns
    QList<int> nascoste;            // hidden columns
    QList<int> solaLettura;         // columns that cannot be changed
    bool aggiunta = true;
    bool eliminazione = true;
    // The Yes/No question the Delete key asks before a row goes.
    QString domandaElimina = DomandaEliminaRiga;
};

class GrigliaTabella : public QWidget, public Caricabile {
    Q_OBJECT
public:
    ~GrigliaTabella() override;

    QTableView *DBGrid1 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

    bool carica() override;

    // The grid's rows (the empty last line excluded) and their count.
    int righe() const;
    QVariant valore(int riga, const QString &campo) const;
    // Types `testo` into a cell, as the grid's editor does; false (after
    // the message) when the value does not fit the column.
    bool scriviCella(int riga, const QString &campo, const QString &testo);
    // Writes the row's pending edits; false (after the message) when the
    // table refuses them, and the row stays in edit.
    bool salvaRiga(int riga);
    // Deletes the row; false (after the message) when it is refused.
    bool eliminaRiga(int riga);
    // The Delete key: where the grid allows deleting and the row is a
    // stored one, asks the window's question and on Yes deletes the row.
    bool chiediEliminazione(int riga);
    // Reads the rows again.
    bool aggiorna();
    // The row under the grid's cursor (-1 when none, or on the empty last
    // line), and moving the cursor to a row.
    int rigaCorrente() const;
    void vaiARiga(int riga);

protected:
    explicit GrigliaTabella(ImpostazioneGriglia impostazione, QWidget *parent = nullptr);

    // The checks below run inside the data side's calls (righe_griglia.h):
    // they return a refusal and never show a box themselves.
    // Checks a row about to be written (every field of the row), and may
    // complete it.  The row is refused with the returned error.
    virtual Status controllaRiga(data::Values &riga) { Q_UNUSED(riga); return {}; }
    // Checks, inside the delete's transaction, that the row may go: by
    // default no row of the tables declared as the table's referrers (in
    // the program's schema) still names its key.
    virtual Status controllaEliminazione(const data::Database &db, const data::Row &riga);
    // Checks, inside the save's transaction, a change of a stored row
    // (`prima` as stored, `dopo` as typed).
    virtual Status controllaModifica(const data::Database &db, const data::Row &prima, const data::Values &dopo)
    {
        Q_UNUSED(db);
        Q_UNUSED(prima);
        Q_UNUSED(dopo);
        return {};
    }

    const data::Database &database() const { return db_; }
    // The window's column (label, grid, buttons) and its row of buttons,
    // where a window adds search boxes or buttons of its own.
    QVBoxLayout *corpo() const { return corpo_; }
    QHBoxLayout *pulsanti() const { return pulsanti_; }
    ImpostazioneGriglia &impostazione() { return imp_; }

    void closeEvent(QCloseEvent *ev) override;
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    ControlliGriglia controlli();
    void vedo();
    void rigaCambiata(int nuova, int vecchia);

    ImpostazioneGriglia imp_;
    data::Database db_;
    ModelloGriglia *modello_ = nullptr;
    bool inSalvataggio_ = false;
    QVBoxLayout *corpo_ = nullptr;
    QHBoxLayout *pulsanti_ = nullptr;
};

} // namespace vesk
