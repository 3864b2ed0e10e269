// The tables that go with the items: the groups and units the item cards
// choose from, the barcodes of each item with their own stock counters,
// the record of what each document line moved in stock, and the shops
// that receive the item changes.

#include "items/items.h"

namespace vesk::items {

using namespace vesk::data;

TableDecl tabellaGruppi()
{
    TableDecl t;
    t.name = QStringLiteral("gruppi");
    t.columns = {
        integer(QStringLiteral("codgru")).detta(QStringLiteral("Codice")),
        // Stored by the items as text, not by code.
        text(QStringLiteral("dscgruppo"), 20).detta(QStringLiteral("Gruppo Merceologico")),
    };
    t.indexes = {{QStringLiteral("primary"), {QStringLiteral("codgru")}, true}};
    return t;
}

TableDecl tabellaUnita()
{
    TableDecl t;
    t.name = QStringLiteral("unitam");
    t.columns = {
        text(QStringLiteral("coduni"), 2).detta(QStringLiteral("Codice")),
        text(QStringLiteral("dscunita"), 20).detta(QStringLiteral("Unità di Misura")),
    };
    t.indexes = {{QStringLiteral("primary"), {QStringLiteral("coduni")}, true}};
    // No item can be created without a unit, so a new database starts
    // with the usual ones.
    t.startingRows = [] {
        const std::pair<const char16_t *, const char16_t *> unita[] = {
            {u"PZ", u"PEZZI"},  {u"NR", u"NUMERO"}, {u"KG", u"CHILOGRAMMI"},
            {u"LT", u"LITRI"},  {u"MT", u"METRI"},  {u"CF", u"CONFEZIONI"},
        };
        QList<Values> righe;
        for (const auto &[codice, descrizione] : unita)
            righe.append({{QStringLiteral("coduni"), QString::fromUtf16(codice)},
                          {QStringLiteral("dscunita"), QString::fromUtf16(descrizione)}});
        return righe;
    };
    return t;
}

TableDecl tabellaCodean()
{
    TableDecl t;
    t.name = QStringLiteral("codean");
    t.columns = {
        text(QStringLiteral("eanare"), 13).detta(QStringLiteral("Barcode")),
        text(QStringLiteral("codare"), 15).detta(QStringLiteral("Articolo")),
        text(QStringLiteral("desart"), 35).detta(QStringLiteral("Descrizione")),
        text(QStringLiteral("desfor"), 45).detta(QStringLiteral("Fornitore")),
        text(QStringLiteral("codafo"), 10).detta(QStringLiteral("Cod. Art.Forn.")),
        // Colour or model, by its description.
        text(QStringLiteral("colare"), 15).detta(QStringLiteral("Colore/Modello")),
        text(QStringLiteral("tagliare"), 3).detta(QStringLiteral("Taglia")),
        text(QStringLiteral("codlis"), 3).detta(QStringLiteral("Listino")),
        // The barcode's share of the item's counters.
        real(QStringLiteral("einv")).daZero().detta(QStringLiteral("Inventario")),
        real(QStringLiteral("eacq")).daZero().detta(QStringLiteral("Acquisto")),
        real(QStringLiteral("eres")).daZero().detta(QStringLiteral("Resi")),
        real(QStringLiteral("even")).daZero().detta(QStringLiteral("Vendite")),
        real(QStringLiteral("egia")).daZero().detta(QStringLiteral("Giacenza")),
        // Labels to print per run; "S" in `flagean` queues the barcode for
        // the label sheets; "A" in `stato` blocks it.
        // At most a page of labels: a larger count would never leave the
        // queue, each sheet printing one page of it again.
        integer(QStringLiteral("neti")).positivo().limitato(EtichettePerPagina).detta(QStringLiteral("Etichette")),
        text(QStringLiteral("flagean"), 1),
        text(QStringLiteral("stato"), 1),
        // Units of the item moved per unit sold with this barcode; 0 or
        // empty: none.
        real(QStringLiteral("econv")).detta(QStringLiteral("Fattore conv.")),
        real(QStringLiteral("qtaord")),
    };
    t.indexes = {
        {QStringLiteral("keyean"), {QStringLiteral("eanare")}, true},
        {QStringLiteral("codare"), {QStringLiteral("codare")}, false},
        // The barcode pickers search by description from the typed text on.
        {QStringLiteral("desart"), {QStringLiteral("desart")}, false},
    };
    return t;
}

TableDecl tabellaMovimenti()
{
    TableDecl t;
    t.name = QStringLiteral("movimag");
    t.columns = {
        // The document line: its table, company, year, number and line.
        text(QStringLiteral("tabdoc"), 10),
        integer(QStringLiteral("codute")),
        integer(QStringLiteral("anno")),
        integer(QStringLiteral("numero")),
        integer(QStringLiteral("riga")),
        // "Q" the line's stock posting, "C" a cost-only posting of the same
        // line (a supplier invoice's confirmation), "D" what a converted
        // line posts on top of the posting it took over (its change since
        // the conversion), each replaced by itself.
        text(QStringLiteral("voce"), 1),
        // How it was posted: the kind, the quantity of the line, the
        // conversion factor and the way a secondary item was moved.
        text(QStringLiteral("movimento"), 20),
        real(QStringLiteral("quantita")),
        real(QStringLiteral("fattore")),
        text(QStringLiteral("variante"), 2),
        // The item and barcode whose counters moved (empty: none) ...
        text(QStringLiteral("codart"), 15),
        text(QStringLiteral("eanare"), 13),
        // ... and by how much each counter moved.
        real(QStringLiteral("qinv")).daZero(),
        real(QStringLiteral("qacq")).daZero(),
        real(QStringLiteral("qven")).daZero(),
        real(QStringLiteral("qres")).daZero(),
        real(QStringLiteral("qgia")).daZero(),
        real(QStringLiteral("valgia")).daZero(),
        real(QStringLiteral("einv")).daZero(),
        real(QStringLiteral("eacq")).daZero(),
        real(QStringLiteral("eres")).daZero(),
        real(QStringLiteral("even")).daZero(),
        real(QStringLiteral("egia")).daZero(),
        // The document the posting belongs to: its date, its kind (the
        // name of the stock rule it was posted by) and its party (the
        // customer or supplier code), for stock at a date and statistics.
        date(QStringLiteral("datadoc")),
        text(QStringLiteral("tipodoc"), 30),
        integer(QStringLiteral("parte")),
        // "S": the line was taken back; the row moved nothing and stays
        // only so that a second removal moves nothing either.
        text(QStringLiteral("stornata"), 1),
    };
    t.indexes = {{QStringLiteral("primary"),
                  {QStringLiteral("tabdoc"), QStringLiteral("codute"), QStringLiteral("anno"), QStringLiteral("numero"),
                   QStringLiteral("riga"), QStringLiteral("voce")},
                  true},
                 // Stock at a date and the statistics read an item's postings.
                 {QStringLiteral("articolo"), {QStringLiteral("codart"), QStringLiteral("datadoc")}, false}};
    return t;
}

TableDecl tabellaPv()
{
    TableDecl t;
    t.name = QStringLiteral("pv");
    t.columns = {
        // The shop's code and the start of its item-change file names.
        text(QStringLiteral("codice"), 10).detta(QStringLiteral("Codice")),
        text(QStringLiteral("prefisso"), 10).detta(QStringLiteral("Prefisso")),
        // "1": the shop receives the item-change files.
        text(QStringLiteral("flag"), 1).detta(QStringLiteral("Abilitato")),
    };
    t.indexes = {{QStringLiteral("primary"), {QStringLiteral("codice")}, true}};
    return t;
}

} // namespace vesk::items
