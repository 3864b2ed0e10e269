// Every window of this folder, registered by its class.

#include "items/items.h"

#include "core/registro.h"
#include "items/art03a.h"

namespace vesk::items {

void registerWindows(Registro &r)
{
    r.registra<art03a>();
}

} // namespace vesk::items
