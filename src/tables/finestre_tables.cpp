// Every window of this folder, registered by its class.

#include "tables/tables.h"

#include "core/registro.h"
#include "tables/ali01.h"
#include "tables/ali02.h"
#include "tables/ali03.h"
#include "tables/ali04.h"
#include "tables/ali05.h"
#include "tables/ban01.h"
#include "tables/ban01a.h"
#include "tables/cat01.h"
#include "tables/col01.h"
#include "tables/col01a.h"
#include "tables/num01.h"
#include "tables/num02.h"
#include "tables/ord06.h"
#include "tables/ord07.h"
#include "tables/pag01.h"
#include "tables/pag01a.h"
#include "tables/pag02.h"
#include "tables/pag02a.h"
#include "tables/pco07.h"
#include "tables/prt02.h"
#include "tables/prt03.h"
#include "tables/prt04.h"
#include "tables/prt05.h"

namespace vesk::tables {

void registerWindows(Registro &r)
{
    r.registra<pco07>();
    r.registra<ali01>();
    r.registra<ali02>();
    r.registra<ali03>();
    r.registra<ali04>();
    r.registra<ali05>();
    r.registra<num01>();
    r.registra<num02>();
    r.registra<pnu01>();
    r.registra<pnu02>();
    r.registra<cat01>();
    r.registra<cat01a>();
    r.registra<ord06>();
    r.registra<ord07>();
    r.registra<ord07a>();
    r.registra<pag01>();
    r.registra<pag01a>();
    r.registra<pag02>();
    r.registra<pag02a>();
    r.registra<col01>();
    r.registra<col01a>();
    r.registra<ban01>();
    r.registra<ban01a>();
    r.registra<prt02>();
    r.registra<prt03>();
    r.registra<prt04>();
    r.registra<prt05>();
}

} // namespace vesk::tables
