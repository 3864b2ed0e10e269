// Table `scadenze`: the due dates of customers and suppliers, which the
// sales documents write and the customer checks read.

#include "documents/documents.h"

namespace vesk::documents {

using namespace vesk::data;

namespace {

// A 16-bit whole number with its heading, as the old layouts had them.
Column t16(const char *nome, const char *titolo)
{
    return integer(QString::fromUtf8(nome)).corto().detta(QString::fromUtf8(titolo));
}

} // namespace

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

} // namespace vesk::documents
