// Every window of this folder, registered by its class.

#include "admin/admin.h"

#include "core/registro.h"
#include "admin/arc01.h"
#include "admin/arc02.h"
#include "admin/com01.h"
#include "admin/com01a.h"
#include "admin/com02.h"
#include "admin/contab.h"
#include "admin/lis03.h"
#include "admin/main.h"
#include "admin/prima01.h"
#include "admin/ute07.h"
#include "admin/ute08.h"

namespace vesk::admin {

void registerWindows(Registro &r)
{
    r.registra<prima01>();
    r.registra<com02>();
    r.registra<main>();
    r.registra<contab>();
    r.registra<ute07>();
    r.registra<ute08>();
    r.registra<com01>();
    r.registra<com01a>();
    r.registra<arc01>();
    r.registra<arc02>();
    r.registra<lis03>();
}

} // namespace vesk::admin
