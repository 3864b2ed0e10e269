// Tables `testaof` and `ordinif`, declared from the documents' shared
// purchase layouts, and the kind of a supplier invoice.

#include "purchases/invoices/invoices.h"

#include "purchases/invoices/fatture_fornitori.h"
#include "purchases/orders/orders.h"
#include "tables/definizioni.h"

namespace vesk::purchases::invoices {

using namespace vesk::data;

namespace {

QString s(const char *t) { return QString::fromUtf8(t); }

Column t16(const char *nome, const char *titolo) { return integer(s(nome)).corto().detta(s(titolo)); }
Column n32(const char *nome, const char *titolo) { return integer(s(nome)).positivo().detta(s(titolo)); }
// An amount or quantity, held exactly to four decimals.
Column importo(const char *nome, const char *titolo) { return real(s(nome)).detta(s(titolo)); }

} // namespace

TableDecl tabellaTestaof()
{
    QList<Column> proprie{
        t16("codutente", "Società"),
        t16("anno", "Anno"),
        n32("numero", "Numero"),
        n32("codfor", "Fornitore"),
        // The supplier's own invoice: its number, date and year.
        n32("numfa", "NumFa"),
        date(s("datafa")).detta(s("DataFa")),
        t16("annofa", "Anno fatt.").positivo(),
        // No value: registered; "E" confirmed; "T" blocked (passed to the
        // accounts).
        text(s("fl1ts"), 1).detta(s("Stato")),
        // "F" once confirmed.
        text(s("fl2ts"), 1).detta(s("Confermata")),
        // The supplier order or delivery note the invoice was made from.
        t16("annord", "Anno ord.").positivo(),
        n32("numord", "Nr.Ord."),
        // The shared purchase header's delivery-note and order fields.
        text(s("numbol"), 10).detta(s("Nr.Bolla")),
        date(s("datbol")).detta(s("Data bolla")),
        text(s("rifor"), 30).detta(s("Rif.ord.for.")),
        date(s("dataco")).detta(s("Dt.di cons.")),
        t16("codpagamento", "Pagamento").positivo(),
        // Transport data.
        importo("peso", "Peso(Kg)"),
        importo("colli", "Nr.Colli"),
        text(s("causa"), 25).detta(s("Causale")),
        importo("spese", "Spese Trasporto"),
        text(s("note"), 60).detta(s("Note")),
        // Invoice discounts, per cent, and the rounding added to the total.
        importo("sconto1", "Sc. 1"),
        importo("sconto2", "Sc. 2"),
        importo("arro", "Arrotondamento"),
    };
    // The VAT summary: code, taxable amount and tax of seven slots.
    for (int i = 1; i <= 7; ++i) {
        const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        proprie.append(text(QStringLiteral("iva") + n, 2).detta(QStringLiteral("Aliq.")));
        proprie.append(real(QStringLiteral("imp") + n).detta(QStringLiteral("Imponibile")));
        proprie.append(real(QStringLiteral("ims") + n).detta(QStringLiteral("Imposta")));
    }
    proprie.append(importo("totimp", "Imponibile"));
    proprie.append(importo("totiva", "Iva"));
    proprie.append(importo("totale", "Totale"));
    // The list reads a company's year by number: the key "primary"
    // (company, year, number) serves it.
    return documents::tabellaTestata(s("testaof"), documents::Lato::Acquisto, proprie);
}

TableDecl tabellaOrdinif()
{
    // The supplier-order line, under its own name; on a reference line
    // the delivery note it names: its year and number (the `testao` key,
    // not the supplier's note number the order lines keep).
    TableDecl t = orders::tabellaOrdini();
    t.name = s("ordinif");
    for (Column &c : t.columns)
        if (c.name == s("numbol"))
            c = n32("numbol", "Nr.Bolla");
    t.columns.append(t16("annobo", "Anno bolla").positivo());
    t.columns.append(t16("annord", "Anno ord.").positivo());
    t.columns.append(n32("numord", "Nr.Ord."));
    return t;
}

void registerStates()
{
    // The kind declares the states of `testaof` with it.
    documents::dichiaraDocumento(regoleFattureFornitori());
}

void registerTables(data::Schema &schema)
{
    schema.add(tabellaTestaof());
    schema.add(tabellaOrdinif());
    // The invoice names its payment term; the term is not deleted while an
    // invoice names it.
    schema.addReferrer(s("tabsca"), {s("testaof"), {s("codpagamento")}, tables::RifiutoPagamento});
    registerStates();
}

} // namespace vesk::purchases::invoices
