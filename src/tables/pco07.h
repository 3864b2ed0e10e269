#pragma once
// pco07 - "Gestione Piano dei Conti": the ledger-account picker.  It lists
// the company's sub-accounts that belong to no customer or supplier; the
// chosen one goes back to the window that opened it, through the receiver
// that window passed (see apriScelta).

#include "core/elenco.h"

class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;

namespace vesk {

class pco07 : public FinestraScelta {
    Q_OBJECT
    VESK_FINESTRA(pco07)
public:
    explicit pco07(QWidget *parent = nullptr);

    QTabWidget *SSTab1 = nullptr;       // one page, "Sottoconti"
    QLabel *Label1 = nullptr;           // "Codice"
    QLineEdit *codcliw = nullptr;
    QLabel *Label2 = nullptr;           // "Descrizione "
    QLineEdit *descliw = nullptr;
    QTableView *flex1 = nullptr;

protected:
    void rigaCliccata(const data::Row &riga) override;
    void rigaConfermata(const data::Row &riga) override;
    void scelta(const data::Row &riga) override;
    void primaDellaRicerca(int i) override;
};

} // namespace vesk
