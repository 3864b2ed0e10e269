// Table `clienti`: the customer master record.  It carries no company
// code: every company kept in the same database shares its customers.
// One-character flags hold a blank when not set; the visit-classification
// fields hold the text of their lookup rows, not a code.

#include "customers/customers.h"

namespace vesk::customers {

using namespace vesk::data;

TableDecl tabellaClienti()
{
    TableDecl t;
    t.name = QStringLiteral("clienti");
    t.store = Store::Company;
    t.columns = {
        integer(QStringLiteral("codcliente")),
        text(QStringLiteral("dsccliente"), 45),
        text(QStringLiteral("codfis"), 35),
        text(QStringLiteral("piva"), 11),
        text(QStringLiteral("indirizzo"), 45),
        text(QStringLiteral("cap"), 5),
        text(QStringLiteral("citta"), 20),
        text(QStringLiteral("provincia"), 2),
        // The ordinary e-mail address, whatever the name says.
        text(QStringLiteral("nazione"), 35),
        text(QStringLiteral("telefono1"), 16),
        text(QStringLiteral("telefono2"), 16),
        text(QStringLiteral("fax"), 16),
        text(QStringLiteral("banca"), 40),
        text(QStringLiteral("abi"), 5),
        text(QStringLiteral("cab"), 5),
        text(QStringLiteral("cc"), 10),
        text(QStringLiteral("iban"), 50),
        integer(QStringLiteral("codpagamento")),
        integer(QStringLiteral("codpagamento2")),
        text(QStringLiteral("note"), 0),
        integer(QStringLiteral("sconto")),
        date(QStringLiteral("dtatti")),
        text(QStringLiteral("stato"), 1),
        text(QStringLiteral("codlis"), 3),
        integer(QStringLiteral("agente")),
        integer(QStringLiteral("codfat")),
        text(QStringLiteral("desfat"), 45),
        text(QStringLiteral("disk"), 1),
        text(QStringLiteral("disk2"), 1),
        text(QStringLiteral("disk3"), 1),
        text(QStringLiteral("clicli"), 10),
        text(QStringLiteral("unica"), 1),
        text(QStringLiteral("bolli"), 1),
        real(QStringLiteral("impbol")),
        integer(QStringLiteral("cogru")),
        integer(QStringLiteral("cocon")),
        real(QStringLiteral("cosot")),
        real(QStringLiteral("fido")),
        text(QStringLiteral("bofa"), 1),
        text(QStringLiteral("classe"), 1),
        text(QStringLiteral("affidabilita"), 1),
        text(QStringLiteral("capo"), 20),
        text(QStringLiteral("tipologia"), 20),
        text(QStringLiteral("giornov"), 20),
        text(QStringLiteral("posizione"), 20),
        text(QStringLiteral("zona"), 20),
        text(QStringLiteral("insegna"), 20),
        text(QStringLiteral("gruppoapp"), 20),
        text(QStringLiteral("frequenza"), 20),
        text(QStringLiteral("codiceAE"), 10),
        text(QStringLiteral("pec"), 50),
        text(QStringLiteral("emailcli"), 50),
    };
    t.indexes = {{QStringLiteral("primary"), {QStringLiteral("codcliente")}, true}};
    return t;
}

} // namespace vesk::customers
