#include "purchases/orders/righe_ean.h"

namespace vesk::purchases::orders {

using namespace vesk::data;

namespace {

Values chiave(const RigaOrdine &r)
{
    return {{QStringLiteral("codutente"), r.codutente},
            {QStringLiteral("bannoc"), r.bannoc},
            {QStringLiteral("bnumer"), r.bnumer},
            {QStringLiteral("bns"), r.bns}};
}

} // namespace

Result<Rows> righeEan(const Database &db, const RigaOrdine &riga)
{
    return db.query(QStringLiteral("SELECT rowid AS id, eanare AS CodiceEan, colare AS Colore, tagliare AS Taglia, "
                                   "qord AS Q_Ord, qcon AS Q_con, codare FROM ordean WHERE codutente = ? "
                                   "AND bnumer = ? AND bannoc = ? AND bns = ? ORDER BY eanare"),
                    {riga.codutente, riga.bnumer, riga.bannoc, riga.bns});
}

Result<QMap<int, Rows>> righeEanDocumento(const Database &db, int codutente, int bannoc, qint64 bnumer)
{
    auto r = db.query(QStringLiteral("SELECT rowid AS id, bns, eanare AS CodiceEan, colare AS Colore, tagliare AS Taglia, "
                                     "qord AS Q_Ord, qcon AS Q_con, codare FROM ordean WHERE codutente = ? "
                                     "AND bnumer = ? AND bannoc = ? ORDER BY bns, eanare"),
                      {codutente, bnumer, bannoc});
    if (!r)
        return r.failure();
    QMap<int, Rows> perRiga;
    for (const Row &x : std::as_const(*r))
        perRiga[int(x.integer(QStringLiteral("bns")))].append(x);
    return perRiga;
}

qint64 totaleOrdinato(const QList<Decimal> &quantita)
{
    Decimal totale;
    for (const Decimal &q : quantita)
        if (q.isValid())
            totale = (totale + q).rounded(0);
    return totale.units() / Decimal::Scale;
}

Status scriviQuantitaEan(const Database &db, const RigaOrdine &riga, qint64 id, const QString &campo,
                         Decimal quantita)
{
    // Only our own field names ever reach the statement's text.
    if (campo != QStringLiteral("qord") && campo != QStringLiteral("qcon"))
        return fail(QStringLiteral("ATTENZIONE !!! Campo non modificabile: ") + campo);
    Values dove = chiave(riga);
    dove.append({QStringLiteral("rowid"), id});
    auto n = db.update(QStringLiteral("ordean"), {{campo, quantita}}, dove);
    if (!n)
        return n.failure();
    if (*n == 0)
        return fail(QStringLiteral("ATTENZIONE !!! La riga non è più in archivio."));
    return {};
}

Status eliminaRigheEan(const Database &db, const RigaOrdine &riga)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    if (auto n = db.remove(QStringLiteral("ordean"), chiave(riga)); !n)
        return n.failure();
    return tx.commit();
}

} // namespace vesk::purchases::orders
