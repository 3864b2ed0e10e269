#pragma once
// ord12 - "Articoli": the rows (`listi02`) of one supplier price list in
// an editable grid, searched by code, description, supplier or supplier's
// code within the list.  Enter on a row computes its net cost from the
// gross cost, the three discounts, the goods discount and the packaging
// levy, and stamps it with the list's validity date; F3 adds items to the
// list (Art15f), F4 opens the new item card; "Elimina" asks, then deletes
// the row by list, item and date.  The list is the window's own, handed by
// the picker ORD08; opened again for another list it reads that one.

#include "core/griglia_tabella.h"
#include "pricelists/contenuto_listino.h"

#include <QDate>

class QLineEdit;

namespace vesk {

class ord12 : public GrigliaTabella, public ContenutoListino {
    Q_OBJECT
    VESK_FINESTRA(ord12)
public:
    explicit ord12(QWidget *parent = nullptr);

    void apriListino(const QString &codlis, const QString &descrizione, const QDate &validita) override;
    QString listino() const override { return codlis_; }
    const QDate &validita() const { return validita_; }

    QLineEdit *deslisw = nullptr;       // "   Listino Selezionato"
    QLabel *Label6 = nullptr;           // "Valido dal " + date
    QLineEdit *codw = nullptr;          // "Per Codice"
    QLineEdit *ricw = nullptr;          // "Ricerca alfabetica"
    QLineEdit *forw = nullptr;          // "Ricerca per Fornitore"
    QLineEdit *gruw = nullptr;          // "Ric.x art.For."
    QPushButton *Command6 = nullptr;    // "Elimina"
    QPushButton *Cmdesc = nullptr;      // back to the picker

    // Enter: the net cost of the current row and its validity date.
    void calcola();
    // F3: the adder, from the current row's code.
    void aggiungi();
    // "Elimina": asks, then deletes the current row.
    void elimina();
    // Cmdesc: closes and opens the picker again.
    void esci();

protected:
    Status controllaRiga(data::Values &riga) override;
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    void cerca(int i);
    void posizionaSu(const QString &codart, const QVariant &datval);
    void copiaRiga(int riga);

    QString codlis_;
    QString descrizione_;
    QDate validita_;
    QList<QLineEdit *> ricerche_;
};

} // namespace vesk
