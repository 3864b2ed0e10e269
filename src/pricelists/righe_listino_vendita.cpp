#include "pricelists/righe_listino_vendita.h"

#include "data/decimal.h"

namespace vesk::pricelists {

using namespace vesk::data;

namespace {

QVariant dataRigaListino(const QDate &d) { return d.isValid() ? QVariant(d) : QVariant(); }

} // namespace

Status aggiornaCostiListino(const Database &db, const QString &codlis)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    // One look-up of the item per row; rows without an item are not joined.
    auto n = db.exec(QStringLiteral("UPDATE listi01 SET cofart = a.cofart FROM articoli a "
                                    "WHERE a.codart = listi01.codart AND listi01.codlis = ?"),
                     {codlis});
    if (!n)
        return n.failure();
    return tx.commit();
}

namespace {

// n / d rounded to a whole number, halves to the even one (d > 0).
__int128 divisioneAlPari(__int128 n, __int128 d)
{
    __int128 q = n / d;
    __int128 r = n % d;
    if (r < 0) {
        q -= 1;
        r += d;
    }
    if (2 * r > d || (2 * r == d && q % 2 != 0))
        q += 1;
    return q;
}

Decimal daUnita(__int128 unita)
{
    if (unita > Decimal::MaxUnits || unita < -Decimal::MaxUnits)
        return Decimal::outOfRange();
    return Decimal::fromUnits(qint64(unita));
}

} // namespace

Decimal prezzoDaRicarico(Decimal costo, Decimal ricarico)
{
    if (!costo.isValid() || !ricarico.isValid())
        return Decimal::outOfRange();
    constexpr __int128 S = Decimal::Scale;
    // cost × (100 + markup) / 100, in cents: units × units over S².
    const __int128 centesimi = divisioneAlPari(__int128(costo.units()) * (100 * S + ricarico.units()), S * S);
    return daUnita(centesimi * (S / 100));
}

std::optional<Decimal> ricaricoDaPrezzo(Decimal costo, Decimal prezzo)
{
    if (!costo.isValid() || !prezzo.isValid() || costo.isZero())
        return std::nullopt;
    constexpr __int128 S = Decimal::Scale;
    __int128 n = (__int128(prezzo.units()) - costo.units()) * 100 * 100;
    __int128 d = costo.units();
    if (d < 0) {
        n = -n;
        d = -d;
    }
    // Hundredths of a percent.
    return daUnita(divisioneAlPari(n, d) * (S / 100)).checked();
}

namespace {

// `v` per cent of `base`, exactly, rounded once to 4 decimals.
Decimal percentuale(Decimal base, Decimal v)
{
    if (!base.isValid() || !v.isValid())
        return Decimal::outOfRange();
    constexpr __int128 S = Decimal::Scale;
    // units × units counts S²ths; a hundredth of that in ten-thousandths
    // is over S × 1000.
    return daUnita(divisioneAlPari(__int128(base.units()) * v.units(), S * 1000) * (S / 10000));
}

// How much `valore` is above `base`, in percent of `base`, to 4 decimals.
Decimal percentualeSopra(Decimal valore, Decimal base)
{
    return (valore - base) * Decimal::fromInt(100) / base;
}

} // namespace

std::optional<Decimal> margineListino(Decimal prezzo, Decimal costo)
{
    if (prezzo.isZero())
        return std::nullopt;
    return (prezzo - costo) * Decimal::fromInt(100) / prezzo;
}

CalcoloPrezzo calcolaPrezzoListino(Decimal costo, Decimal ricarico, Decimal sconto, Decimal costoArticolo)
{
    CalcoloPrezzo c;
    c.prezzo = (costo + percentuale(costo, ricarico)).rounded(4);
    c.margine = margineListino(c.prezzo, costo);
    if (!sconto.isZero()) {
        c.prezzoPromo = (c.prezzo - percentuale(c.prezzo, sconto)).rounded(4);
        if (!costoArticolo.isZero() && !c.prezzoPromo->isZero())
            c.marginePromo = percentualeSopra(*c.prezzoPromo, costoArticolo);
    }
    return c;
}

Result<std::optional<ChiaveRigaListino>> primaRigaListino(const Database &db, const QString &codlis,
                                                          const QString &codart)
{
    auto prima = db.first(QStringLiteral("SELECT datval FROM listi01 WHERE codlis = ? AND codart = ? "
                                         "ORDER BY datval LIMIT 1"),
                          {codlis, codart});
    if (!prima)
        return prima.failure();
    if (!prima->has_value())
        return std::optional<ChiaveRigaListino>();
    return std::optional<ChiaveRigaListino>(ChiaveRigaListino{
        codlis, codart, QDate::fromString((**prima).text(QStringLiteral("datval")).left(10), Qt::ISODate)});
}

Result<std::optional<Row>> leggiRigaListino(const Database &db, const ChiaveRigaListino &chiave)
{
    return db.first(QStringLiteral("SELECT rowid AS id, * FROM listi01 WHERE codlis = ? AND codart = ? "
                                   "AND datval IS ?"),
                    {chiave.codlis, chiave.codart, dataRigaListino(chiave.datval)});
}

Status salvaRigaListino(const Database &db, const ChiaveRigaListino &chiave, const ValoriRigaListino &valori)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto riga = leggiRigaListino(db, chiave);
    if (!riga)
        return riga.failure();
    if (!riga->has_value())
        return fail(QStringLiteral("La riga del listino non è più in archivio."));
    Values set = {{QStringLiteral("desart"), valori.desart},
                  {QStringLiteral("umart"), valori.umart},
                  {QStringLiteral("ricart"), valori.ricart},
                  {QStringLiteral("przart"), valori.przart},
                  {QStringLiteral("imbart"), valori.imbart ? QVariant(*valori.imbart) : QVariant()},
                  {QStringLiteral("ivart"), valori.ivart}};
    if (valori.data.isValid()) {
        set.append({QStringLiteral("datreg"), valori.data});
        set.append({QStringLiteral("datval"), valori.data});
    }
    auto n = db.update(QStringLiteral("listi01"), set, {{QStringLiteral("rowid"), (**riga).value(QStringLiteral("id"))}});
    if (!n)
        return n.failure();
    return tx.commit();
}

} // namespace vesk::pricelists
