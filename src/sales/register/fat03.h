#pragma once
// fat03 - "Gestione Fatture": the selection of the sales invoices and
// credit notes to list (type, year, dates, numbers, customer), handed to
// the register by "Gestione", and the start of a new document of the
// chosen type by "Nuovo".  It stays open behind the register and the
// editor, which bring it back as it was when they close.

#include "core/campi.h"
#include "core/registro.h"
#include "data/database.h"
#include "documents/selezione_documenti.h"

#include <QWidget>

#include <optional>

class QPushButton;

namespace vesk {

class fat03 : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(fat03)
public:
    explicit fat03(QWidget *parent = nullptr);

    // Loads afresh: the working year (this year when none), no type
    // chosen and "##" for its last number, no bounds, customer "0".  The
    // session's year stays as it is.
    bool carica() override;

    ModuloSelezioneDocumenti selezione;
    QPushButton *Command1 = nullptr;    // "Gestione"
    QPushButton *Command2 = nullptr;    // "Nuovo"
    QPushButton *Command3 = nullptr;    // "Uscita"

    // "Gestione": the register of the documents the boxes select.
    void gestione();
    // "Nuovo": the editor on a new document of the chosen type and year.
    void nuovo();

private:
    // The year box, or the refusal shown on it.
    std::optional<int> annoDigitato();

    data::Database db_;
    Campi campi_;
};

} // namespace vesk
