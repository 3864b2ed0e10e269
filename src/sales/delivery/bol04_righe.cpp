// The lines of the delivery-note editor on the line editor: its save of a
// line with its stock, and the note's totals.

#include "sales/delivery/bol04.h"

#include "core/formato.h"
#include "sales/delivery/editor_bolle.h"

#include <QLineEdit>

namespace vesk {

using namespace vesk::data;
using namespace vesk::sales::delivery;

void bol04::mostraTotali(const documents::TotaliDocumento &t)
{
    // Net and discount rounded to the cent; the gross is their sum, so the
    // three boxes always agree.  A note without lines shows zeros.
    const Decimal netto = t.netto.rounded(2);
    const Decimal sconto = t.sconto().rounded(2);
    quantiw->setText(formatta(t.quantita, MascheraImporto));
    imporw->setText(formatta(sconto + netto, MascheraTotale));
    impnew->setText(formatta(netto, MascheraTotale));
    totscw->setText(formatta(sconto, MascheraImporto));
}

std::optional<documents::RigaEditata> bol04::leggiRiga()
{
    // The numbers and the customer are read by the strip's declaration.
    return controllaRiga(
        {.parte = codcliw, .data = dataw, .caselle = &campi_, .vuotiComeZero = true, .notaSenzaQuantita = true});
}

std::optional<documents::RigaMemorizzata> bol04::scriviRiga(const documents::RigaEditata &riga)
{
    const auto t = testata();
    if (!t)
        return std::nullopt;
    RigaBolla r;
    r.numero = riga.numero;
    r.articolo = riga.articolo;
    r.quantita = riga.quantita;
    r.prezzo = riga.prezzo;
    r.sconto = riga.sconto;
    r.campi = campiRiga(riga);
    auto salvata = salvaRigaBolla(db_, *t, r);
    if (!salvata) {
        rifiutoRiga(salvata.error(), {.parte = codcliw, .data = dataw});
        return std::nullopt;
    }
    const bool numerata = nuova_;
    chiave_ = salvata->chiave;
    nuova_ = false;
    documentoSalvato(numerw, dataw);
    if (numerata)
        aggiornaPulsanti();
    return documents::RigaMemorizzata{salvata->totali, salvata->avvisi};
}

std::optional<documents::TotaliDocumento> bol04::eliminaRigaDocumento(int numero)
{
    return rigaEliminata(eliminaRigaBolla(db_, chiave_, numero));
}

} // namespace vesk
