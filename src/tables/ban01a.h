#pragma once
// ban01a - "Inserimento  Banche": adds a bank under the next free code.

#include "core/gestione.h"
#include "tables/caselle_banca.h"

namespace vesk {

class ban01a : public InserimentoTabella, public tables::CaselleBanca {
    Q_OBJECT
    VESK_FINESTRA(ban01a)
public:
    explicit ban01a(QWidget *parent = nullptr);

    QLineEdit *desclw = nullptr;

protected:
    void predefiniti() override;
    std::optional<RecordTabella> leggiCaselle() override;
};

} // namespace vesk
