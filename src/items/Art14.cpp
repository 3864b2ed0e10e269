#include "items/Art14.h"

namespace vesk {

Art14::Art14(QWidget *parent) : SceltaArticoli(elencoArticoli(true), Caselle::Tutte, parent) {}

Art14 *Art14::apri(QWidget *opener, const QString &daCodice, RicevitoreArticolo ricevi, const QString &codlis,
                  QDate data)
{
    return qobject_cast<Art14 *>(apriPicker(nome, opener, daCodice, std::move(ricevi), codlis, data));
}

} // namespace vesk
