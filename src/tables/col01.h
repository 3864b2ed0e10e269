#pragma once
// col01 - "Gestione Modelli": renames and deletes the models.

#include "core/gestione.h"

namespace vesk {

class col01 : public GestioneTabella {
    Q_OBJECT
    VESK_FINESTRA(col01)
public:
    explicit col01(QWidget *parent = nullptr);

protected:
    void mostraRiga(const data::Row &riga) override;
};

} // namespace vesk
