#pragma once
// The table grid windows: one line grid over one table, a label with the
// company description and two buttons that both close the window.  Edits
// of a row are kept until the user leaves the row (or the window closes),
// then written in one transaction; a value or row the table refuses is
// reported and the row stays in edit.  The empty last line takes a new
// row; the Delete key asks, then removes the current row.  Headings, cell
// lengths and number ranges come from the table's declaration; the window
// opens wide enough to show every column whole.

#include "core/griglia_righe.h"
#include "core/registro.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace vesk {

class GrigliaTabella : public QWidget, public Caricabile {
    Q_OBJECT
public:
    ~GrigliaTabella() override;

    GrigliaRighe *DBGrid1 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

    bool carica() override;

    // The grid's rows (the empty last line excluded) and their count.
    int righe() const { return DBGrid1->righe(); }
    QVariant valore(int riga, const QString &campo) const { return DBGrid1->valore(riga, campo); }
    // Types `testo` into a cell, as the grid's editor does; false (after
    // the message) when the value does not fit the column.
    bool scriviCella(int riga, const QString &campo, const QString &testo)
    {
        return DBGrid1->scriviCella(riga, campo, testo);
    }
    // Writes the row's pending edits; false (after the message) when the
    // table refuses them, and the row stays in edit.
    bool salvaRiga(int riga) { return DBGrid1->salvaRiga(riga); }
    // Deletes the row; false (after the message) when it is refused.
    bool eliminaRiga(int riga) { return DBGrid1->eliminaRiga(riga); }
    // The Delete key: where the grid allows deleting and the row is a
    // stored one, asks the window's question and on Yes deletes the row.
    bool chiediEliminazione(int riga) { return DBGrid1->chiediEliminazione(riga); }
    // Reads the rows again.
    bool aggiorna() { return DBGrid1->aggiorna(); }
    // The row under the grid's cursor (-1 when none, or on the empty last
    // line), and moving the cursor to a row.
    int rigaCorrente() const { return DBGrid1->rigaCorrente(); }
    void vaiARiga(int riga) { DBGrid1->vaiARiga(riga); }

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

    const data::Database &database() const { return DBGrid1->database(); }
    // The window's column (label, grid, buttons) and its row of buttons,
    // where a window adds search boxes or buttons of its own.
    QVBoxLayout *corpo() const { return corpo_; }
    QHBoxLayout *pulsanti() const { return pulsanti_; }
    // Tab goes through the window's search boxes `ricerche`, the grid,
    // then the buttons of the button row in their order.
    void ordineTab(const QList<QWidget *> &ricerche);
    ImpostazioneGriglia &impostazione() { return DBGrid1->impostazione(); }

    void closeEvent(QCloseEvent *ev) override;

private:
    QVBoxLayout *corpo_ = nullptr;
    QHBoxLayout *pulsanti_ = nullptr;
};

} // namespace vesk
