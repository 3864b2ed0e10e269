#include "sales/orders/cancellazione.h"

#include "data/database.h"
#include "documents/salvataggio.h"
#include "documents/stati.h"
#include "sales/orders/ordini.h"

namespace vesk::sales::orders {

using namespace vesk::data;

namespace {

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
    // The orders are chosen by the state their status fields give: an
    // order still open (its state field empty or missing too) stays.  Only
    // the number and the status fields are read.
    documents::EliminazioneDocumenti e;
    e.disposizione = disposizioneOrdini();
    const documents::Disposizione &d = e.disposizione;
    QStringList campi{d.numero};
    if (const documents::StatiTabella *stati = documents::statiDi(d.testata))
        for (const documents::CampoStato &c : stati->campi)
            campi << c.campo;
    auto nomi = quotaNomi(campi);
    auto tabella = quotaNome(d.testata);
    auto dove = documents::condizioneChiave({d.societa, d.anno});
    auto ordine = quotaNome(d.numero);
    if (!nomi || !tabella || !dove || !ordine)
        return fail(QStringLiteral("Nome di tabella non valido"));
    auto testate = db.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4")
                                .arg(nomi->join(QStringLiteral(", ")), *tabella, *dove, *ordine),
                            {societa, anno});
    if (!testate)
        return testate.failure();
    for (const Row &t : std::as_const(*testate))
        if (documents::statoDi(d.testata, t) != documents::Stato::Aperto)
            e.chiavi.append({societa, anno, t.integer(d.numero)});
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
