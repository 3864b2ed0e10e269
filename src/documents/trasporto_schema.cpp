// The four tables of transport data (`causave`, `porto`, `acura`,
// `aspetto`), from which a document of either party takes the
// descriptions it stores as text.  They come with the database with their
// starting rows, and no window writes them.

#include "documents/documents.h"

namespace vesk::documents {

using namespace vesk::data;

namespace {

QString s(const char *t) { return QString::fromUtf8(t); }

// A table of transport data: a whole code and its description, with the
// starting rows given.
TableDecl tabellaTrasporto(const char *nome, const char *codice, const char *descrizione, QList<Column> altre,
                           QList<Values> righe)
{
    TableDecl t;
    t.name = s(nome);
    t.store = Store::Company;
    t.columns = {integer(s(codice)).corto().positivo().detta(s("Codice")),
                 text(s(descrizione), 50).detta(s("Descrizione"))};
    t.columns += altre;
    t.indexes = {{s(codice), {s(codice)}, true}};
    t.startingRows = [righe] { return righe; };
    return t;
}

Values riga(const char *codice, int n, const char *campo, const char *testo)
{
    return {{s(codice), n}, {s(campo), s(testo)}};
}

} // namespace

TableDecl tabellaCausave()
{
    return tabellaTrasporto("causave", "codcau", "dsccausale",
                            // The status a sales delivery note made with
                            // the reason takes ("B": to be invoiced).
                            {text(s("gestio"), 1).detta(s("Stato bolla"))},
                            {riga("codcau", 1, "dsccausale", "VENDITA") + Values{{s("gestio"), s("B")}},
                             riga("codcau", 2, "dsccausale", "RESO A FORNITORE") + Values{{s("gestio"), s("B")}},
                             riga("codcau", 4, "dsccausale", "ACQUISTO") + Values{{s("gestio"), s("B")}}});
}

TableDecl tabellaPorto()
{
    return tabellaTrasporto("porto", "codpor", "dscporto", {}, {riga("codpor", 1, "dscporto", "FRANCO")});
}

TableDecl tabellaAcura()
{
    return tabellaTrasporto("acura", "codcur", "dsccura", {}, {riga("codcur", 1, "dsccura", "MITTENTE")});
}

TableDecl tabellaAspetto()
{
    return tabellaTrasporto("aspetto", "codasp", "dscaspetto", {}, {riga("codasp", 1, "dscaspetto", "A VISTA")});
}

} // namespace vesk::documents
