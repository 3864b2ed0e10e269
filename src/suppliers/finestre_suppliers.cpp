// Every window of this folder, registered by its class.

#include "suppliers/suppliers.h"

#include "core/registro.h"
#include "suppliers/for02.h"
#include "suppliers/for03.h"
#include "suppliers/for04.h"
#include "suppliers/prt01.h"
#include "suppliers/for01.h"
#include "suppliers/ute02.h"
#include "suppliers/ute02a.h"
#include "suppliers/ute05.h"
#include "suppliers/ute05a.h"

namespace vesk::suppliers {

void registerWindows(Registro &r)
{
    r.registra<for02>();
    r.registra<for03>();
    r.registra<for04>();
    r.registra<prt01>();
    r.registra<for01>();
    r.registra<ute02>();
    r.registra<ute02a>();
    r.registra<ute05>();
    r.registra<ute05a>();
}

} // namespace vesk::suppliers
