#include "pricelists/prezzo_riga.h"

#include "pricelists/aggiunta_listino.h"
#include "items/costo.h"
#include "pricelists/prezzi.h"

namespace vesk::pricelists {

using namespace vesk::data;

namespace {

// The columns both lookups read, in this order: the barcode (e), the item
// card (a) and the list row in force (l); each part is NULL when missing.
const QString ColonnePrezzo = QStringLiteral(
    "SELECT e.codare, e.eanare, e.colare, e.tagliare, e.desfor, "
    "a.codart IS NOT NULL, a.desart, a.ivart, a.umart, a.cofart, a.cosmp, "
    "l.rowid IS NOT NULL, l.desart, l.ivart, l.umart, l.przart, l.scopro, l.przpro, l.FConv, l.datval ");

enum ColonnaPrezzo {
    EArticolo, EEan, EColore, ETaglia, EFornitore,
    AScheda, ADescrizione, AIva, AUm, ACosto, ACostoMedio,
    LRiga, LDescrizione, LIva, LUm, LPrezzo, LSconto, LPromo, LFconv, LValidita,
};

// The list row in force for `articolo` (a bound "?" or a column of the
// statement) joined as `l`; its values: the list code, the item when bound,
// the date.
QString rigaInVigore(const QString &articolo)
{
    return QStringLiteral("LEFT JOIN listi01 l ON l.rowid = (SELECT rowid FROM listi01 WHERE codlis = ? AND codart = ") +
           articolo + QStringLiteral(" AND ") + pricelists::CondizioneVigore + QStringLiteral(" ORDER BY ") +
           pricelists::OrdineVigore + QStringLiteral(" LIMIT 1) ");
}

// By barcode: the barcode's row decides the item.  No row: no barcode.
const QString &sqlPerBarcode()
{
    static const QString sql = ColonnePrezzo +
                               QStringLiteral("FROM codean e LEFT JOIN articoli a ON a.codart = e.codare ") +
                               rigaInVigore(QStringLiteral("e.codare")) + QStringLiteral("WHERE e.eanare = ?");
    return sql;
}

// By item code: always one row; the barcode is the item's first by the
// index on the item code.
const QString &sqlPerCodice()
{
    static const QString sql =
        ColonnePrezzo +
        QStringLiteral("FROM (SELECT 1) "
                       "LEFT JOIN codean e ON e.rowid = (SELECT rowid FROM codean WHERE codare = ? ORDER BY rowid LIMIT 1) "
                       "LEFT JOIN articoli a ON a.codart = ? ") +
        rigaInVigore(QStringLiteral("?"));
    return sql;
}

QString testo(const Row &r, int i) { return r.value(i).toString(); }

} // namespace

Result<PrezzoArticolo> prezzoArticolo(const Database &db, const RichiestaPrezzo &r)
{
    const QString ean = rtrim(r.ean);
    const QString codart = rtrim(r.codart);
    const QString data = pricelists::dataVigore(r.data);
    const QString codlis = rtrim(r.codlis);
    if (ean.isEmpty() && codart.isEmpty())
        return fail(ArticoloNonInArchivio, Causa::Scomparsa);
    auto letta = ean.isEmpty() ? db.first(sqlPerCodice(), {codart, codart, codlis, codart, data})
                               : db.first(sqlPerBarcode(), {codlis, data, ean});
    if (!letta)
        return letta.failure();
    if (!*letta)
        return fail(ArticoloNonInArchivio, Causa::Scomparsa);
    const Row &riga = **letta;
    PrezzoArticolo p;
    p.inListino = riga.value(LRiga).toLongLong() != 0;
    const bool scheda = riga.value(AScheda).toLongLong() != 0;
    if (!p.inListino && !scheda)
        return fail(ArticoloNonInArchivio, Causa::Scomparsa);

    p.codart = ean.isEmpty() ? codart : testo(riga, EArticolo);
    p.ean = testo(riga, EEan);
    p.colore = testo(riga, EColore);
    p.taglia = testo(riga, ETaglia);
    p.fornitore = testo(riga, EFornitore);
    p.descrizione = testo(riga, p.inListino ? LDescrizione : ADescrizione);
    p.iva = testo(riga, p.inListino ? LIva : AIva);
    p.um = testo(riga, p.inListino ? LUm : AUm);
    p.prezzo = decimalValue(riga.value(LPrezzo));
    p.sconto = decimalValue(riga.value(LSconto));
    p.prezzoPromo = decimalValue(riga.value(LPromo));
    p.fconv = riga.value(LFconv).toDouble(); // double: a conversion factor, a ratio of quantities
    p.costo = decimalValue(riga.value(ACosto));
    p.costoMedio = decimalValue(riga.value(ACostoMedio));
    p.validita = QDate::fromString(testo(riga, LValidita).left(10), Qt::ISODate);
    return p;
}

Result<std::optional<Decimal>> costoFornitore(const Database &db, const QString &codlis, const QString &codart,
                                             QDate data)
{
    auto riga = pricelists::rigaListinoFornitore(db, codlis, codart, data);
    if (!riga)
        return riga.failure();
    if (!*riga)
        return std::optional<Decimal>();
    const Row &l = **riga;
    auto netto = items::costoFinito(items::costoDiRigaFornitore([&l](const QString &campo) { return l.value(campo); }));
    if (!netto)
        return netto.failure();
    return std::optional<Decimal>(*netto);
}

} // namespace vesk::pricelists
