#pragma once
// What the two commission windows of an agent share (Ute03, a percentage
// per price list; Ute04, values per item of a list): the agent's rows in a
// line grid that only shows them, the boxes below it where a row is typed
// and saved (Enter in the last box, or the save button), and "Elimina" of
// the row clicked, after the question.  In the grid a double click or
// Enter opens the row in the boxes, and Delete asks and deletes it.

#include "core/registro.h"
#include "data/database.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace vesk {

class GrigliaRighe;
struct ImpostazioneGriglia;

class FinestraProvvigioni : public QWidget, public Caricabile {
    Q_OBJECT
public:
    ~FinestraProvvigioni() override;

    QLabel *Label2 = nullptr;
    GrigliaRighe *DBGrid1 = nullptr;
    QPushButton *Command3 = nullptr;    // "Elimina"
    QPushButton *Command4 = nullptr;    // save
    QPushButton *Command2 = nullptr;    // exit

    // Command3: the row clicked in the grid, once the user says so.
    void elimina();
    // Command4, and Enter in the last box: the row typed in the boxes.
    virtual void salva() = 0;

protected:
    // The grid shows `griglia`'s rows, never typed in; `chiave` is the
    // field that tells the row clicked.
    FinestraProvvigioni(ImpostazioneGriglia griglia, QString chiave, QWidget *parent);

    // The layout: the label, the grid, each of `caselle` under its label,
    // the buttons.
    void disponi(const QList<std::pair<QString, QWidget *>> &caselle);
    // Where a window adds its own buttons, before the exit.
    QHBoxLayout *pulsanti() const { return pulsanti_; }
    // Reads the rows, the filter's values being `parametri`; then the
    // keys and the window's size.
    bool leggi(const QVariantList &parametri);
    // The row clicked: its key, the row "Elimina" deletes.
    void scelta(const QString &chiave);

    // A row clicked: the window fills its boxes.
    virtual void rigaCliccata(const data::Row &riga) = 0;
    // After a save or a delete: the boxes empty, the first one focused.
    virtual void svuota() = 0;
    // The first box of values, where a row opened from the grid is
    // changed.
    virtual QWidget *primoValore() const = 0;

private:
    // A double click or Enter on a grid row: the row into the boxes.
    void apriRiga(int riga);

    QString chiave_;
    QString scelta_;
    QHBoxLayout *pulsanti_ = nullptr;
};

} // namespace vesk
