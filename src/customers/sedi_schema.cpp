// Table `sedi`: the delivery sites of the customers.  A site is found by
// its customer and its own code within that customer; the customer code
// 999999 holds the goods destinations printed on supplier documents.
// `dsccliente` copies the customer's name; the seven visit fields hold
// the text of their lookup rows, not a code.

#include "customers/customers.h"

namespace vesk::customers {

using namespace vesk::data;

TableDecl tabellaSedi()
{
    TableDecl t;
    t.name = QStringLiteral("sedi");
    t.store = Store::Company;
    t.columns = {
        integer(QStringLiteral("codcliente")).positivo().detta(QStringLiteral("Cod.Cliente")),
        integer(QStringLiteral("codsed")).corto().positivo().detta(QStringLiteral("Codice")),
        text(QStringLiteral("dsccliente"), 45).detta(QStringLiteral("Cliente")),
        text(QStringLiteral("desede"), 45).detta(QStringLiteral("Sede")),
        text(QStringLiteral("indirizzo"), 30).detta(QStringLiteral("Indirizzo")),
        text(QStringLiteral("cap"), 5).detta(QStringLiteral("C.A.P.")),
        text(QStringLiteral("citta"), 20).detta(QStringLiteral("Città")),
        text(QStringLiteral("provincia"), 2).detta(QStringLiteral("Prov.")),
        text(QStringLiteral("telefono1"), 16).detta(QStringLiteral("1° Numero")),
        text(QStringLiteral("telefono2"), 16).detta(QStringLiteral("2° Numero")),
        text(QStringLiteral("fax"), 16).detta(QStringLiteral("TeleFax")),
        text(QStringLiteral("note"), 0).detta(QStringLiteral("Note")),
        integer(QStringLiteral("agente")).corto().positivo().detta(QStringLiteral("Promoter/Agente")),
        text(QStringLiteral("clicli"), 10).detta(QStringLiteral("Codice Cliente")),
        text(QStringLiteral("giornov"), 20).detta(QStringLiteral("Giorno di visita")),
        text(QStringLiteral("frequenza"), 20).detta(QStringLiteral("Frequenza. Visita")),
        text(QStringLiteral("tipologia"), 20).detta(QStringLiteral("Tipologia cliente")),
        text(QStringLiteral("posizione"), 20).detta(QStringLiteral("Pos.geografica")),
        text(QStringLiteral("zona"), 20).detta(QStringLiteral("Zona")),
        text(QStringLiteral("insegna"), 20).detta(QStringLiteral("Insegna")),
        text(QStringLiteral("gruppoapp"), 20).detta(QStringLiteral("Gruppo Appartenenza")),
    };
    // One row per site: a second row with the same pair is refused.  The
    // windows list a customer's sites by name.
    t.indexes = {{QStringLiteral("primary"), {QStringLiteral("codcliente"), QStringLiteral("codsed")}, true},
                 {QStringLiteral("desede"), {QStringLiteral("codcliente"), QStringLiteral("desede")}, false}};
    // No destination of supplier documents is given to a new company: with
    // no row under 999999 those documents print "I D E M".
    return t;
}

} // namespace vesk::customers
