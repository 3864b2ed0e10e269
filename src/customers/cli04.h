#pragma once
// cli04 - "Gestione Clienti": the customer picker that documents,
// selections and searches open with F3 in a customer box.  It lists the
// customers from the code or the name the opener left in the working
// context, shows the delivery sites of the highlighted customer on the
// "Sedi" tab, and hands the chosen customer (Enter or a double click on the
// "Clienti" grid)
// or the chosen site with its customer (Enter on the "Sedi" grid) back to
// the window that opened it, through the receiver that window passed
// (see apriScelta).
//
// The row handed back is the customer's whole record, with `dsclistino`
// (the name of its price list, Null when there is none), `unica` blank
// when the record holds none and, for a site choice, the site's `codsed`
// and `desede`.  The customer's price-list code and name travel together,
// so the opener writes both or neither.

#include "core/elenco.h"
#include "customers/scelta_clienti.h"

class QLineEdit;
class QTabWidget;
class QTableView;

namespace vesk {

class cli04 : public FinestraScelta, public ApertaCon<customers::InizioSceltaCliente> {
    Q_OBJECT
    VESK_FINESTRA(cli04)
public:
    explicit cli04(QWidget *parent = nullptr);

    // Starts from the opener's customer instead of the working context's.
    bool apri(const customers::InizioSceltaCliente &inizio) override;
    // Lists from the starting customer's code, or from its name when the
    // code is 0.
    bool carica() override;

    QTabWidget *SSTab1 = nullptr;       // "Clienti", "Sedi", "......"
    QLineEdit *codcliw = nullptr;
    QLineEdit *descliw = nullptr;
    QTableView *flex1 = nullptr;
    QLineEdit *codcw = nullptr;         // the customer whose sites are listed
    QLineEdit *descli2w = nullptr;
    QTableView *flex2 = nullptr;

protected:
    void rigaCliccata(const data::Row &riga) override;
    void rigaConfermata(const data::Row &riga) override;
    void primaDellaRicerca(int i) override;
    void dopoLettura() override;
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    void costruisciSedi();
    void elencaSedi();
    void scegliCliente();
    void scegliSede();
    void consegnaScelta(qint64 cliente, std::optional<qint64> sede);
    // The highlighted customer becomes the one whose sites are listed
    // (and the working context's, for a picker started from it).
    void evidenzia(const data::Row &riga);

    // The start the opener named; none for a picker started from the
    // working context.
    std::optional<customers::InizioSceltaCliente> inizio_;
    qint64 evidenziato_ = 0;
    QString nomeEvidenziato_;

    ModelloElenco *sedi_ = nullptr;
    // The customer the "Sedi" grid lists, when it lists one.
    std::optional<qint64> clienteSedi_;
};

} // namespace vesk
