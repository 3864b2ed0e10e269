#include "sales/orders/ordine_stampa.h"

#include "documents/totali.h"

namespace vesk::sales::orders {

using namespace vesk::data;

Result<std::optional<OrdineStampa>> leggiOrdine(const Database &db, int societa, int anno, int numero)
{
    auto ordine = db.first(QStringLiteral("SELECT * FROM testa WHERE codutente = ? AND numero = ? AND anno = ?"),
                           {societa, numero, anno});
    if (!ordine)
        return ordine.failure();
    if (!*ordine)
        return std::optional<OrdineStampa>();
    OrdineStampa o;
    o.ordine = **ordine;
    const QVariant cliente = o.ordine.value(QStringLiteral("cliente"));
    // The order editor keys its lines by `codute`; lines written with the
    // company in `codutente` only are found too.
    auto righe = db.query(QStringLiteral("SELECT * FROM movimenti WHERE COALESCE(codute, codutente) = ? "
                                         "AND bnumer = ? AND bannoc = ? ORDER BY rowid"),
                          {societa, numero, anno});
    if (!righe)
        return righe.failure();
    o.righe = *righe;
    struct Lettura {
        std::optional<Row> *dove;
        QString tabella;
        QString sql;
        QVariantList parametri;
    };
    const QList<Lettura> letture{
        {&o.cliente, QStringLiteral("clienti"), QStringLiteral("SELECT * FROM clienti WHERE codcliente = ?"), {cliente}},
        {&o.sede, QStringLiteral("sedi"), QStringLiteral("SELECT * FROM sedi WHERE codcliente = ? AND codsed = ?"),
         {cliente, o.ordine.value(QStringLiteral("codsede"))}},
        {&o.societa, QStringLiteral("utenti"), QStringLiteral("SELECT * FROM utenti WHERE codutente = ?"), {societa}},
    };
    for (const Lettura &l : letture) {
        auto presente = db.hasTable(l.tabella);
        if (!presente)
            return presente.failure();
        if (!*presente)
            continue;
        auto r = db.first(l.sql, l.parametri);
        if (!r)
            return r.failure();
        *l.dove = *r;
    }
    return std::optional<OrdineStampa>(std::move(o));
}

TotaliOrdine totaliOrdine(const Rows &righe)
{
    // The order editor's totals, by the documents' one routine; the VAT
    // summary is not printed, so no VAT table is read.
    const documents::TotaliDocumento d = documents::calcolaTotali(righe, documents::TabellaAliquote());
    TotaliOrdine t;
    t.quantita = d.quantita;
    t.importo = d.lordo;
    t.netto = d.netto;
    return t;
}

} // namespace vesk::sales::orders
