// Tables `testa` and `movimenti`: customer orders (also counter sales),
// declared from the documents' shared layouts.  The order state `flagfa`
// is "L" open, "B" delivery note made, "F" invoiced, "A" cancelled, or
// empty for orders imported from the handheld terminal.  A line belongs to
// the order whose company, year and number it carries in `codute`,
// `bannoc` and `bnumer`.  Table `scadenze` holds the due dates of customers
// and suppliers, which the sales documents write and check.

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

TableDecl tabellaScadenze()
{
    TableDecl t;
    t.name = QStringLiteral("scadenze");
    t.store = Store::Company;
    t.columns = {
        t16("codutente", "Società"),
        // Running id within the company; 32 bits, so a company does not run
        // out of ids after 32767 due dates.
        integer(QStringLiteral("codscadenza")).positivo().detta(QStringLiteral("Id")),
        // "C" a customer's due date, "F" a supplier's.
        text(QStringLiteral("tipmov"), 1).detta(QStringLiteral("Tipo")),
        integer(QStringLiteral("codclifor")).detta(QStringLiteral("Cli/For")),
        t16("commesso", "Operatore"),
        t16("codpagamento", "Pagamento"),
        t16("codcategoria", "Categoria"),
        // The document's number; a registered sale writes its own id here.
        integer(QStringLiteral("numdocumento")).detta(QStringLiteral("NrDoc")),
        date(QStringLiteral("datadocumento")).detta(QStringLiteral("Data doc.")),
        t16("nrata", "Rata"),
        real(QStringLiteral("importo")).detta(QStringLiteral("Importo")),
        real(QStringLiteral("timporto")).detta(QStringLiteral("Totale doc.")),
        // What is still to be paid.
        real(QStringLiteral("saldare")).detta(QStringLiteral("Da saldare")),
        date(QStringLiteral("datascadenza")).detta(QStringLiteral("Scadenza")),
        date(QStringLiteral("finescadenza")).detta(QStringLiteral("Fine scad.")),
        date(QStringLiteral("dtscpa")).detta(QStringLiteral("Data")),
        // "Si" paid, "No" still open.
        text(QStringLiteral("pagato"), 2).detta(QStringLiteral("Pagato")),
        date(QStringLiteral("datapagamento")).detta(QStringLiteral("Pagamento")),
        t16("tipopagamento", "Tipo pag."),
        text(QStringLiteral("tipo"), 1).detta(QStringLiteral("Tipo voce")),
        text(QStringLiteral("riferimento"), 60).detta(QStringLiteral("Riferimento")),
        text(QStringLiteral("note"), 30).detta(QStringLiteral("Note")),
    };
    t.indexes = {
        {QStringLiteral("primary"), {QStringLiteral("codutente"), QStringLiteral("codscadenza")}, true},
        // A party's due dates by date: the customer checks and the agenda.
        {QStringLiteral("parte"),
         {QStringLiteral("codutente"), QStringLiteral("tipmov"), QStringLiteral("codclifor"), QStringLiteral("datascadenza")},
         false},
        // A party's due dates of a period, whoever the party: the agenda's
        // month and the charts' period.
        {QStringLiteral("periodo"), {QStringLiteral("codutente"), QStringLiteral("tipmov"), QStringLiteral("datascadenza")},
         false},
    };
    return t;
}


} // namespace vesk::sales::orders
