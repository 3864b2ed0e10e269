#pragma once
// sed03 - "Gestione Clienti": the delivery-site picker that documents
// open with F3 in a site box.  It lists the sites of the current customer
// and hands the chosen site's whole record back to the window that opened
// it, through the receiver that window passed (see apriScelta).  The
// customer stays as it is, and so does the opener's price list.

#include "core/elenco.h"
#include "customers/scelta_clienti.h"

class QLineEdit;
class QTabWidget;
class QTableView;

namespace vesk {

class sed03 : public FinestraScelta, public ApertaCon<customers::ClienteDelleSedi> {
    Q_OBJECT
    VESK_FINESTRA(sed03)
public:
    explicit sed03(QWidget *parent = nullptr);

    // Lists the sites of the opener's customer instead of the working
    // context's.
    bool apri(const customers::ClienteDelleSedi &cliente) override;
    // Lists the sites of the starting customer (`codice_cliente` when the
    // opener named none); no site is chosen yet.
    bool carica() override;

    QTabWidget *SSTab1 = nullptr;       // "Sedi di Consegna"
    QLineEdit *codcw = nullptr;         // the customer's code and name
    QLineEdit *descli2w = nullptr;
    QTableView *flex2 = nullptr;

protected:
    void rigaConfermata(const data::Row &riga) override;

private:
    static DefinizioneElenco definizione(const sed03 *w);

    qint64 cliente_ = 0;
    std::optional<customers::ClienteDelleSedi> inizio_;
};

} // namespace vesk
