#pragma once
// The result grids of the searches: the operator's rows of `stati01` in a
// read-only grid under the company's name, a total under the grid, and
// the exit button.  A row opens its own document in its editor by the
// row's company, year and number, the grid staying open beneath it; every
// close of the grid shows its search window again.

#include "core/elenco.h"
#include "data/decimal.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace vesk::searches {

// What tells one grid of the family from another.
struct FormaGriglia {
    QString titolo;
    QString ricerca;            // the search window shown again at the close
    QString nomeTotale;         // the total box and its label
    QString nomeEtichetta;
    QString etichetta;
    QString maschera;
    QString avviso;             // a row without number or year
    bool acquisti = false;      // the purchase editors open the rows
};

class GrigliaRicerca : public FinestraElenco {
    Q_OBJECT
public:
    bool carica() override;

    QTableView *flex1 = nullptr;
    QLabel *Label14 = nullptr;          // "Società"
    QLineEdit *desutew = nullptr;
    QPushButton *Command2 = nullptr;    // picture button, "Uscita programma"

    // Opens the document of `riga`: a row without number or year is
    // refused with the grid's warning; a row of a type no editor of this
    // grid shows opens nothing.
    void apriRiga(const data::Row &riga);

protected:
    GrigliaRicerca(QList<ColonnaElenco> colonne, QStringList ordine, FormaGriglia forma, QWidget *parent);

    // The total of the operator's rows, before the grid reads them.
    virtual Result<Decimal> totale(const data::Database &db, int operatore) = 0;

    void rigaConfermata(const data::Row &riga) override { apriRiga(riga); }
    void closeEvent(QCloseEvent *ev) override;

    QLabel *etichettaTotale_ = nullptr;
    QLineEdit *totale_ = nullptr;
    int operatore_ = 0;

private:
    FormaGriglia forma_;
};

} // namespace vesk::searches
