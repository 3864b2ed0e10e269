#pragma once
// ban05 - "Gestione Movimenti Banca/Cassa": one movement entered by hand,
// changed and stored, or deleted.

#include "cashbook/aperture.h"
#include "cashbook/scheda_movimento.h"

namespace vesk {

class ban05 : public SchedaMovimento, public ApertaCon<cashbook::AperturaMovimento> {
    Q_OBJECT
    VESK_FINESTRA(ban05)
public:
    explicit ban05(QWidget *parent = nullptr);

    bool apri(const cashbook::AperturaMovimento &apertura) override;
    bool carica() override;

    // Command4: the checks, the movement rewritten, the view shown again.
    void conferma();
    // Command1: after the question, the movement deleted; nothing shown.
    void elimina();

protected:
    void bancaScelta() override { bancaCambiata_ = true; }

private:
    // Closes and shows the view with the filters it had.
    void tornaAllaVista();

    cashbook::AperturaMovimento apertura_;
    bool bancaCambiata_ = false;
};

} // namespace vesk
