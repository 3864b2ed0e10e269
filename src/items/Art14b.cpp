#include "items/Art14b.h"

namespace vesk {

namespace {

DefinizioneElenco elencoArt14b()
{
    DefinizioneElenco d = elencoArticoli(false);
    d.pagina = QStringLiteral("Articoli");
    return d;
}

} // namespace

Art14b::Art14b(QWidget *parent) : SceltaArticoli(elencoArt14b(), Caselle::CodiceDescrizione, parent) {}

Art14b *Art14b::apri(QWidget *opener, const QString &daCodice, RicevitoreArticolo ricevi, const QString &codlis,
                    QDate data)
{
    return qobject_cast<Art14b *>(apriPicker(nome, opener, daCodice, std::move(ricevi), codlis, data));
}

} // namespace vesk
