#include "cashbook/gra02.h"

#include "cashbook/disegno_grafici.h"

namespace vesk {

gra02::gra02() : FinestraGrafico(cashbook::ParteFornitori, true, QStringLiteral("Form1")) {}

void gra02::disegna(Stampa &s) const { cashbook::disegnaTorta(s, somme()); }

} // namespace vesk
