#pragma once
// bol02a - "Creazione Fattura": the transport data and expenses of a
// stored invoice, opened on the invoice itself or on a delivery note (the
// invoice it went into).  The boxes show what the invoice holds, with the
// defaults for what it lacks, and the totals it takes with the expenses
// typed; "Stampa" stores them with the totals recomputed and hands the
// invoice to the print window.  A blocked or transmitted invoice is shown
// locked and printed as it is.

#include "core/registro.h"
#include "documents/salvataggio.h"
#include "sales/delivery/contesto_bolle.h"
#include "sales/invoicing/finestra_trasporto_fattura.h"

namespace vesk {

class bol02a : public FinestraTrasportoFattura,
               public Caricabile,
               public ApertaCon<documents::ChiaveDocumento>,
               public ApertaCon<sales::delivery::FatturaDellaBolla> {
    Q_OBJECT
    VESK_FINESTRA(bol02a)
public:
    explicit bol02a(QWidget *parent = nullptr);

    bool apri(const documents::ChiaveDocumento &fattura) override;
    bool apri(const sales::delivery::FatturaDellaBolla &bolla) override;
    bool carica() override;

    // Enter in "Spese Trasporto": the totals with the expenses typed.
    bool calcola() override;
    // "Stampa": the checks, the store, the print window.
    void stampa();
    bool bloccata() const { return bloccata_; }

private:
    documents::ChiaveDocumento chiave_;
    std::optional<documents::ChiaveDocumento> bolla_;
    bool bloccata_ = false;
};

} // namespace vesk
