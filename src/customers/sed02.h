#pragma once
// sed02 - "Sedi di Consegna": the delivery sites of one customer, by
// name; from it a site is opened in the site card, a new one started and
// a site deleted.  Opening it writes nothing.  In the grid, Enter or a
// double click opens the site's card and Delete asks and deletes it.

#include "core/elenco.h"

class QLabel;
class QPushButton;
class QTableView;

namespace vesk {

class sed02 : public FinestraElenco {
    Q_OBJECT
    VESK_FINESTRA(sed02)
public:
    explicit sed02(QWidget *parent = nullptr);

    // Lists the sites of `codice_cliente`; no site is chosen yet.
    bool carica() override;

    QLabel *Label2 = nullptr;           // "Cliente"
    QLabel *Label3 = nullptr;           // the customer's code
    QLabel *Label1 = nullptr;           // the customer's name
    QTableView *DBGrid1 = nullptr;
    QPushButton *Command3 = nullptr;    // "Inserimento"
    QPushButton *Command6 = nullptr;    // "Elimina"
    QPushButton *Command1 = nullptr;    // "Visualizza/Modifica"
    QPushButton *Command2 = nullptr;    // exit

    // The customer listed and the site chosen (0: none).
    qint64 cliente() const { return cliente_; }
    int sede() const { return sede_; }

    void visualizza();
    void inserimento();
    void elimina();

protected:
    void rigaCliccata(const data::Row &riga) override { scegli(riga); }
    void rigaConfermata(const data::Row &riga) override;
    bool eventFilter(QObject *obj, QEvent *ev) override;
    void dopoLettura() override;

private:
    static DefinizioneElenco definizione(const sed02 *w);
    void scegli(const data::Row &riga);
    void rigaCorrenteCambiata(const QModelIndex &indice);

    qint64 cliente_ = 0;
    int sede_ = 0;
};

} // namespace vesk
