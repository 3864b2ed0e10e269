#pragma once
// ORD08 - "Gestione Listini": the picker of a supplier price list
// (`fistini`); the chosen list's contents open in ord12 with the list's
// own validity date.  See lis08.h.

#include "pricelists/lis08.h"

namespace vesk {

class ORD08 : public SceltaListino {
    Q_OBJECT
    VESK_FINESTRA(ORD08)
public:
    explicit ORD08(QWidget *parent = nullptr);

protected:
    std::optional<QDate> validitaDa(const data::Row &riga) const override;
};

} // namespace vesk
