#pragma once
// lis06 - "Listini": the register of the sales price lists, with search by
// code and by description, change and creation of a header (lis07,
// lis07a) and deletion of a list with its rows.  "Visual./Modifica" and
// "Elimina" act on the row chosen in the grid.

#include "core/elenco.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace vesk {

class lis06 : public FinestraElenco {
    Q_OBJECT
    VESK_FINESTRA(lis06)
public:
    explicit lis06(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QTableView *DBGrid1 = nullptr;
    QLineEdit *codicew = nullptr;
    QLineEdit *ricw = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command5 = nullptr;
    QPushButton *Command2 = nullptr;

    // The code of the row chosen in the grid: the list the header editor
    // opens.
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
