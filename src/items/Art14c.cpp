#include "items/Art14c.h"

#include "core/contesto.h"

namespace vesk {

namespace {

// Only the barcodes of items that have a row in the current list, unless
// the supplier search is the one in use.
DefinizioneElenco elencoArt14c(const bool *perFornitore)
{
    DefinizioneElenco d = elencoArticoli(true);
    d.condizione = QStringLiteral("? <> 0 OR codare IN (SELECT codart FROM listi01 WHERE codlis = ?)");
    d.parametri = [perFornitore] {
        return QVariantList{*perFornitore ? 1 : 0, contesto().listino_corrente.trimmed()};
    };
    return d;
}

} // namespace

Art14c::Art14c(QWidget *parent) : SceltaArticoli(elencoArt14c(&perFornitore_), Caselle::Tutte, parent) {}

Art14c *Art14c::apri(QWidget *opener, const QString &daCodice, RicevitoreArticolo ricevi, QDate data)
{
    return qobject_cast<Art14c *>(apriPicker(nome, opener, daCodice, std::move(ricevi), data));
}

void Art14c::primaDellaRicerca(int i) { perFornitore_ = i == PerFornitore; }

} // namespace vesk
