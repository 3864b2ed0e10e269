#include "purchases/orders/Ord01.h"

namespace vesk {

namespace {

ImpostazioneRigaAcquisto impostazioneOrd01()
{
    ImpostazioneRigaAcquisto i;
    i.titolo = QStringLiteral("Ordini-Inserimento Articolo");
    i.tipo = purchases::orders::regoleOrdiniFornitori();
    i.puntoDecimale = true;
    // A typed "1.234" reads as one point two three four: a base cost of a
    // thousand or more is refused rather than read a thousand times too
    // small.
    i.limiteCostoBase = Decimal::fromInt(1000);
    i.allineaAChiApre = true;
    return i;
}

} // namespace

Ord01::Ord01(QWidget *parent) : FinestraRigaAcquisto(impostazioneOrd01(), parent) {}

bool Ord01::apri(const purchases::orders::RigaOrdineFornitore &riga)
{
    imposta(riga.ordine, riga.riga, riga.articolo);
    return true;
}

} // namespace vesk
