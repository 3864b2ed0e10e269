#pragma once
// Art14c - "Gestione Articolo": the item picker over the opener's sales
// list.  The code, description and barcode searches list the barcodes of
// the list's items only; the supplier search lists every barcode, so an
// item outside the list can still be chosen (it comes back with price 0
// and its card's data).

#include "items/scelta_articoli.h"

namespace vesk {

class Art14c : public SceltaArticoli {
    Q_OBJECT
    VESK_FINESTRA(Art14c)
public:
    explicit Art14c(QWidget *parent = nullptr);

    // As Art14::apri; the rows listed are those of list `codlis`.
    static Art14c *apri(QWidget *opener, const QString &daCodice, RicevitoreArticolo ricevi, const QString &codlis,
                        QDate data = {});

protected:
    void primaDellaRicerca(int i) override;
    void listinoCambiato() override;

private:
    static DefinizioneElenco elenco(const Art14c *picker);

    bool perFornitore_ = false;
};

} // namespace vesk
