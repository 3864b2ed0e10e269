#pragma once
// ali01 - "Aliquote Iva": the grid of the VAT codes.

#include "core/griglia_tabella.h"

namespace vesk {

class ali01 : public GrigliaTabella {
    Q_OBJECT
    VESK_FINESTRA(ali01)
public:
    explicit ali01(QWidget *parent = nullptr);

protected:
    Status controllaRiga(data::Values &riga) override;
};

} // namespace vesk
