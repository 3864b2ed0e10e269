#pragma once
// prt09 - "Stampe": the older invoice print window.  Prints a range of
// invoices of the year on a plain A4 sheet (letterhead and addresses only)
// or on the older continuous form, one print job per invoice, on the
// printer that is current; then it closes.  No menu opens it: it is shown
// through the registry, with the range to offer.

#include "core/registro.h"
#include "documents/finestra_stampa.h"
#include "sales/invoicing/contesto_fatture.h"

#include <functional>
#include <optional>

class QLabel;

namespace vesk {

class Stampa;

namespace sales::emesse {
struct FatturaStampa;
struct DittaStampa;
} // namespace sales::emesse

// Label1 asks "Confermi Stampa Fatture"; no copies box and no printer
// list: the current printer prints.
class prt09 : public documents::FinestraStampa,
              public Caricabile,
              public ApertaCon<sales::invoicing::AperturaStampaFatture> {
    Q_OBJECT
    VESK_FINESTRA(prt09)
public:
    explicit prt09(QWidget *parent = nullptr);

    QLabel *Label2 = nullptr;           // "Dal Numero"
    QLabel *Label5 = nullptr;           // "Al Numero"
    QLabel *Label6 = nullptr;           // "  Anno"

    bool apri(const sales::invoicing::AperturaStampaFatture &apertura) override;
    bool carica() override;

    // "Stampa su Foglio A4" and " Modulo Continuo": the range typed, then
    // the window closes.
    void stampaA4();
    void stampaModuloContinuo();

private:
    using Disegno =
        std::function<void(Stampa &, const sales::emesse::FatturaStampa &, const sales::emesse::DittaStampa &)>;
    // The range typed in "Dal Numero" and "Al Numero"; none when a box is
    // refused (said already, the box marked).
    std::optional<std::pair<int, int>> intervallo();
    // Reads the range and prints it, then closes; a refused box keeps the
    // window open.
    void stampaIntervallo(const Disegno &disegna);
    // Every invoice from `dal` to `al` of the window's year, one job each;
    // the numbers without an invoice named in one message at the end.
    void stampaNumeri(int dal, int al, const Disegno &disegna);

    std::optional<sales::invoicing::AperturaStampaFatture> apertura_;
};

} // namespace vesk
