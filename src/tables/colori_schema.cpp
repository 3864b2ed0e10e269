// Table `colori`: the models (colours) offered to items and barcodes.
// Items keep a model's code in `colore`; barcodes keep its description,
// which refers to no row.

#include "tables/definizioni.h"
#include "tables/dichiarazioni.h"

namespace vesk::tables {

data::TableDecl tabellaColori()
{
    data::TableDecl t;
    t.name = QStringLiteral("colori");
    t.store = data::Store::Company;
    t.columns = {
        data::integer(QStringLiteral("codcol")).corto().positivo().detta(QStringLiteral("Codice")),
        data::text(QStringLiteral("dsccolore"), 25).detta(QStringLiteral("Modello")),
    };
    t.indexes = {{QStringLiteral("codcol"), {QStringLiteral("codcol")}, true}};
    return t;
}

} // namespace vesk::tables
