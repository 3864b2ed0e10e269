#include "documents/prezzo_riga.h"

#include "customers/scheda_cliente.h"

namespace vesk::documents {

using namespace vesk::data;

Result<pricelists::PrezzoArticolo> prezzoRiga(const Database &db, const RichiestaRiga &r)
{
    QString listino = rtrim(r.listino);
    if (listino.isEmpty() && r.cliente != 0) {
        auto cliente = db.first(QStringLiteral("SELECT codlis FROM clienti WHERE codcliente = ?"), {r.cliente});
        if (!cliente)
            return cliente.failure();
        if (!cliente->has_value())
            return fail(customers::ClienteNonTrovato, Causa::Scomparsa);
        listino = rtrim((**cliente).text(QStringLiteral("codlis")));
    }
    // "000" is the list sent to the web: for a customer, no list of its own.
    if (!listino.isEmpty() && listino != QStringLiteral("000")) {
        auto esiste = db.first(QStringLiteral("SELECT 1 FROM listini WHERE codlis = ?"), {listino});
        if (!esiste)
            return esiste.failure();
        if (!esiste->has_value())
            return fail(QStringLiteral("ATTENZIONE ! ! ! . Il Listino non è in archivio !!!"));
    }
    return pricelists::prezzoArticolo(db, {r.codart, r.ean, listino, r.data});
}

} // namespace vesk::documents
