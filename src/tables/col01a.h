#pragma once
// col01a - "Inserimento modelli": adds a model.

#include "core/gestione.h"

class QLineEdit;

namespace vesk {

class col01a : public InserimentoTabella {
    Q_OBJECT
    VESK_FINESTRA(col01a)
public:
    explicit col01a(QWidget *parent = nullptr);

    QLineEdit *descaw = nullptr;

protected:
    void aggiunto(qint64 codice) override;
};

} // namespace vesk
