// Table `pnota`, the cash book: the receipts written by the registration
// of a cash sale ("C") and the movements entered by hand ("P"), each on a
// bank or on the cash desk (bank code 1).

#include "sales/editor/cassa.h"

#include "tables/definizioni.h"

namespace vesk::sales::editor {

using namespace vesk::data;

namespace {

// A 16-bit whole number with its heading, as the old layouts had them.
Column c16(const char *nome, const char *titolo)
{
    return integer(QString::fromUtf8(nome)).corto().detta(QString::fromUtf8(titolo));
}

} // namespace

TableDecl tabellaPnota()
{
    TableDecl t;
    t.name = QStringLiteral("pnota");
    t.store = Store::Company;
    t.columns = {
        c16("codutente", "Società"),
        // Running id within the company; 32 bits, so a busy desk does not
        // run out of ids.
        integer(QStringLiteral("codpnota")).positivo().detta(QStringLiteral("Id")),
        // The bank or cash desk (`banche`).
        integer(QStringLiteral("codclifor")).positivo().detta(QStringLiteral("Banca")),
        text(QStringLiteral("dscbanca"), 35).detta(QStringLiteral("Banca/Cassa")),
        // "D" receipt, "A" payment.
        text(QStringLiteral("da"), 1).detta(QStringLiteral("D/A")),
        // The causal: "Incasso" or "Pagamento".
        text(QStringLiteral("pagato"), 10).detta(QStringLiteral("Causale")),
        // "C" written by a registration, "P" entered by hand.
        text(QStringLiteral("tipmov"), 1).detta(QStringLiteral("Tipo")),
        text(QStringLiteral("tipo"), 1).detta(QStringLiteral("Tipo voce")),
        // The due date registered with this row.
        integer(QStringLiteral("codscadenza")).positivo().detta(QStringLiteral("Scadenza")),
        c16("codcategoria", "Categoria"),
        c16("codpagamento", "Pagamento"),
        integer(QStringLiteral("numdocumento")).detta(QStringLiteral("NrDoc")),
        date(QStringLiteral("datadocumento")).detta(QStringLiteral("Data doc.")),
        real(QStringLiteral("importo")).detta(QStringLiteral("Importo")),
        // The date of the movement: the cash book's order and filters.
        date(QStringLiteral("datascadenza")).detta(QStringLiteral("Data")),
        date(QStringLiteral("finescadenza")).detta(QStringLiteral("Fine scad.")),
        date(QStringLiteral("datapagamento")).detta(QStringLiteral("Pagamento")),
        date(QStringLiteral("dtscpa")).detta(QStringLiteral("Altra data")),
        c16("tipopagamento", "Tipo pag."),
        text(QStringLiteral("riferimento"), 60).detta(QStringLiteral("Riferimento")),
        text(QStringLiteral("note"), 30).detta(QStringLiteral("Note")),
        c16("nrata", "Rata"),
    };
    t.indexes = {
        {QStringLiteral("primary"), {QStringLiteral("codutente"), QStringLiteral("codpnota")}, true},
        // The cash book of a company by date.
        {QStringLiteral("data"), {QStringLiteral("codutente"), QStringLiteral("datascadenza")}, false},
    };
    return t;
}

void registraTabelleCassa(Schema &schema)
{
    schema.add(tabellaPnota());
    // A bank or the cash desk with movements, and a payment term a
    // movement names, are not deleted.
    schema.addReferrer(QStringLiteral("banche"), {QStringLiteral("pnota"), {QStringLiteral("codclifor")}, tables::RifiutoBanca});
    schema.addReferrer(QStringLiteral("tabsca"),
                       {QStringLiteral("pnota"), {QStringLiteral("codpagamento")}, tables::RifiutoPagamento});
}

} // namespace vesk::sales::editor
