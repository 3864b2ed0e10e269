#pragma once
// bol01a - "Stampa Bolla": the transport data of a stored delivery note,
// shown with the defaults for the fields it lacks, corrected and stored
// in the note, which is then handed to the print window.  A note invoiced
// or blocked shows its data locked and is printed again as it is.

#include "core/campi.h"
#include "core/registro.h"
#include "data/database.h"
#include "documents/salvataggio.h"
#include "documents/modulo_trasporto.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace vesk {

class bol01a : public QWidget, public Caricabile, public ApertaCon<documents::ChiaveDocumento> {
    Q_OBJECT
    VESK_FINESTRA(bol01a)
public:
    explicit bol01a(QWidget *parent = nullptr);

    bool apri(const documents::ChiaveDocumento &chiave) override;
    bool carica() override;

    QLineEdit *desutew = nullptr;       // "Società"
    QLineEdit *numbow = nullptr;        // "Numero" of frame "Bolla"
    QLineEdit *annobow = nullptr;       // "Anno"
    ModuloTrasporto trasporto;
    QLineEdit *copiew = nullptr;        // "Copie"
    QPushButton *Command2 = nullptr;    // store and print
    QPushButton *Command6 = nullptr;    // exit

    // Command2: the checks, the store, the print window.
    void stampa();
    // True when the note can only be printed again.
    bool bloccata() const { return bloccata_; }

private:
    data::Database db_;
    Campi campi_;
    documents::ChiaveDocumento chiave_;
    bool trovata_ = false;
    bool bloccata_ = false;
};

} // namespace vesk
