#pragma once
// cat01 - "Gestione Categorie": renames and deletes the categories.
// cat01a - "Inserimento  Categorie": adds a category.

#include "core/gestione.h"

class QLineEdit;

namespace vesk {

namespace tables {
DefinizioneTabella definizioneCategorie();
}

class cat01 : public GestioneTabella {
    Q_OBJECT
    VESK_FINESTRA(cat01)
public:
    explicit cat01(QWidget *parent = nullptr);
};

class cat01a : public InserimentoTabella {
    Q_OBJECT
    VESK_FINESTRA(cat01a)
public:
    explicit cat01a(QWidget *parent = nullptr);

    QLineEdit *descaw = nullptr;
};

} // namespace vesk
