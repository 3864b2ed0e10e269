#pragma once
// clienti_internet - the agents' data transmission of the customer list's
// panel: writes the agents' customer, site and price-list files, then
// uploads them (invio_clienti), every step a line of the status box the
// panel hands over.  It is opened by name with that box and keeps no
// window open.

#include "core/registro.h"
#include "core/stato.h"

#include <QWidget>

namespace vesk {

class clienti_internet : public QWidget, public Caricabile, public ApertaCon<ScrittoreStato> {
    Q_OBJECT
    VESK_FINESTRA(clienti_internet)
public:
    explicit clienti_internet(QWidget *parent = nullptr);

    // Runs the transmission into `stato`; the answer is always false, so
    // nothing stays open.
    bool apri(const ScrittoreStato &stato) override;
    // Opened without a status box: it says where the transmission starts.
    bool carica() override;

    // The two steps, as the panel's button runs them.
    static void trasmetti(const ScrittoreStato &stato, QWidget *genitore);
};

} // namespace vesk
