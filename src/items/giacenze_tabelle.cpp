// The whole-table stock operations: zeroing of the counters and repair of
// a negative average cost, and the runner the recounts of the documents'
// folders use.  Each runs in one transaction with set-based statements
// over ranges of rows, reporting its progress range by range.

#include "items/giacenze.h"

#include "items/riparazioni_articoli.h"

namespace vesk::items {

using namespace vesk::data;

namespace {

// Rows per statement: small enough for a progress bar that moves.
constexpr qint64 Blocco = 20000;

} // namespace

Status eseguiPassaggi(const Database &db, const QList<PassaggioTabella> &passaggi, const Progresso &progresso)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    struct Estensione {
        qint64 minimo = 0, massimo = -1, righe = 0;
    };
    QList<Estensione> estensioni;
    qint64 totale = 0;
    for (const PassaggioTabella &p : passaggi) {
        const QString sql = p.tabella == QStringLiteral("articoli")
                                ? QStringLiteral("SELECT MIN(rowid), MAX(rowid), COUNT(*) FROM articoli")
                                : QStringLiteral("SELECT MIN(rowid), MAX(rowid), COUNT(*) FROM codean");
        auto r = db.first(sql);
        if (!r)
            return r.failure();
        Estensione e;
        if (r->has_value() && !(**r).value(0).isNull())
            e = {(**r).value(0).toLongLong(), (**r).value(1).toLongLong(), (**r).value(2).toLongLong()};
        estensioni.append(e);
        totale += e.righe;
    }
    const auto avanza = [&](qint64 fatto) {
        if (progresso)
            progresso(int(fatto), int(totale));
    };
    avanza(0);
    qint64 fatto = 0;
    for (int i = 0; i < passaggi.size(); ++i) {
        const PassaggioTabella &p = passaggi[i];
        const Estensione &e = estensioni[i];
        for (qint64 da = e.minimo; da <= e.massimo; da += Blocco) {
            const qint64 a = std::min(e.massimo, da + Blocco - 1);
            auto mosse = db.exec(p.sql, QVariantList(p.parametri) << da << a);
            if (!mosse)
                return mosse.failure();
            // Rows are counted by their share of the range, so the bar
            // reaches the end even where rowids have gaps.
            fatto += e.righe * (a - da + 1) / (e.massimo - e.minimo + 1);
            avanza(std::min(fatto, totale));
        }
    }
    if (auto chiuso = tx.commit(); !chiuso)
        return chiuso;
    avanza(totale);
    return {};
}

Status azzeramento_giacenze(const Database &db, bool inventario, bool movimenti, const Progresso &progresso)
{
    // The new quantity on hand: the inventory once the movements are
    // cleared (0 when it is cleared too).
    const QString giacenza = !movimenti ? QStringLiteral("COALESCE(qgia, 0)")
                             : inventario ? QStringLiteral("0")
                                          : QStringLiteral("COALESCE(qinv, 0)");
    const QString egiacenza = !movimenti ? QStringLiteral("COALESCE(egia, 0)")
                              : inventario ? QStringLiteral("0")
                                           : QStringLiteral("COALESCE(einv, 0)");
    QString articoli = QStringLiteral("UPDATE articoli SET ");
    QString codean = QStringLiteral("UPDATE codean SET ");
    if (inventario) {
        articoli += QStringLiteral("qinv = 0, ");
        codean += QStringLiteral("einv = 0, ");
    }
    if (movimenti) {
        articoli += QStringLiteral("qacq = 0, qven = 0, qres = 0, qgia = ") + giacenza + QStringLiteral(", ");
        codean += QStringLiteral("eacq = 0, eres = 0, even = 0, egia = ") + egiacenza + QStringLiteral(", ");
    }
    articoli += QStringLiteral("cosmp = cofart, valgia = ") + giacenza +
                QStringLiteral(" * COALESCE(cofart, 0) WHERE rowid BETWEEN ? AND ?");
    QList<PassaggioTabella> passaggi{{QStringLiteral("articoli"), articoli, {}}};
    if (inventario || movimenti) {
        // SET needs at least one column: drop the trailing separator.
        codean.chop(2);
        passaggi.append({QStringLiteral("codean"), codean + QStringLiteral(" WHERE rowid BETWEEN ? AND ?"), {}});
    }
    return eseguiPassaggi(db, passaggi, progresso);
}

Result<bool> correzione_cmp(const Database &db) { return sistemaCostiNegativi(db); }

} // namespace vesk::items
