#include "documents/voce_riga.h"

#include "documents/prezzo_riga.h"
#include "items/articoli.h"
#include "pricelists/righe_listino_vendita.h"
#include "pricelists/testata_listini.h"

namespace vesk::documents {

using namespace vesk::data;

QString numeroNonValido(const QString &campo)
{
    return QStringLiteral("ATTENZIONE !!!! Il campo %1 deve contenere un numero ...").arg(campo);
}

Result<std::optional<pricelists::PrezzoArticolo>> articoloDellaRiga(const Database &db, const QString &ean,
                                                                     const QString &codart, const QString &listino,
                                                                     const QDate &data)
{
    // The documents' one rule of what a line gets.
    auto p = prezzoRiga(db, {codart, ean, listino, data, 0});
    if (!p) {
        if (p.failure().causa == Causa::Scomparsa)
            return std::optional<pricelists::PrezzoArticolo>();
        return p.failure();
    }
    return std::optional<pricelists::PrezzoArticolo>(*p);
}

Result<bool> ricaricaSottoSoglia(const Database &db, const QString &listino, const pricelists::PrezzoArticolo &p)
{
    auto testata = pricelists::leggiTestataListinoVendita(db, listino);
    if (!testata)
        return testata.failure();
    if (!testata->has_value())
        return false;
    const Decimal soglia = (**testata).decimal(QStringLiteral("perce"));
    // An item with no cost has markup 0.
    const Decimal ricarica = pricelists::ricaricoDaPrezzo(p.costo, p.prezzo).value_or(Decimal());
    return ricarica < soglia;
}

Result<bool> articoloInArchivio(const Database &db, const QString &codart)
{
    auto r = items::rigaArticolo(db, codart);
    if (!r)
        return r.failure();
    return r->has_value();
}

} // namespace vesk::documents
