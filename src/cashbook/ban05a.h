#pragma once
// ban05a - "Inserimento  Movimenti Banca/Cassa": movements entered by hand
// into the cash book, one after another.

#include "cashbook/scheda_movimento.h"

namespace vesk {

class ban05a : public SchedaMovimento, public ApertaCon<cashbook::SelezionePrimaNota> {
    Q_OBJECT
    VESK_FINESTRA(ban05a)
public:
    explicit ban05a(QWidget *parent = nullptr);

    // The view's selection: its bank and category are where the window
    // starts.
    bool apri(const cashbook::SelezionePrimaNota &selezione) override;
    bool carica() override;

    // Command4: the checks, then the movement stored; the window stays
    // for the next one.
    void conferma();
    // The view of the bank and category last chosen here.
    cashbook::SelezionePrimaNota selezioneVista() const;

private:
    // Command1 and Command6: the view of that selection.
    void mostraVista();
    // Who the view is shown for.
    QWidget *apertaDaVista() const;
    void predefiniti();

    int societa_ = 0;
};

} // namespace vesk
