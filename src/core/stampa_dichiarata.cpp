#include "core/stampa_dichiarata.h"

namespace vesk {

void disegnaRiquadri(Stampa &s, const QList<RiquadroDichiarato> &riquadri)
{
    for (const RiquadroDichiarato &r : riquadri) {
        s.riquadro(r.x1, r.y1, r.x2, r.y2);
        if (r.etichetta.isEmpty())
            continue;
        s.impostaDimensione(r.punti);
        s.impostaPosizione(r.ex, r.ey);
        s.scriviRiga(r.etichetta);
    }
}

} // namespace vesk
