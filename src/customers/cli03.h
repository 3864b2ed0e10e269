#pragma once
// cli03 - "Gestione Clienti": the customers of the agent and state chosen
// in cli02, with searches by name, VAT number, address and code; opens a
// customer's card or delivery sites, starts a new customer, deletes one,
// and holds the data-transmission panel.

#include "core/elenco.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace vesk {

inline const QString ClienteNonScelto = QStringLiteral("ATTENZIONE !!!. Selezionare prima un Cliente ...");
inline const QString DomandaCancellaCliente = QStringLiteral("Sei sicuro di voler cancellare questo Cliente ...");

// The older one-page customer card, which Enter on "Visualizza/Modifica"
// opens when it is registered.
inline const QString SchedaRidotta = QStringLiteral("cli01");

class cli03 : public FinestraElenco {
    Q_OBJECT
    VESK_FINESTRA(cli03)
public:
    explicit cli03(QWidget *parent = nullptr);

    // Lists the customers of the state and agent chosen in cli02.
    bool carica() override;

    QLabel *Label1 = nullptr;           // "    Clienti Selezionati "
    QLineEdit *deslisw = nullptr;
    QLineEdit *ricw = nullptr;
    QLineEdit *pivaw = nullptr;
    QLineEdit *indw = nullptr;
    QLineEdit *codw = nullptr;
    QTableView *flex1 = nullptr;
    QPushButton *command2 = nullptr;    // "Nuovo"
    QPushButton *Command6 = nullptr;    // "Elimina"
    QPushButton *Command4 = nullptr;    // "Visualizza/Modifica"
    QPushButton *Command5 = nullptr;    // "Sedi di consegna"
    QPushButton *Command7 = nullptr;    // "Trasmissione Dati": shows the panel
    QPushButton *Cmdesc = nullptr;      // exit
    // The data-transmission panel, hidden until Command7.
    QGroupBox *Frame13 = nullptr;       // "Trasmissione Dati"
    QPlainTextEdit *txtStatus = nullptr;
    QPushButton *Command11 = nullptr;   // "Trasmissione Dati": the upload
    QPushButton *Command13 = nullptr;   // "Uscita": hides the panel

    // command2: the full card for a new customer, then the list closes.
    void nuovo();
    // Command4 clicked: the full card of the current row's customer.
    void visualizza();
    // Enter on Command4: the older card (the full one while the older is
    // not registered) of the customer last chosen, then the list closes.
    void visualizzaChiudendo();
    // Command5: the delivery sites of the current row's customer.
    void sedi();
    // Command6: deletes the current row's customer after the question.
    void elimina();
    // Cmdesc: closes and forgets the state chosen.
    void esci();

protected:
    void rigaCliccata(const data::Row &riga) override;
    void rigaConfermata(const data::Row &riga) override;
    void primaDellaRicerca(int i) override;
    void dopoLettura() override;
    void dopoUltimaRicerca() override;
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    static DefinizioneElenco definizione(const cli03 *w);
    void costruisciPulsanti();
    void costruisciPannello();
    // The values of the list's fixed condition (see definizione).
    QVariantList condizione() const;
    // Enter in the name or address box: the customers whose field contains
    // the typed text anywhere, in that field's order.
    void cercaContiene(int i);
    // The customer of the grid's current row (the first row when none is
    // current) becomes the chosen one; false when there is none.
    bool scegliRigaAttuale();
    void scegli(const data::Row &riga);
    // The full card for the chosen customer, a copy open for an earlier
    // choice closed first; the list stays open.
    void apriScheda();
    void mostraFiltro();

    // The state and agent of the load hold (no search yet).
    bool perCarico_ = true;
    QString filtroCarico_;
    int agenteCarico_ = 0;
    // The "contains" search of Enter: the box (0 name, 2 address) and
    // its pattern; -1 for none.
    int contiene_ = -1;
    QString contieneTesto_;
    bool perInvio_ = false;
};

} // namespace vesk
