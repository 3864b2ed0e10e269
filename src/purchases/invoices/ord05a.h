#pragma once
// ord05a - "Importa Bolle Fornitori": the delivery notes of the invoice's
// supplier still waiting for an invoice, a click marking or unmarking one;
// "Conferma" imports the marked notes into the invoice the editor shows,
// "Uscita" goes back to the editor.

#include "core/registro.h"
#include "data/database.h"
#include "documents/salvataggio.h"

#include <QWidget>

class QPushButton;

namespace vesk {

class GrigliaRighe;

class ord05a : public QWidget, public Caricabile, public ApertaCon<documents::ChiaveDocumento> {
    Q_OBJECT
    VESK_FINESTRA(ord05a)
public:
    explicit ord05a(QWidget *parent = nullptr);

    bool apri(const documents::ChiaveDocumento &fattura) override;
    bool carica() override;

    GrigliaRighe *flex1 = nullptr;      // the notes waiting, with their marks
    QPushButton *Command1 = nullptr;    // "Conferma"
    QPushButton *Command3 = nullptr;    // "Uscita"

    // A click on the list's row `riga`: its mark set or taken away.
    void segna(int riga);
    // "Conferma": the marked notes into the invoice, then back to the
    // editor, which reads its lines again.
    void elabora();
    // The column widths of the list.
    void vedo();

private:
    // Reads the list again, keeping the cursor on the row it was on.
    void rileggi();

    data::Database db_;
    documents::ChiaveDocumento fattura_;
    qint64 fornitore_ = 0;
};

} // namespace vesk
