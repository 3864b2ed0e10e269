// Every window of this folder, registered by its class.

#include "items/items.h"

#include "core/registro.h"
#include "items/art03.h"
#include "items/art03a.h"
#include "items/ean02.h"
#include "items/lis04.h"
#include "items/lis05.h"
#include "items/art06.h"
#include "items/ean01.h"
#include "items/lis01.h"
#include "items/Printfrm.h"
#include "items/printcopia.h"
#include "items/printpreview.h"

namespace vesk::items {

void registerWindows(Registro &r)
{
    r.registra<art03>();
    r.registra<art03a>();
    r.registra<ean02>();
    r.registra<lis04>();
    r.registra<lis05>();
    r.registra<art06>();
    r.registra<ean01>();
    r.registra<lis01>();
    r.registra<Printfrm>();
    r.registra<printpreview>();
    r.registra<printcopia>();
}

} // namespace vesk::items
