// Table `fornitori`: the suppliers, shared by every company kept in the
// same database (no company code).  Each purchase document takes its
// supplier, with the supplier's price list and agent, from here.

#include "suppliers/definizioni_fornitori.h"
#include "suppliers/suppliers.h"

namespace vesk::suppliers {

using namespace vesk::data;

TableDecl tabellaFornitori()
{
    TableDecl t;
    t.name = QStringLiteral("fornitori");
    t.store = Store::Company;
    t.columns = {
        integer(QStringLiteral("codfornitore")).positivo().detta(QStringLiteral("Codice")),
        text(QStringLiteral("stato"), 1).detta(QStringLiteral("Stato")),
        text(QStringLiteral("dscfornitore"), 45).detta(QStringLiteral("Fornitore")),
        text(QStringLiteral("codfis"), 35).detta(QStringLiteral("Codice Fiscale")),
        text(QStringLiteral("piva"), 35).detta(QStringLiteral("Partita IVA")),
        text(QStringLiteral("indirizzo"), 45).detta(QStringLiteral("Indirizzo")),
        text(QStringLiteral("cap"), 20).detta(QStringLiteral("C.A.P.")),
        text(QStringLiteral("citta"), 20).detta(QStringLiteral("Città")),
        text(QStringLiteral("provincia"), 2).detta(QStringLiteral("Prov.")),
        // Holds the supplier's e-mail address, whatever its name says.
        text(QStringLiteral("nazione"), 35).detta(QStringLiteral("e-mail")),
        text(QStringLiteral("telefono1"), 20).detta(QStringLiteral("1° Numero")),
        text(QStringLiteral("telefono2"), 20).detta(QStringLiteral("2° Numero")),
        text(QStringLiteral("fax"), 20).detta(QStringLiteral("TeleFax")),
        text(QStringLiteral("banca"), 45).detta(QStringLiteral("Banca")),
        text(QStringLiteral("abi"), 5).detta(QStringLiteral("ABI")),
        text(QStringLiteral("cab"), 5).detta(QStringLiteral("CAB")),
        text(QStringLiteral("cc"), 20).detta(QStringLiteral("C/C")),
        integer(QStringLiteral("codpagamento")).corto().positivo().detta(QStringLiteral("Pagamento")),
        text(QStringLiteral("note"), 0).detta(QStringLiteral("Note")),
        text(QStringLiteral("codlif"), 2).detta(QStringLiteral("Listino")),
        integer(QStringLiteral("agefor")).corto().positivo().detta(QStringLiteral("Agente")),
        integer(QStringLiteral("cogru")).positivo().detta(QStringLiteral("Gruppo")),
        integer(QStringLiteral("cocon")).positivo().detta(QStringLiteral("Conto")),
        real(QStringLiteral("cosot")).positivo().detta(QStringLiteral("Sottoconto")),
        text(QStringLiteral("ddes"), 50).detta(QStringLiteral("Intestazione")),
        text(QStringLiteral("dind"), 50).detta(QStringLiteral("Indirizzo destinazione")),
        // Text, so a postal code keeps its leading zeros.
        text(QStringLiteral("dcap"), 5).detta(QStringLiteral("C.A.P. destinazione")),
        text(QStringLiteral("dloc"), 20).detta(QStringLiteral("Località")),
        text(QStringLiteral("dpr"), 2).detta(QStringLiteral("Prov. destinazione")),
        text(QStringLiteral("aggcosti"), 1).detta(QStringLiteral("Aggiorna costi")),
    };
    t.indexes = {{QStringLiteral("primary"), {QStringLiteral("codfornitore")}, true},
                 {QStringLiteral("dscfornitore"), {QStringLiteral("dscfornitore")}, false},
                 {QStringLiteral("piva"), {QStringLiteral("piva")}, false},
                 {QStringLiteral("citta"), {QStringLiteral("citta")}, false}};
    // The purchase documents (orders and delivery notes in `testao`,
    // invoices in `testaof`) name their supplier in `codfor`; a due date
    // names one in `codclifor` only when its kind `tipmov` is a
    // supplier's.  A table the database does not have yet refers to
    // nothing.
    t.referrers = {
        {QStringLiteral("testao"), {QStringLiteral("codfor")}, RifiutoFornitore},
        {QStringLiteral("testaof"), {QStringLiteral("codfor")}, RifiutoFornitore},
        {QStringLiteral("scadenze"), {QStringLiteral("codclifor")}, RifiutoFornitore,
         {{QStringLiteral("tipmov"), QStringLiteral("F")}}},
    };
    return t;
}

} // namespace vesk::suppliers
