#pragma once
// ali04 - "Tabella provviggioni": the commission bands, with the reference
// price list that the confirm writes into every band.  Every band written
// gets its combined percentage `perceri`.

#include "core/griglia_tabella.h"

class QComboBox;
class QLabel;

namespace vesk {

class ali04 : public GrigliaTabella {
    Q_OBJECT
    VESK_FINESTRA(ali04)
public:
    explicit ali04(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QComboBox *DBCombo3 = nullptr;

    bool carica() override;
    // Command1: the chosen list and the combined percentage into every
    // band, in one transaction, then the window closes.
    void conferma();
    // The list code the confirm writes.
    QString listino() const { return listino_; }

protected:
    Status controllaRiga(data::Values &riga) override;

private:
    QString listino_;
};

} // namespace vesk
