#include "documents/documents.h"

#include "customers/definizioni_sedi.h"
#include "tables/riferimento.h"
#include "items/articoli.h"
#include "suppliers/definizioni_fornitori.h"
#include "tables/definizioni.h"

namespace vesk::documents {

using namespace vesk::data;

TableDecl tabellaConversioni()
{
    TableDecl t;
    t.name = QStringLiteral("conversioni");
    t.store = Store::Company;
    t.columns = {
        // The source line: its line table, company, year, number and line.
        text(QStringLiteral("tabori"), 10),
        integer(QStringLiteral("codute")),
        integer(QStringLiteral("annori")),
        integer(QStringLiteral("numori")),
        integer(QStringLiteral("rigaori")),
        // The line it became.
        text(QStringLiteral("tabdst"), 10),
        integer(QStringLiteral("annodst")),
        integer(QStringLiteral("numdst")),
        integer(QStringLiteral("rigadst")),
        // "S": the later line holds the source's stock posting, keeps it
        // when it is changed (posting only its change on top) and gives it
        // back when it is removed; "N": it posted by its own rule.
        text(QStringLiteral("spostata"), 1),
    };
    t.indexes = {
        {QStringLiteral("primary"),
         {QStringLiteral("tabori"), QStringLiteral("codute"), QStringLiteral("annori"), QStringLiteral("numori"),
          QStringLiteral("rigaori")},
         true},
        {QStringLiteral("destinazione"),
         {QStringLiteral("codute"), QStringLiteral("tabdst"), QStringLiteral("annodst"), QStringLiteral("numdst"),
          QStringLiteral("rigadst")},
         true},
    };
    return t;
}

void registerTables(Schema &schema)
{
    schema.add(tabellaConversioni());
    schema.add(tabellaScadenze());
    for (const TableDecl &t : {tabellaCausave(), tabellaPorto(), tabellaAcura(), tabellaAspetto()})
        schema.add(t);
}

void dichiaraRiferimentiVendita(Schema &schema, const QString &testata, const QString &righe)
{
    schema.addReferrer(QStringLiteral("sedi"), {testata, {QStringLiteral("cliente"), QStringLiteral("codsede")},
                                                customers::RifiutoSede});
    schema.addReferrer(QStringLiteral("listini"), {testata, {QStringLiteral("codlis")}, tables::RifiutoListino});
    schema.addReferrer(QStringLiteral("tabsca"), {testata, {QStringLiteral("codpagamento")}, tables::RifiutoPagamento});
    schema.addReferrer(QStringLiteral("agenti"), {testata, {QStringLiteral("agente")}, suppliers::RifiutoAgente});
    schema.addReferrer(QStringLiteral("reparti"), {testata, {QStringLiteral("codrep")}, tables::RifiutoReparto});
    schema.addReferrer(QStringLiteral("aliquote"), {righe, {QStringLiteral("iva")}, tables::RifiutoAliquota});
    // The item of each line (a schema without items has none to keep).
    if (schema.table(QStringLiteral("articoli")))
        schema.addReferrer(QStringLiteral("articoli"), {righe, {QStringLiteral("articoli")}, items::ArticoloMovimentato});
}

} // namespace vesk::documents
