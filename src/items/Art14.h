#pragma once
// Art14 - "Gestione Articolo": the item picker.  It lists the barcode rows
// from the code the opener handed in and searches them by code,
// description, barcode and supplier name; Enter hands the chosen item back
// to the opener only (see SceltaArticoli).

#include "items/scelta_articoli.h"

namespace vesk {

class Art14 : public SceltaArticoli {
    Q_OBJECT
    VESK_FINESTRA(Art14)
public:
    explicit Art14(QWidget *parent = nullptr);

    // Opens the picker for `opener` from `daCodice`; the choice, priced
    // from the opener's sales list `codlis` at `data` (today when invalid),
    // goes to `ricevi` only.
    static Art14 *apri(QWidget *opener, const QString &daCodice, RicevitoreArticolo ricevi, const QString &codlis,
                       QDate data = {});
};

} // namespace vesk
