#pragma once
// bol05 - "Gestione DDT": the selection of the sales delivery notes to
// list (type, year, dates, numbers, customer, invoicing status), handed to
// the list by "Gestione", and the start of a new delivery note by "Nuovo".
// It stays open behind the list and the editor, which bring it back when
// they close.

#include "core/campi.h"
#include "core/registro.h"
#include "data/database.h"
#include "documents/selezione_documenti.h"

#include <QWidget>

class QPushButton;
class QRadioButton;

namespace vesk {

class bol05 : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(bol05)
public:
    explicit bol05(QWidget *parent = nullptr);

    // Loads afresh: the working year (this year when none), the delivery
    // notes' type with the last number of its series, no bounds, customer
    // "0", status "Da fatturare".  The session's year stays as it is.
    bool carica() override;

    ModuloSelezioneDocumenti selezione;
    QRadioButton *Option3 = nullptr;    // "Da fatturare"
    QRadioButton *Option4 = nullptr;    // "Fatturate"
    QRadioButton *Option5 = nullptr;    // "Tutte"
    QPushButton *Command1 = nullptr;    // "Gestione"
    QPushButton *Command2 = nullptr;    // "Nuovo"
    QPushButton *Command3 = nullptr;    // "Uscita"

    // "Gestione": the list of the notes the boxes select.
    void gestione();
    // "Nuovo": the editor on a new note of the year shown.
    void nuovo();

private:
    data::Database db_;
    Campi campi_;
};

} // namespace vesk
