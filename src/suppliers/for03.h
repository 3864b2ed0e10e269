#pragma once
// for03 - "Gestione Fornitori": the suppliers of the status chosen in
// for02, with searches by name, VAT number, address and code, the switch
// between active and suspended suppliers, the supplier card for a listed
// or a new supplier, and the delete of a supplier.

#include "core/elenco.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace vesk {

inline const QString MessaggioFornitoreNonScelto =
    QStringLiteral("ATTENZIONE !!!. Selezionare prima un Fornitore ...");
inline const QString DomandaCancellaFornitore = QStringLiteral("Sei sicuro di voler cancellare questo Fornitore ...");

class for03 : public FinestraElenco {
    Q_OBJECT
    VESK_FINESTRA(for03)
public:
    explicit for03(QWidget *parent = nullptr);

    // Lists the suppliers of the status chosen in for02.
    bool carica() override;

    QLabel *Label1 = nullptr;           // "Fornitori Selezionati "
    QLineEdit *deslisw = nullptr;
    QLineEdit *ricw = nullptr;
    QLineEdit *pivaw = nullptr;
    QLineEdit *indw = nullptr;
    QLineEdit *codw = nullptr;
    QTableView *flex1 = nullptr;
    QPushButton *Command1 = nullptr;    // "Cambia"
    QPushButton *command2 = nullptr;    // "Nuovo"
    QPushButton *Command4 = nullptr;    // "Visualizza/Modifica"
    QPushButton *Command6 = nullptr;    // "Elimina"
    QPushButton *Cmdesc = nullptr;      // exit

    // Command1: from active to suspended suppliers and back.
    void cambia();
    // command2: closes and opens the card for a new supplier.
    void nuovo();
    // Command4 clicked: the card of the current row's supplier.
    void visualizza();
    // Enter on Command4: closes, then the card of the supplier last chosen.
    void visualizzaChiudendo();
    // Command6: deletes the current row's supplier after the question.
    void elimina();
    // Cmdesc: closes and forgets the status chosen.
    void esci();

protected:
    void rigaCliccata(const data::Row &riga) override;
    void rigaConfermata(const data::Row &riga) override;
    void primaDellaRicerca(int i) override;
    void dopoUltimaRicerca() override;
    bool eventFilter(QObject *obj, QEvent *ev) override;
    // After a delete or a save elsewhere: the status listing or the last
    // search, as `leggi` reads them.
    void modificheAltrui() override { leggi(); }
    void dopoEliminazione() override { leggi(); }

private:
    static DefinizioneElenco definizione(const for03 *w);
    // The values of the status condition "? = 1 OR stato = ?".
    QVariantList condizioneStato() const;
    void scegli(const data::Row &riga);
    void apriScheda();
    void mostraStato();
    // Reads the list again: the status condition with the order of the
    // last search, or the last search itself.
    void leggi();

    // The status condition holds (load and "Cambia"), not a search.
    bool perStato_ = true;
    int ultimaRicerca_ = -1;
};

} // namespace vesk
