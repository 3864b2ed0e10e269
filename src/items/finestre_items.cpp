// Every window of this folder, registered by its class.

#include "items/items.h"

#include "core/registro.h"
#include "items/Art14.h"
#include "items/Art14b.h"
#include "items/Art14c.h"
#include "items/art03.h"
#include "items/art03a.h"
#include "items/lis04.h"
#include "items/lis05.h"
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
#include "items/art12.h"
#include "items/art13.h"
#include "items/lis06.h"
#include "items/lis07.h"
#include "items/prt12.h"
#include "items/riga_listino.h"
#include "items/lis08.h"
#include "items/ORD08.h"
#include "items/ord12.h"
#include "items/Art16.h"
#include "items/lis09.h"
// price lists: headers

namespace vesk::items {

void registerWindows(Registro &r)
{
    r.registra<art03>();
    r.registra<art03a>();
    r.registra<lis04>();
    r.registra<lis05>();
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
    r.registra<Art14c>();
    r.registra<lis06>();
    r.registra<lis07>();
    r.registra<lis07a>();
    r.registra<art12>();
    r.registra<art13>();
    r.registra<Art15>();
    r.registra<Art15f>();
    r.registra<lis08>();
    r.registra<ORD08>();
    r.registra<ord12>();
    r.registra<prt12>();
    r.registra<lis09>();
    r.registra<Art16>();
}

} // namespace vesk::items
