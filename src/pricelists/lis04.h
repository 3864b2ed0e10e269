#pragma once
// lis04 - "Articoli": the rows of one item in every sales price list,
// edited in place, one row deleted at a time.

#include "core/registro.h"
#include "data/database.h"

#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vesk {

class GrigliaRighe;
struct ImpostazioneGriglia;

class lis04 : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(lis04)
public:
    explicit lis04(QWidget *parent = nullptr);
    ~lis04() override;

    // The item handed over by the item list, and its rows.
    bool carica() override;

    QLabel *Label1 = nullptr;               // title
    QLineEdit *codarw = nullptr, *desarw = nullptr, *cosfiw = nullptr;
    GrigliaRighe *DBGrid1 = nullptr;
    QPushButton *Command3 = nullptr;        // "Elimina"
    QPushButton *Command2 = nullptr;        // closes the window
    QPushButton *Command1 = nullptr;        // no action

    // The grid's columns.
    enum Colonna { Codice, Descrizione, Ric, DataV, Prezzo, Sconto, PrePro, Dal, Al, Codart, NumeroColonne };

    int righe() const;
    QString testo(int riga, int colonna) const;
    // Makes `riga` the row "Elimina" acts on (-1: none).
    void seleziona(int riga);
    // Enter on the current row: a price of 0 becomes the cost plus the
    // row's markup.
    void prezzo();
    // "Elimina": deletes the chosen row.
    void elimina();

protected:
    void closeEvent(QCloseEvent *ev) override;

private:
    void costruisci();
    ImpostazioneGriglia impostazioneGriglia();
    bool vedo();

    data::Database db_;
    QString codice_;
    Decimal costo_;
    // The grid's row "Elimina" acts on.
    std::optional<int> scelta_;
    bool inCarico_ = false;
};

} // namespace vesk
