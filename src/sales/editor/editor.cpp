#include "sales/editor/editor.h"

#include "sales/editor/cassa.h"

namespace vesk::sales::editor {

void registerTables(data::Schema &schema) { registraTabelleCassa(schema); }

} // namespace vesk::sales::editor
