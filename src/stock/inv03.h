#pragma once
// inv03 - "Gestione Inventari": the entry to the inventories.  It shows
// the inventory type with the last number of its series for the year,
// hands the year, dates and numbers typed to the inventory list
// ("Gestione") or opens the editor on a new inventory numbered one past
// the last ("Nuovo"), and closes itself either way.  It writes nothing.

#include "core/campi.h"
#include "core/registro.h"
#include "data/database.h"
#include "documents/selezione_documenti.h"

#include <QWidget>

#include <optional>

class QPushButton;

namespace vesk {

class inv03 : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(inv03)
public:
    explicit inv03(QWidget *parent = nullptr);

    // Loads afresh: the working year (this year when none, the session
    // keeping its own), the inventory type and its last number, no bounds.
    bool carica() override;

    ModuloSelezioneDocumenti selezione;
    QPushButton *Command1 = nullptr;    // "Gestione"
    QPushButton *Command2 = nullptr;    // "Nuovo"
    QPushButton *Command3 = nullptr;    // "Uscita", "Uscita Programma"

    // "Gestione": the inventory list on the selection the boxes give.
    void gestione();
    // "Nuovo": the editor on a new inventory of the year typed.
    void nuovo();

private:
    // The year box, or the refusal shown on it.
    std::optional<int> annoDigitato();

    data::Database db_;
    Campi campi_;
};

} // namespace vesk
