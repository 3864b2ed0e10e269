#pragma once
// The working-context values of the retail-group exports: the range of the
// last run or check, the site of the last Zadiv header, and the invoice a
// row of the check grid hands on.

#include "core/contesto.h"

#include <QDate>
#include <QString>

namespace vesk {

struct ContestoEsportazioni {
    QDate data_dal;
    QDate data_al;
    int codice_sede_stampa = 0;
    QString descrizione_sede;
    QString indirizzo_sede;
    QDate data_documento;
};

} // namespace vesk
