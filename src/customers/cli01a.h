#pragma once
// cli01a - "Inserimento  Clienti": enters one new customer under the next
// free code, without a ledger sub-account, and goes back to the window
// that opened it or on to the new delivery sites.

#include "customers/scheda_breve.h"

namespace vesk {

class cli01a : public SchedaBreve {
    Q_OBJECT
    VESK_FINESTRA(cli01a)
public:
    explicit cli01a(QWidget *parent = nullptr);

    // Proposes the next free code and starts from empty boxes.
    bool carica() override;

    QLineEdit *codicew = nullptr;

    // The save; true when the customer was stored.
    bool creo() override;
    void salva();
    void esci();
    void sedi();

protected:
    void invioSalva() override { salva(); }

private:
    void costruisci();
    void collega();
    void azzera();
};

} // namespace vesk
