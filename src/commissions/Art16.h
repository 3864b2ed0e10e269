#pragma once
// Art16 - "Gestione  Articolo": the picker of an item of one sales price
// list, for the agents' per-item commissions.  It lists the rows of the
// current list (`listino_corrente` when it opens) from the item code the
// opener left in the working context, searching by code or description;
// Enter hands the chosen row (`codart`, `desart`, `codlis`) back to the
// opener and makes its item the current one.

#include "core/elenco.h"

class QLineEdit;
class QTableView;

namespace vesk {

class Art16 : public FinestraScelta {
    Q_OBJECT
    VESK_FINESTRA(Art16)
public:
    explicit Art16(QWidget *parent = nullptr);

    // Takes the current list and lists its rows from the current item.
    bool carica() override;

    // The list whose rows are shown.
    const QString &listino() const { return listino_; }

    QLineEdit *codarw = nullptr;        // "Codice"
    QLineEdit *desarw = nullptr;        // "Descrizione "
    QTableView *flex1 = nullptr;

protected:
    void scelta(const data::Row &riga) override;
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    QString listino_;
};

} // namespace vesk
