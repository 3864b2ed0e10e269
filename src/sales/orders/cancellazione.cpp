#include "sales/orders/cancellazione.h"

#include "data/database.h"
#include "documents/salvataggio.h"
#include "sales/orders/ordini.h"

namespace vesk::sales::orders {

using namespace vesk::data;

namespace {

// The state of an open order.
const QString Aperto = QStringLiteral("L");

// A document an order's lines became, in the refusal's words.
QString nomeDocumento(const documents::DocumentoConvertito &x)
{
    if (x.tabella == QStringLiteral("bolmo"))
        return QStringLiteral("la Bolla N° %1 del %2").arg(x.numero).arg(x.anno);
    if (x.tabella == QStringLiteral("fatmo"))
        return QStringLiteral("la Fattura N° %1 del %2").arg(x.numero).arg(x.anno);
    return QStringLiteral("il documento N° %1 del %2").arg(x.numero).arg(x.anno);
}

} // namespace

Result<qint64> cancellaOrdiniChiusi(const Database &db, int societa, int anno)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    // A Null state compares as unknown, so headers without one are not
    // chosen.
    auto numeri = db.query(QStringLiteral("SELECT numero FROM testa WHERE codutente = ? AND anno = ? AND flagfa <> ? "
                                          "ORDER BY numero"),
                           {societa, anno, Aperto});
    if (!numeri)
        return numeri.failure();
    documents::EliminazioneDocumenti e;
    e.disposizione = disposizioneOrdini();
    for (const Row &n : std::as_const(*numeri))
        e.chiavi.append({societa, anno, n.integer(QStringLiteral("numero"))});
    // Finished orders: delivered, invoiced or cancelled.
    e.chiusi = true;
    e.nomeDocumento = nomeDocumento;
    auto cancellati = documents::elimina(db, e);
    if (!cancellati)
        return cancellati.failure();
    if (auto fatto = tx.commit(); !fatto)
        return fatto.failure();
    return *cancellati;
}

} // namespace vesk::sales::orders
