// Every window of this folder, registered by its class.

#include "sales/editor/editor.h"

#include "core/registro.h"
#include "sales/editor/con02.h"
#include "sales/editor/fat02.h"
#include "sales/editor/fat04.h"

namespace vesk::sales::editor {

void registerWindows(Registro &r)
{
    r.registra<fat02>();
    r.registra<fat04>();
    r.registra<con02>();
}

} // namespace vesk::sales::editor
