// Tables `testa` and `movimenti`: customer orders (also counter sales),
// declared from the documents' shared layouts.  The order state `flagfa`
// is "L" open, "B" delivery note made, "F" invoiced, "A" cancelled, or
// empty for orders imported from the handheld terminal.  A line belongs to
// the order whose company, year and number it carries in `codute`,
// `bannoc` and `bnumer`.

#include "sales/orders/orders.h"

#include "documents/disposizione.h"

namespace vesk::sales::orders {

using namespace vesk::data;

namespace {

// A 16-bit whole number with its heading, as the old layouts had them.
Column t16(const char *nome, const char *titolo)
{
    return integer(QString::fromUtf8(nome)).corto().detta(QString::fromUtf8(titolo));
}

} // namespace

TableDecl tabellaTesta()
{
    TableDecl t = documents::tabellaTestata(
        QStringLiteral("testa"), documents::Lato::Vendita,
        {
            t16("codutente", "Società"),
            t16("anno", "Anno"),
            integer(QStringLiteral("numero")).positivo().detta(QStringLiteral("Numero")),
            integer(QStringLiteral("cliente")).positivo().detta(QStringLiteral("Cliente")),
            t16("codsede", "Sede").positivo(),
            t16("agente", "Agente"),
            t16("commesso", "Operatore"),
            t16("codpagamento", "Pagamento"),
            t16("codrep", "Reparto"),
            // "L" open (empty for terminal imports), "B" delivery note
            // made, "F" invoiced, "A" cancelled.
            text(QStringLiteral("flagfa"), 1).detta(QStringLiteral("Stato")),
            // "S" once printed as a picking list.
            text(QStringLiteral("fl1ts"), 1).detta(QStringLiteral("Stampa")),
        });
    // The order list: the orders of a company and year in one state, by
    // number.
    t.indexes.append({QStringLiteral("elenco"),
                      {QStringLiteral("codutente"), QStringLiteral("anno"), QStringLiteral("flagfa"), QStringLiteral("numero")},
                      false});
    return t;
}

TableDecl tabellaMovimenti()
{
    return documents::tabellaRighe(
        QStringLiteral("movimenti"), documents::Lato::Vendita,
        {
            t16("codute", "Società"),
            t16("bannoc", "Anno"),
            integer(QStringLiteral("bnumer")).positivo().detta(QStringLiteral("Numero")),
            t16("bns", "Ns").positivo(),
            t16("commesso", "Operatore"),
            t16("imballo", "Imballo"),
            // The company as some writers store it instead of `codute`.
            t16("codutente", "Società"),
            // The quantity counted on the handheld terminal.
            real(QStringLiteral("quaril")).detta(QStringLiteral("Q.Ril.")),
        });
}

} // namespace vesk::sales::orders
