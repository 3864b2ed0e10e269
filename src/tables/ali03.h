#pragma once
// ali03 - "Tabella Documenti Abilitati": the grid of the document types.

#include "core/griglia_tabella.h"

namespace vesk {

class ali03 : public GrigliaTabella {
    Q_OBJECT
    VESK_FINESTRA(ali03)
public:
    explicit ali03(QWidget *parent = nullptr);

protected:
    Status controllaEliminazione(const data::Database &db, const data::Row &riga) override;
    // A code that may not be deleted may not be renamed either: the old
    // code would be gone all the same.
    Status controllaModifica(const data::Database &db, const data::Row &prima, const data::Values &dopo) override;
};

} // namespace vesk
