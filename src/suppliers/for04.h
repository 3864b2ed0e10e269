#pragma once
// for04 - "Gestione Fornitori": the supplier picker of the purchase side.
// It lists the suppliers from the code or the name the opener left in the
// working context; Enter hands the chosen supplier's whole record back to
// the window that opened it, through the receiver that window passed (see
// apriScelta), and makes it the current supplier.

#include "core/elenco.h"

class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;

namespace vesk {

class for04 : public FinestraScelta {
    Q_OBJECT
    VESK_FINESTRA(for04)
public:
    explicit for04(QWidget *parent = nullptr);

    // Lists from the current supplier's code, or from its name when the
    // code is 0.
    bool carica() override;

    QTabWidget *SSTab1 = nullptr;       // "Ricerca Fornitore"
    QLineEdit *codforw = nullptr;
    QLineEdit *desforw = nullptr;
    QLineEdit *indirw = nullptr;
    QTableView *flex1 = nullptr;

protected:
    void rigaCliccata(const data::Row &riga) override;
    void rigaConfermata(const data::Row &riga) override;
    void primaDellaRicerca(int i) override;
};

} // namespace vesk
