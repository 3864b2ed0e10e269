#pragma once
// prt11 - "Stampe": prints a range of delivery notes of the current
// company on A4 paper or on continuous forms, one print job per note, on
// the printer chosen in its list.  Opened for a range (the note just made from an order, a
// reprint) or from the menu with the range last printed.

#include "core/registro.h"
#include "documents/finestra_stampa.h"
#include "sales/delivery/contesto_bolle.h"
#include "sales/delivery/corsa_bolle.h"

#include <optional>

namespace vesk {

// Label1 asks "Confermi Stampa Bolle"; the window has the copies box and
// the printer list.
class prt11 : public documents::FinestraStampa,
              public Caricabile,
              public ApertaCon<sales::delivery::AperturaStampaBolle> {
    Q_OBJECT
    VESK_FINESTRA(prt11)
public:
    explicit prt11(QWidget *parent = nullptr);

    bool apri(const sales::delivery::AperturaStampaBolle &apertura) override;
    bool carica() override;

    // A printer chosen in the list becomes the one of document prints.
    void sceltaStampante(int indice);
    // "Stampa su Foglio A4".
    void stampaA4();
    // " Modulo Continuo": one copy of each note, whatever the copies box
    // holds, with no question for any company.
    void stampaModuloContinuo();

private:
    // Prints the range by `corsa` (the A4 or the continuous-form run) on the
    // printer of document prints, marking the context after each note.
    void stampaIntervallo(int dal, int al, int copie, sales::delivery::CorsaStampaBolle corsa);
    // The road from an order ends in the order list.
    void tornaAgliOrdini();

    std::optional<sales::delivery::AperturaStampaBolle> apertura_;
};

} // namespace vesk
