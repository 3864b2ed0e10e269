#pragma once
// art03a - "Creazione  Articoli": the card of a new item.

#include "items/scheda_articolo.h"

#include <optional>

namespace vesk {

class art03a : public SchedaArticoloComune {
    Q_OBJECT
    VESK_FINESTRA(art03a)
public:
    explicit art03a(QWidget *parent = nullptr);
    ~art03a() override;

    // A fresh card: defaults, the proposed code in numeric mode, the lists.
    bool carica() override;

    // Validates and adds the item.
    void creo() override;
    void annulla();

private:
    void valoriIniziali();
    std::optional<data::Values> leggiArticolo();
    void salvato();
};

} // namespace vesk
