#pragma once
// lis09 - "Gestione  Articolo": the sales price-list picker of the agents'
// commission windows.  It lists the price lists from the code the opener
// left in the working context; Enter hands the chosen list (`codlis`,
// `dsclistino`) back to the opener and makes it the current list.

#include "core/elenco.h"

class QLineEdit;
class QTableView;

namespace vesk {

class lis09 : public FinestraScelta {
    Q_OBJECT
    VESK_FINESTRA(lis09)
public:
    explicit lis09(QWidget *parent = nullptr);

    // Lists from the current list's code (all of them when it is blank).
    bool carica() override;

    QLineEdit *codlisw = nullptr;       // "Codice"
    QLineEdit *deslisw = nullptr;       // "Descrizione ": searches nothing
    QTableView *flex1 = nullptr;

protected:
    void scelta(const data::Row &riga) override;
    bool eventFilter(QObject *obj, QEvent *ev) override;
};

} // namespace vesk
