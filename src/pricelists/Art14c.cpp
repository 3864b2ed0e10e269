#include "pricelists/Art14c.h"

namespace vesk {

// Only the barcodes of items that have a row in the opener's list, unless
// the supplier search is the one in use.
DefinizioneElenco Art14c::elenco(const Art14c *picker)
{
    DefinizioneElenco d = elencoArticoli(true);
    d.condizione = QStringLiteral("? <> 0 OR codare IN (SELECT codart FROM listi01 WHERE codlis = ?)");
    d.parametri = [picker] {
        return QVariantList{picker->perFornitore_ ? 1 : 0, picker->listino().trimmed()};
    };
    return d;
}

Art14c::Art14c(QWidget *parent) : SceltaArticoli(elenco(this), Caselle::Tutte, parent) {}

Art14c *Art14c::apri(QWidget *opener, const QString &daCodice, RicevitoreArticolo ricevi, const QString &codlis,
                     QDate data)
{
    return qobject_cast<Art14c *>(apriPicker(nome, opener, daCodice, std::move(ricevi), codlis, data));
}

void Art14c::primaDellaRicerca(int i) { perFornitore_ = i == PerFornitore; }

// The list was read at loading, before the opener named its list.
void Art14c::listinoCambiato() { rileggi(); }

} // namespace vesk
