#pragma once
// ban01 - "Gestione Banche": changes and deletes the banks; the cash desk
// can be changed but never deleted.

#include "core/gestione.h"
#include "tables/caselle_banca.h"

namespace vesk {

class ban01 : public GestioneTabella, public tables::CaselleBanca {
    Q_OBJECT
    VESK_FINESTRA(ban01)
public:
    explicit ban01(QWidget *parent = nullptr);

protected:
    void azzera() override { azzeraBanca(campi()); }
    void mostraRiga(const data::Row &riga) override { mostraBanca(campi(), riga); }
    std::optional<RecordTabella> leggiCaselle() override;
    void comeAperta() override;
};

} // namespace vesk
