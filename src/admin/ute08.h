#pragma once
// ute08 - "Gestione Società": the company list.

#include "core/elenco.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace vesk {

class ute08 : public FinestraElenco {
    Q_OBJECT
    VESK_FINESTRA(ute08)
public:
    explicit ute08(QWidget *parent = nullptr);
    bool carica() override;

    QLabel *Label1 = nullptr;           // "Ricerca alfabetica"
    QLineEdit *ricw = nullptr;
    QLabel *Label2 = nullptr;           // "Ricerca per Partita Iva"
    QLineEdit *pivaw = nullptr;
    QLabel *Label3 = nullptr;           // "Ricerca per indirizzo"
    QLineEdit *indw = nullptr;
    QLabel *Label4 = nullptr;           // "Per Codice"
    QLineEdit *codw = nullptr;
    QLineEdit *deslisw = nullptr;
    QTableView *flex1 = nullptr;
    QPushButton *command2 = nullptr;    // "Nuovo"
    QPushButton *Command4 = nullptr;    // "Visualizza/Modifica"
    QPushButton *Command6 = nullptr;    // "Elimina"
    QPushButton *Command5 = nullptr;    // "Sedi di consegna"
    QPushButton *Cmdesc = nullptr;      // exit

    // The company chosen in the grid (0: none).
    int scelta() const { return scelta_; }

    void scegliRiga(int riga);
    void visualizza();
    void nuovo();
    void elimina();
    // Command5: the delivery sites of the customer in the working context.
    void sedi();

protected:
    void rigaCliccata(const data::Row &riga) override;
    void rigaConfermata(const data::Row &riga) override;
    void primaDellaRicerca(int i) override;
    void dopoUltimaRicerca() override;
    void dopoLettura() override;
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    void limitaRicerche();
    void scegli(const data::Row &riga);
    void apriScheda();

    int scelta_ = 0;
};

} // namespace vesk
