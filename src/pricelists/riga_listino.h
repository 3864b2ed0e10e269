#pragma once
// Art15 / Art15f - "Gestione  Articolo": the adders that put one item at a
// time into the price list open in a contents window (Art15 into a sales
// list, rows `listi01`; Art15f into a supplier list, rows `listi02`).  The
// items are searched by code or description; Enter on a row adds the item
// as a new row of the opener's list with the opener's validity date, hands
// the row back and closes.  The same item with the same date is refused
// and the adder stays open for another choice.

#include "core/elenco.h"
#include "pricelists/aggiunta_listino.h"

#include <QDate>

class QLineEdit;
class QTabWidget;
class QTableView;

namespace vesk {

class riga_listino : public FinestraScelta {
    Q_OBJECT
public:
    // Lists the items from the code in the working context
    // (`codice_articolo`; all of them when it is blank).
    bool carica() override;

    // The list the rows go to and the validity date they take.
    void impostaListino(const QString &codlis, const QDate &validita);
    const QString &listino() const { return codlis_; }
    const QDate &validita() const { return validita_; }
    pricelists::RigheListino tipo() const { return tipo_; }

    QTabWidget *SSTab1 = nullptr;
    QLineEdit *codarw = nullptr;        // "Codice"
    QLineEdit *desarw = nullptr;        // "Descrizione "
    QTableView *flex1 = nullptr;

protected:
    riga_listino(pricelists::RigheListino tipo, QWidget *parent);

    void rigaConfermata(const data::Row &riga) override;
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    pricelists::RigheListino tipo_;
    QString codlis_;
    QDate validita_;
};

// The adder of a sales list (art12).
class Art15 : public riga_listino {
    Q_OBJECT
    VESK_FINESTRA(Art15)
public:
    explicit Art15(QWidget *parent = nullptr) : riga_listino(pricelists::RigheListino::Vendita, parent) {}
};

// The adder of a supplier list (ord12).
class Art15f : public riga_listino {
    Q_OBJECT
    VESK_FINESTRA(Art15f)
public:
    explicit Art15f(QWidget *parent = nullptr) : riga_listino(pricelists::RigheListino::Fornitore, parent) {}
};

} // namespace vesk
