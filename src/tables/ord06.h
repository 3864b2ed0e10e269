#pragma once
// ord06 - "Tabelle": the supplier price-list headers, with search by
// description, change, creation and deletion of a list with its rows.
// "Visual./Modifica" and "Elimina" act on the row chosen in the grid.

#include "core/elenco.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace vesk {

inline const QString MessaggioListinoNonScelto =
    QStringLiteral("ATTENZIONE !!!! Non è stato selezionato il Listino ...");

class ord06 : public FinestraElenco {
    Q_OBJECT
    VESK_FINESTRA(ord06)
public:
    explicit ord06(QWidget *parent = nullptr);

    // Reads the list and opens wide enough for its columns.
    bool carica() override;

    QLabel *Label1 = nullptr;
    QTableView *DBGrid1 = nullptr;
    QLineEdit *ricw = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command5 = nullptr;
    QPushButton *Command2 = nullptr;

    // The code of the row chosen in the grid.
    std::optional<QString> scelto() const { return scelto_; }
    void scegli(int riga);
    void modifica();
    void nuovo();
    void elimina();

protected:
    void primaDellaRicerca(int i) override;
    void dopoLettura() override;
    // Enter in the search box stays there.
    void dopoUltimaRicerca() override {}

private:
    std::optional<QString> scelto_;
};

} // namespace vesk
