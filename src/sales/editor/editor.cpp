#include "sales/editor/editor.h"

namespace vesk::sales::editor {

void registerTables(data::Schema &) {}

} // namespace vesk::sales::editor
