// Every window of this folder, registered by its class.

#include "sales/editor/editor.h"

#include "core/registro.h"

namespace vesk::sales::editor {

void registerWindows(Registro &)
{
}

} // namespace vesk::sales::editor
