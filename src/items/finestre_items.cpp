// Every window of this folder, registered by its class.

#include "items/items.h"

#include "core/registro.h"
#include "items/Art14.h"
#include "items/Art14b.h"
#include "items/art07o.h"
#include "items/art03.h"
#include "items/art03a.h"
#include "items/art06.h"
#include "items/ean01.h"
#include "items/lis01.h"
#include "items/lis02.h"
#include "items/art09.h"
#include "items/lis02a.h"
#include "items/art17.h"
#include "items/art18.h"
#include "items/art09a.h"
#include "items/Printfrm.h"
#include "items/printcopia.h"
#include "items/printpreview.h"

namespace vesk::items {

void registerWindows(Registro &r)
{
    r.registra<art03>();
    r.registra<art03a>();
    r.registra<art06>();
    r.registra<ean01>();
    r.registra<lis01>();
    r.registra<lis02>();
    r.registra<art09>();
    r.registra<lis02a>();
    r.registra<art17>();
    r.registra<art18>();
    r.registra<art09a>();
    r.registra<Printfrm>();
    r.registra<printpreview>();
    r.registra<printcopia>();
    r.registra<Art14>();
    r.registra<Art14b>();
    r.registra<art07o>();
}

} // namespace vesk::items
