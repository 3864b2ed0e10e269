#pragma once
// prt13 - "Stampa Documenti": prints a range of the returns documents of a
// year (`reste` with its `resmo` lines) as A4 delivery notes, one print
// job per document on the printer chosen in its list, then closes.  The
// returns list opens it on the document chosen there; the document editor
// may open it too, and closes with it.

#include "core/registro.h"
#include "documents/finestra_stampa.h"
#include "sales/invoicing/contesto_fatture.h"

#include <optional>

class QCloseEvent;

namespace vesk {

// Label1 asks "Confermi Stampa Documenti"; the window has the copies box,
// the printer list and one print button, "Stampa su Foglio A4".
class prt13 : public documents::FinestraStampa,
              public Caricabile,
              public ApertaCon<sales::invoicing::AperturaStampaFatture> {
    Q_OBJECT
    VESK_FINESTRA(prt13)
public:
    explicit prt13(QWidget *parent = nullptr);

    // Once loaded, a new opening only brings the window to the front: the
    // range it shows is kept.
    bool apri(const sales::invoicing::AperturaStampaFatture &apertura) override;
    bool carica() override;

    // A printer chosen in the list becomes the one of document prints and
    // enables the print.
    void sceltaStampante(int indice);
    // "Stampa su Foglio A4": the range, then the window closes.
    void stampaA4();

protected:
    void closeEvent(QCloseEvent *ev) override;

private:
    std::optional<sales::invoicing::AperturaStampaFatture> apertura_;
    bool caricata_ = false;
};

} // namespace vesk
