#include "items/printcopia.h"

namespace vesk {

printcopia::printcopia(QWidget *parent) : printpreview(QStringLiteral("Preview"), parent)
{
    items::PaginaEtichette vuota;
    vuota.togliDallaCoda = false;
    mostraPagina(vuota);
}

printcopia::~printcopia() = default;

} // namespace vesk
