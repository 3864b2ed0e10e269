#pragma once
// sed01 - "Visualizza/Modifica  Sedi di Consegna": the card of one
// delivery site of a customer, existing or new, with its visit
// attributes; it always returns to the site list.

#include "customers/finestra_sede.h"

namespace vesk {

class sed01 : public FinestraSede {
    Q_OBJECT
    VESK_FINESTRA(sed01)
public:
    explicit sed01(QWidget *parent = nullptr);

    // Shows the site `codice_sede` of `codice_cliente`, or proposes the
    // next free code when it is 0.
    bool carica() override;

    QComboBox *DBCombo5 = nullptr;      // "Giorno di visita"
    QComboBox *DBCombo12 = nullptr;     // "Frequenza. Visita"
    QComboBox *DBCombo7 = nullptr;      // "Tipologia cliente"
    QComboBox *DBCombo8 = nullptr;      // "Pos.geografica"
    QComboBox *DBCombo9 = nullptr;      // "Zona"
    QComboBox *DBCombo10 = nullptr;     // "Insegna"
    QComboBox *DBCombo11 = nullptr;     // "Gruppo Appartenenza"

    // The row the card changes; none while the site is new.
    std::optional<int> mostrata() const { return mostrata_; }

protected:
    void salvaDaClic() override;
    void salvaDaInvio() override;

private:
    QList<Campo> campiVisite();
    QList<QComboBox *> combiVisita() const;
    bool mostraSede();
    bool nuovaSede();
    bool creo();

    Campi visite_;
    std::optional<int> mostrata_;
};

} // namespace vesk
