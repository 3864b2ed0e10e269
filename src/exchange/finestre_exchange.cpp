// Every window of this folder, registered by its class.

#include "exchange/exchange.h"

#include "core/registro.h"
#include "exchange/acqmetex.h"
#include "exchange/art16t.h"
#include "exchange/bol08.h"
#include "exchange/clienti_internet.h"
#include "exchange/export_gruppi.h"
#include "exchange/ricord.h"
#include "exchange/trxdat.h"

namespace vesk::exchange {

void registerWindows(Registro &r)
{
    r.registra<acqmetex>();
    r.registra<art16t>();
    r.registra<clienti_internet>();
    r.registra<ricord>();
    r.registra<trxdat>();
    r.registra<trxcasa>();
    r.registra<trxmov>();
    r.registra<trxmov2>();
    r.registra<trxmov3>();
    r.registra<bol08>();
}

} // namespace vesk::exchange
