#include "admin/larghezze.h"

#include "core/schema_programma.h"

namespace vesk {

int larghezzaColonna(const QString &tabella, const QString &colonna, data::Store store)
{
    const data::TableDecl *t = schemaProgramma().table(tabella, store);
    Q_ASSERT_X(t, "larghezzaColonna", qPrintable(tabella));
    const data::Column *c = t ? t->column(colonna) : nullptr;
    Q_ASSERT_X(c, "larghezzaColonna", qPrintable(colonna));
    return c && c->kind == data::Kind::Text ? c->width : 0;
}

} // namespace vesk
