#pragma once
// ord06 - "Tabelle": the supplier price-list headers, with search by
// description, change, creation and deletion of a list with its rows.
// "Visual./Modifica" and "Elimina" act on the row chosen in the grid.

#include "core/registro.h"
#include "data/database.h"

#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vesk {

inline const QString MessaggioListinoNonScelto =
    QStringLiteral("ATTENZIONE !!!! Non è stato selezionato il Listino ...");

class ord06 : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(ord06)
public:
    explicit ord06(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QTableWidget *DBGrid1 = nullptr;
    QLineEdit *ricw = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command5 = nullptr;
    QPushButton *Command2 = nullptr;

    bool carica() override;
    // The code of the row chosen in the grid.
    std::optional<QString> scelto() const { return scelto_; }
    void scegli(int riga);
    void modifica();
    void nuovo();
    void elimina();

private:
    bool vedo();

    data::Database db_;
    std::optional<QString> scelto_;
};

} // namespace vesk
