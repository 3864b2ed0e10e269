#include "purchases/delivery/Ord01b.h"

#include "core/kit.h"

#include <QLineEdit>

namespace vesk {

namespace {

ImpostazioneRigaAcquisto impostazioneOrd01b()
{
    ImpostazioneRigaAcquisto i;
    i.titolo = QStringLiteral("Gestione Bolle-Inserimento Articolo");
    i.tipo = purchases::orders::regoleBolleFornitori();
    // The cost block reads as the order line's does.
    i.puntoDecimale = true;
    i.limiteCostoBase = Decimal::fromInt(1000);
    // The window keeps its own place.
    i.allineaAChiApre = false;
    return i;
}

} // namespace

Ord01b::Ord01b(QWidget *parent) : FinestraRigaAcquisto(impostazioneOrd01b(), parent) {}

bool Ord01b::apri(const purchases::orders::RigaOrdineFornitore &riga)
{
    imposta(riga.ordine, riga.riga, riga.articolo);
    return true;
}

bool Ord01b::salvaDa(QLineEdit *casella)
{
    // The ordered quantity becomes the delivered one, as typed; nothing is
    // tested or saved yet.
    if (casella == colliw) {
        quanciw->setText(colliw->text());
        chiaro();
        quanciw->setFocus();
        return false;
    }
    // The unit is the item's: Enter in it does nothing.
    if (casella == umw)
        return false;
    // Enter in the VAT saves as Enter in the delivered quantity does: the
    // quantity test, the note's state, then the save.
    return FinestraRigaAcquisto::salvaDa(quanciw);
}

} // namespace vesk
