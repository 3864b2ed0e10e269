#pragma once
// fat03a - "Sblocca Fatture": puts the invoices of a type, a year and
// ranges of dates and numbers back into the free state, after a
// confirmation, in one run per opening.

#include "core/campi.h"
#include "core/registro.h"
#include "data/database.h"
#include "documents/selezione_documenti.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace vesk {

class fat03a : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(fat03a)
public:
    explicit fat03a(QWidget *parent = nullptr);

    // Loads afresh: the working year (this year when none), no type
    // chosen, no bounds.  The session's year stays as it is.
    bool carica() override;

    ModuloSelezioneDocumenti selezione;
    QLabel *Label2 = nullptr;           // the heading
    QPushButton *Command1 = nullptr;    // "Gestione"
    QPushButton *Command3 = nullptr;    // "Uscita"

    // "Gestione": asks, reads the boxes, unlocks and hides the button.
    void gestione();

private:
    data::Database db_;
    Campi campi_;
};

} // namespace vesk
