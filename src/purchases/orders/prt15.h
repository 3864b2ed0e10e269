#pragma once
// prt15 - "Stampa Ordini a Fornitori": prints a range of supplier orders
// of a year, one document per order, on the printer of document prints
// (the default printer unless a print window chose another).  Opened by
// the order list and the order editor on one order.

#include "core/registro.h"
#include "documents/finestra_stampa.h"
#include "purchases/orders/apertura_ordini.h"

#include <optional>

namespace vesk {

// Label1 asks "Conferma Stampa"; the window has the copies box.
class prt15 : public documents::FinestraStampa,
              public Caricabile,
              public ApertaCon<purchases::orders::AperturaStampaOrdini> {
    Q_OBJECT
    VESK_FINESTRA(prt15)
public:
    explicit prt15(QWidget *parent = nullptr);

    bool apri(const purchases::orders::AperturaStampaOrdini &apertura) override;
    // The range and year handed over (opened with none: order 0 of the
    // working year), one copy.  The session stays as it is.
    bool carica() override;

    // " Stampa": every order of the range typed, in ascending order; a
    // range typed backwards prints nothing.  The window stays open.
    void stampa();

private:
    purchases::orders::AperturaStampaOrdini apertura_;
};

} // namespace vesk
