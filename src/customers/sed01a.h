#pragma once
// sed01a - "Inserimento  Sedi di Consegna": enters the sites of a new
// customer one after another, without the visit attributes; it stays
// open for the next site until its exit, which shows the site list.

#include "customers/finestra_sede.h"

namespace vesk {

class sed01a : public FinestraSede {
    Q_OBJECT
    VESK_FINESTRA(sed01a)
public:
    explicit sed01a(QWidget *parent = nullptr);

    // Proposes the next free site code of `codice_cliente`.
    bool carica() override;

protected:
    void salvaDaClic() override { creo(); }
    void salvaDaInvio() override { creo(); }

private:
    void creo();
    // Clears the boxes for the next site; the notes and the group's code
    // stay.
    void azzera();
};

} // namespace vesk
