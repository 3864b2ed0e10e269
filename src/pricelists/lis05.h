#pragma once
// lis05 - "Articoli": one item put into several sales price lists in one
// run.  The ticks, markups, dates and prices belong to this window: the
// lists' headers are only read.

#include "core/registro.h"
#include "data/database.h"
#include "data/decimal.h"
#include "pricelists/listini_articolo.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTableView;

namespace vesk {

class lis05 : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(lis05)
public:
    explicit lis05(QWidget *parent = nullptr);
    ~lis05() override;

    // The item handed over by the item list, and every list ticked and
    // priced for it.
    bool carica() override;

    QLabel *Label2 = nullptr;               // title
    QLineEdit *codarw = nullptr, *desarw = nullptr, *cosfiw = nullptr;
    QTableView *DBGrid1 = nullptr;
    QPushButton *Command1 = nullptr;        // "Elabora"
    QPushButton *Command2 = nullptr;        // closes the window
    QProgressBar *ProgressBar1 = nullptr;
    QLabel *Label1 = nullptr;               // status of the run

    enum Colonna { Sel, Codice, Descrizione, Perc, DataV, Prezzo, Note, NumeroColonne };

    int righe() const;
    QString testo(int riga, int colonna) const;
    const QList<pricelists::ListinoScelto> &listini() const { return listini_; }
    // The row action: ticks the list when unticked, and the other way.
    void cambiaSpunta(int riga);
    // Enter on the current row: a price of 0, or none, is made again from
    // the row's markup.
    void prezzo();
    // "Elabora": the item into every ticked list.
    void elabora();

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;
    void closeEvent(QCloseEvent *ev) override;

private:
    void costruisci();
    void vedo();
    void mostraRiga(int riga);
    void cellaCambiata(QStandardItem *cella);
    void stato(const QString &testo);

    data::Database db_;
    QStandardItemModel *modello_ = nullptr;
    pricelists::ArticoloPerListini articolo_;
    QList<pricelists::ListinoScelto> listini_;
    QList<QString> spunte_;                 // the Sel cells as typed
    Decimal avanzamento_;
    bool inCarico_ = false;
};

} // namespace vesk
