#include "documents/parte.h"

#include "customers/scheda_cliente.h"
#include "suppliers/scheda_fornitore.h"

namespace vesk::documents {

const Parte &parteDi(Lato lato)
{
    static const Parte cliente{Lato::Vendita,
                               QStringLiteral("codcliente"),
                               QStringLiteral("dsccliente"),
                               QStringLiteral("cli04"),
                               QStringLiteral("cliente"),
                               QStringLiteral("Selezione Cliente"),
                               QStringLiteral("codcliw"),
                               QStringLiteral("descliw")};
    static const Parte fornitore{Lato::Acquisto,
                                 QStringLiteral("codfornitore"),
                                 QStringLiteral("dscfornitore"),
                                 QStringLiteral("for04"),
                                 QStringLiteral("fornitore"),
                                 QStringLiteral("Selezione Fornitore"),
                                 QStringLiteral("codforw"),
                                 QStringLiteral("desforw")};
    return lato == Lato::Acquisto ? fornitore : cliente;
}

Result<std::optional<data::Row>> leggiParte(const data::Database &db, Lato lato, qint64 codice)
{
    return lato == Lato::Acquisto ? suppliers::leggiFornitore(db, codice) : customers::leggiCliente(db, codice);
}

QString msgParteAttesa(Lato atteso)
{
    return atteso == Lato::Acquisto
               ? QStringLiteral("ATTENZIONE !!!. È stato indicato un cliente dove è atteso un fornitore: nulla è "
                                "stato fatto !!!")
               : QStringLiteral("ATTENZIONE !!!. È stato indicato un fornitore dove è atteso un cliente: nulla è "
                                "stato fatto !!!");
}

} // namespace vesk::documents
