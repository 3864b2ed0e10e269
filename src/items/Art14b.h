#pragma once
// Art14b - "Gestione Articolo": the reduced item picker of the second box
// of an item range ("All'Articolo").  It searches by code and description
// only, shows no supplier, and hands back the barcode of the row chosen.

#include "items/scelta_articoli.h"

namespace vesk {

class Art14b : public SceltaArticoli {
    Q_OBJECT
    VESK_FINESTRA(Art14b)
public:
    explicit Art14b(QWidget *parent = nullptr);

    // As Art14::apri.
    static Art14b *apri(QWidget *opener, const QString &daCodice, RicevitoreArticolo ricevi, const QString &codlis,
                        QDate data = {});
};

} // namespace vesk
