// Tables `bolte` and `bolmo`: sales delivery notes, document type
// "DDTVEN", declared from the documents' shared layouts.  The status
// `flagfa` is "B" to be invoiced, "F" invoiced, "C" blocked, or the status
// a reason for transport gives.  The transport descriptions (`aspetto`,
// `porto`, `acura`, `causa`) are stored as text, not as codes.  A line
// belongs to the delivery note whose company, year and number it carries
// in `codute`, `bannoc` and `bnumer`.
//
// `reste` and `resmo` hold the returns documents, whose numbers share the
// delivery notes' "last number"; a line belongs to the document whose
// company, year and number it carries.

#include "sales/delivery/delivery.h"

#include "documents/disposizione.h"

namespace vesk::sales::delivery {

using namespace vesk::data;

namespace {

QString s(const char *t) { return QString::fromUtf8(t); }

// A 16-bit whole number with its heading, as the old layouts had them.
Column t16(const char *nome, const char *titolo) { return integer(s(nome)).corto().detta(s(titolo)); }

} // namespace

TableDecl tabellaBolte()
{
    TableDecl t = documents::tabellaTestata(
        s("bolte"), documents::Lato::Vendita,
        {
            t16("codutente", "Società"),
            t16("anno", "Anno"),
            integer(s("numero")).corto().positivo().detta(s("Numero")),
            integer(s("cliente")).positivo().detta(s("Cliente")),
            t16("codsede", "Sede").positivo(),
            t16("agente", "Agente"),
            t16("commesso", "Operatore"),
            t16("codpagamento", "Pagamento"),
            t16("codrep", "Reparto"),
            text(s("tipodoc"), 13).detta(s("Tipo doc.")),
            // "B" to be invoiced, "F" invoiced, "C" blocked.
            text(s("flagfa"), 1).detta(s("Stato")),
            text(s("pagato"), 1),
            // The delivery note's own year, number and date, as copied by
            // the note made from an order.
            t16("annobo", "Anno bolla"),
            integer(s("numbo")).corto().detta(s("Nr. bolla")),
            date(s("databo")).detta(s("Data bolla")),
            date(s("dataus")).detta(s("Data uscita")),
            // Time of dispatch, "HH:MM:SS".
            text(s("oraus"), 8).detta(s("Ora uscita")),
            real(s("colli")).detta(s("Colli")),
            real(s("peso")).detta(s("Peso")),
            real(s("spese")).detta(s("Spese trasporto")),
            text(s("aspetto"), 25).detta(s("Aspetto dei beni")),
            text(s("porto"), 25).detta(s("Porto")),
            text(s("acura"), 25).detta(s("Trasporto a cura")),
            text(s("causa"), 25).detta(s("Causale")),
            text(s("note"), 50).detta(s("Note")),
        });
    // The delivery-note lists: by status, by date and by customer within a
    // company and year.
    t.indexes += {
        {s("stato"), {s("codutente"), s("anno"), s("flagfa"), s("numero")}, false},
        {s("data"), {s("codutente"), s("anno"), s("dataor")}, false},
        {s("cliente"), {s("codutente"), s("cliente"), s("anno")}, false},
        // The notes still to invoice of a period, by customer: deferred
        // invoicing and its check.
        {s("fatturabili"), {s("codutente"), s("flagfa"), s("dataor"), s("cliente")}, false},
    };
    return t;
}

TableDecl tabellaBolmo()
{
    TableDecl t = documents::tabellaRighe(s("bolmo"), documents::Lato::Vendita,
                                          {
                                              t16("codute", "Società"),
                                              t16("bannoc", "Anno"),
                                              integer(s("bnumer")).corto().positivo().detta(s("Numero")),
                                              t16("bns", "Ns").positivo(),
                                              t16("commesso", "Operatore"),
                                              t16("imballo", "Imballo"),
                                          });
    // The searches read the lines of a range of items.
    t.indexes.append({s("articolo"), {s("codute"), s("articoli")}, false});
    return t;
}

TableDecl tabellaReste()
{
    // A returns document (a return to a supplier, of type "DDTRESFOR", or
    // another type kept in this table): its party is a supplier or a
    // customer by its type, which `archi` keeps with the document; its
    // totals are written on the header when it is saved.
    return documents::tabellaTestata(s("reste"), documents::Lato::Vendita,
                                     {
                                         text(s("tipodoc"), 13).detta(s("Tipo doc.")),
                                         // "F" the party is a supplier, "C" a customer.
                                         text(s("archi"), 1).detta(s("Archivio")),
                                         real(s("totimp")).detta(s("Imponibile")),
                                         real(s("totiva")).detta(s("Iva")),
                                         real(s("totale")).detta(s("Totale")),
                                     });
}

TableDecl tabellaResmo()
{
    return documents::tabellaRighe(s("resmo"), documents::Lato::Vendita,
                                   {
                                       t16("codute", "Società"),
                                       t16("bannoc", "Anno"),
                                       integer(s("bnumer")).corto().positivo().detta(s("Numero")),
                                       t16("bns", "Ns").positivo(),
                                   });
}

} // namespace vesk::sales::delivery
