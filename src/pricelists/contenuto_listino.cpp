#include "pricelists/contenuto_listino.h"

#include "core/registro.h"

#include <QWidget>

namespace vesk {

QWidget *mostraListino(const QString &nome, QWidget *apertaDa, const QString &codlis, const QString &descrizione,
                       const QDate &validita)
{
    QWidget *w = registro().mostra(nome, apertaDa);
    if (auto *contenuto = dynamic_cast<ContenutoListino *>(w))
        contenuto->apriListino(codlis, descrizione, validita);
    return w;
}

} // namespace vesk
