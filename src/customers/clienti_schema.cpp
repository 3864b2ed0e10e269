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
        integer(QStringLiteral("codcliente")).detta(QStringLiteral("Codice")),
        text(QStringLiteral("dsccliente"), 45).detta(QStringLiteral("Cliente")),
        text(QStringLiteral("codfis"), 35).detta(QStringLiteral("Codice F.")),
        text(QStringLiteral("piva"), 11).detta(QStringLiteral("Partita IVA")),
        text(QStringLiteral("indirizzo"), 45).detta(QStringLiteral("Indirizzo")),
        text(QStringLiteral("cap"), 5).detta(QStringLiteral("C.A.P.")),
        text(QStringLiteral("citta"), 20).detta(QStringLiteral("Città")),
        text(QStringLiteral("provincia"), 2).detta(QStringLiteral("Prov.")),
        // The ordinary e-mail address, whatever the name says.
        text(QStringLiteral("nazione"), 35).detta(QStringLiteral("e-mail")),
        text(QStringLiteral("telefono1"), 16).detta(QStringLiteral("1° Numero")),
        text(QStringLiteral("telefono2"), 16).detta(QStringLiteral("2° Numero")),
        text(QStringLiteral("fax"), 16).detta(QStringLiteral("TeleFax")),
        text(QStringLiteral("banca"), 40).detta(QStringLiteral("Banca")),
        text(QStringLiteral("abi"), 5).detta(QStringLiteral("ABI")),
        text(QStringLiteral("cab"), 5).detta(QStringLiteral("CAB")),
        text(QStringLiteral("cc"), 10).detta(QStringLiteral("C/C")),
        text(QStringLiteral("iban"), 50).detta(QStringLiteral("Iban")),
        integer(QStringLiteral("codpagamento")).corto().detta(QStringLiteral("Pagamento")),
        integer(QStringLiteral("codpagamento2")).corto().detta(QStringLiteral("2° Pagamento")),
        text(QStringLiteral("note"), 0).detta(QStringLiteral("Note")),
        integer(QStringLiteral("sconto")).corto().detta(QStringLiteral("Sconto")),
        date(QStringLiteral("dtatti")).detta(QStringLiteral("Data Attiv.")),
        text(QStringLiteral("stato"), 1).detta(QStringLiteral("Stato")),
        text(QStringLiteral("codlis"), 3).detta(QStringLiteral("Listino")),
        integer(QStringLiteral("agente")).corto().detta(QStringLiteral("Agente")),
        integer(QStringLiteral("codfat")).detta(QStringLiteral("Cliente Fatt.")),
        text(QStringLiteral("desfat"), 45).detta(QStringLiteral("Cliente Fatturazione")),
        text(QStringLiteral("disk"), 1),
        text(QStringLiteral("disk2"), 1),
        text(QStringLiteral("disk3"), 1),
        text(QStringLiteral("clicli"), 10).detta(QStringLiteral("Codice Cliente")),
        text(QStringLiteral("unica"), 1),
        text(QStringLiteral("bolli"), 1),
        real(QStringLiteral("impbol")).detta(QStringLiteral("Importo bolli")),
        integer(QStringLiteral("cogru")).corto(),
        integer(QStringLiteral("cocon")).corto(),
        real(QStringLiteral("cosot")),
        real(QStringLiteral("fido")).detta(QStringLiteral("Fido")),
        text(QStringLiteral("bofa"), 1),
        text(QStringLiteral("classe"), 1).detta(QStringLiteral("Classe")),
        text(QStringLiteral("affidabilita"), 1).detta(QStringLiteral("Affidabilità")),
        text(QStringLiteral("capo"), 20).detta(QStringLiteral("Controllo")),
        text(QStringLiteral("tipologia"), 20).detta(QStringLiteral("Tipologia")),
        text(QStringLiteral("giornov"), 20).detta(QStringLiteral("Giorno visita")),
        text(QStringLiteral("posizione"), 20).detta(QStringLiteral("Pos.geografica")),
        text(QStringLiteral("zona"), 20).detta(QStringLiteral("Zona")),
        text(QStringLiteral("insegna"), 20).detta(QStringLiteral("Insegna")),
        text(QStringLiteral("gruppoapp"), 20).detta(QStringLiteral("Gruppo app.")),
        text(QStringLiteral("frequenza"), 20).detta(QStringLiteral("Frequenza")),
        text(QStringLiteral("codiceAE"), 10).detta(QStringLiteral("Codice SDI")),
        text(QStringLiteral("pec"), 50).detta(QStringLiteral("PEC")),
        text(QStringLiteral("emailcli"), 50).detta(QStringLiteral("E-mail fatture")),
    };
    // The key, and the searches of the lists and pickers by name, VAT
    // number and address.
    t.indexes = {{QStringLiteral("primary"), {QStringLiteral("codcliente")}, true},
                 {QStringLiteral("dsccliente"), {QStringLiteral("dsccliente")}},
                 {QStringLiteral("piva"), {QStringLiteral("piva")}},
                 {QStringLiteral("indirizzo"), {QStringLiteral("indirizzo")}}};
    return t;
}

} // namespace vesk::customers
