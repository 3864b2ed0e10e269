#pragma once
// The working-context values of the delivery-note windows that later
// windows and prints read.  The note being made or printed travels to its
// window as a typed argument; these are what the next opening starts from.

#include "core/contesto.h"
#include "core/fixedtext.h"
#include "documents/salvataggio.h"

#include <array>

namespace vesk {

struct ContestoBolle {
    // The range the print window last printed (from, to), and its copies.
    std::array<int, 2> numero_stampa_dal_al{0, 0};
    int numero_copie = 0;
    // "0" before a print run, "1" once a note was printed.
    FixedText<1> stampa_eseguita;
};

} // namespace vesk

namespace vesk::sales::delivery {

// What the delivery-note print window is opened with: the range of notes
// of year `anno` (0: the working year), the copies of an A4 print (below 1:
// one), and whether it ends the road from an order, after which an A4
// print brings the order list back.
struct AperturaStampaBolle {
    int dal = 0;
    int al = 0;
    int anno = 0;
    int copie = 0;
    bool dallOrdine = false;
};

} // namespace vesk::sales::delivery

namespace vesk::sales::delivery {

// What the delivery-note editor is opened with: the note (number 0: a new
// one of that company and year) and whether it brings the selection
// dialog back when it closes.
struct AperturaBolla {
    documents::ChiaveDocumento chiave;
    bool tornaAllaSelezione = false;
};

} // namespace vesk::sales::delivery

namespace vesk::sales::delivery {

// What the delivery-note editor asks of the invoice's transport window:
// the invoice this note went into.
struct FatturaDellaBolla {
    documents::ChiaveDocumento bolla;
};

} // namespace vesk::sales::delivery
