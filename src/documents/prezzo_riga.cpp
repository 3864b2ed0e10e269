#include "documents/prezzo_riga.h"

#include "customers/scheda_cliente.h"
#include "documents/salvataggio.h"

namespace vesk::documents {

using namespace vesk::data;

Result<pricelists::PrezzoArticolo> prezzoRiga(const Database &db, const RichiestaRiga &r, ListiniTrovati *listini)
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
        ListiniTrovati proprio;
        auto esiste = (listini ? *listini : proprio).inArchivio(db, listino);
        if (!esiste)
            return esiste.failure();
        if (!*esiste)
            return fail(QStringLiteral("ATTENZIONE ! ! ! . Il Listino non è in archivio !!!"));
    }
    return pricelists::prezzoArticolo(db, {r.codart, r.ean, listino, r.data});
}

} // namespace vesk::documents
