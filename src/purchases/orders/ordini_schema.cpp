// Tables `testao` and `ordini`: the supplier orders, declared from the
// documents' shared purchase layouts.  One `testao` row is the order and,
// once the goods are received, the supplier's delivery note: `fl2ts` is
// "O" order, "B" delivery note received, "F" invoiced; `fl1ts` " " open,
// "E" received or invoiced; `fl3ts` "F" once taken into a supplier
// invoice.  A line belongs to the order whose company, year and number it
// carries in `codutente`, `bannoc` and `bnumer`.

#include "purchases/orders/orders.h"

#include "documents/disposizione.h"

namespace vesk::purchases::orders {

using namespace vesk::data;

namespace {

QString s(const char *t) { return QString::fromUtf8(t); }

// A 16-bit whole number with its heading, as the old layouts had them.
Column t16(const char *nome, const char *titolo) { return integer(s(nome)).corto().detta(s(titolo)); }

// A 32-bit whole number that is never below 0.
Column n32(const char *nome, const char *titolo) { return integer(s(nome)).positivo().detta(s(titolo)); }

// An amount or quantity, held exactly to four decimals.
Column importo(const char *nome, const char *titolo) { return real(s(nome)).detta(s(titolo)); }

} // namespace

TableDecl tabellaTestao()
{
    QList<Column> proprie{
        t16("codutente", "Società"),
        t16("anno", "Anno"),
        n32("numero", "Ordine Nr."),
        n32("codfor", "Fornitore"),
        date(s("dataco")).detta(s("Dt.di cons.")),
        text(s("rifor"), 30).detta(s("Rif.ord.for.")),
        t16("codpagamento", "Pagamento").positivo(),
        // " " open, "E" received into a delivery note or invoiced.
        text(s("fl1ts"), 1).detta(s("Evaso")),
        // "O" order, "B" delivery note received, "F" invoiced.
        text(s("fl2ts"), 1).detta(s("Stato")),
        // "F" taken into a supplier invoice, " " free.
        text(s("fl3ts"), 1).detta(s("Fatturato")),
        // "X" marked for the import into a supplier invoice.
        text(s("selezione"), 1).detta(s("Sel")),
        // The supplier's delivery note: its number and date.
        text(s("numbol"), 10).detta(s("Nr.Bolla")),
        date(s("datbol")).detta(s("Data bolla")),
        // The supplier invoice: its year, date and number.
        t16("annofa", "Anno fatt.").positivo(),
        date(s("datafa")).detta(s("Data fatt.")),
        n32("numfa", "Nr.Fatt."),
        // Transport data.
        importo("peso", "Peso(Kg)"),
        importo("colli", "Nr.Colli"),
        text(s("causa"), 25).detta(s("Causale")),
        importo("spese", "Spese Trasporto"),
        text(s("note"), 60).detta(s("Note")),
        // Header discounts, per cent.
        importo("sconto1", "Sc. 1"),
        importo("sconto2", "Sc. 2"),
    };
    // The VAT summary: code, taxable amount and tax of seven slots.
    for (int i = 1; i <= 7; ++i) {
        const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        proprie.append(text(QStringLiteral("iva") + n, 2).detta(QStringLiteral("Aliq.")));
        proprie.append(real(QStringLiteral("imp") + n).detta(QStringLiteral("Imponibile")));
        proprie.append(real(QStringLiteral("ims") + n).detta(QStringLiteral("Imposta")));
    }
    proprie.append(importo("totimp", "Tot.Imponibile"));
    proprie.append(importo("totiva", "Totale Iva"));
    proprie.append(importo("totale", "Totale"));

    TableDecl t = documents::tabellaTestata(s("testao"), documents::Lato::Acquisto, proprie);
    // The order lists: the orders of a company and year in one state, by
    // number.
    t.indexes.append({s("elenco"), {s("codutente"), s("anno"), s("fl2ts"), s("numero")}, false});
    // The import into a supplier invoice: a supplier's documents of one
    // type in one state.
    t.indexes.append({s("importazione"), {s("codutente"), s("codfor"), s("tipodoc"), s("fl2ts")}, false});
    return t;
}

TableDecl tabellaOrdini()
{
    TableDecl t = documents::tabellaRighe(
        s("ordini"), documents::Lato::Acquisto,
        {
            t16("codutente", "Società"),
            t16("bannoc", "Anno"),
            n32("bnumer", "Numero"),
            t16("bns", "Ns").positivo(),
            // The item's packing factor when the line was written.
            n32("imballo", "Imballo"),
            // Packages ordered (packing factor x quantity) and received.
            importo("colli", "Colli"),
            importo("collic", "Colli cons."),
            // The line amount: final cost x quantity, to the cent.
            importo("totrig", "Totale"),
            text(s("codafo"), 10).detta(s("Cod. Art.Forn.")),
            // The item's type and group when the line was written.
            text(s("bflag3"), 1).detta(s("Tipo art.")),
            text(s("desgru"), 20).detta(s("Gruppo")),
            // The delivery date, and the supplier's delivery note the
            // line was received with.
            date(s("bdator")).detta(s("Data cons.")),
            date(s("datbol")).detta(s("Data bolla")),
            text(s("numbol"), 10).detta(s("Nr.Bolla")),
        });
    // The searches read the lines of a range of items (the invoice lines,
    // declared from these, too).
    t.indexes.append({s("articolo"), {s("codutente"), s("articoli")}, false});
    return t;
}

TableDecl tabellaOrdean()
{
    TableDecl t;
    t.name = QStringLiteral("ordean");
    t.columns = {
        // The order line: company, year, number and line.
        integer(QStringLiteral("codutente")),
        integer(QStringLiteral("bannoc")),
        integer(QStringLiteral("bnumer")),
        integer(QStringLiteral("bns")),
        text(QStringLiteral("codare"), 15).detta(QStringLiteral("Articolo")),
        // One barcode of the line's item, with its colour or model and size.
        text(QStringLiteral("eanare"), 13).detta(QStringLiteral("CodiceEan")),
        text(QStringLiteral("colare"), 15).detta(QStringLiteral("Colore")),
        text(QStringLiteral("tagliare"), 3).detta(QStringLiteral("Taglia")),
        text(QStringLiteral("stato"), 1),
        real(QStringLiteral("qord")).positivo().detta(QStringLiteral("Q_Ord")),
        real(QStringLiteral("qcon")).positivo().detta(QStringLiteral("Q_con")),
    };
    t.indexes = {{QStringLiteral("primary"),
                  {QStringLiteral("codutente"), QStringLiteral("bannoc"), QStringLiteral("bnumer"),
                   QStringLiteral("bns"), QStringLiteral("eanare")},
                  true}};
    return t;
}

} // namespace vesk::purchases::orders
