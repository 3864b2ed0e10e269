// The whole-table stock operations: zeroing of the counters, recount of
// the purchases and repair of a negative average cost.  Each runs in one
// transaction with set-based statements over ranges of rows, reporting
// its progress range by range.

#include "items/giacenze.h"

#include "items/riparazioni_articoli.h"

namespace vesk::items {

using namespace vesk::data;

namespace {

// Rows per statement: small enough for a progress bar that moves.
constexpr qint64 Blocco = 20000;

struct Passaggio {
    QString tabella;    // "articoli" or "codean"
    QString sql;        // an UPDATE ending in "WHERE rowid BETWEEN ? AND ?"
    QVariantList parametri;
};

// Runs each step over its table range by range, all in one transaction;
// the total is the rows of every step.
Status esegui(const Database &db, const QList<Passaggio> &passaggi, const Progresso &progresso)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    struct Estensione {
        qint64 minimo = 0, massimo = -1, righe = 0;
    };
    QList<Estensione> estensioni;
    qint64 totale = 0;
    for (const Passaggio &p : passaggi) {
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
        const Passaggio &p = passaggi[i];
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

} // namespace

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
    QList<Passaggio> passaggi{{QStringLiteral("articoli"), articoli, {}}};
    if (inventario || movimenti) {
        // SET needs at least one column: drop the trailing separator.
        codean.chop(2);
        passaggi.append({QStringLiteral("codean"), codean + QStringLiteral(" WHERE rowid BETWEEN ? AND ?"), {}});
    }
    return esegui(db, passaggi, progresso);
}

Status ricalcolo_acquisti(const Database &db, int societa, QDate daData, QDate aData, const Progresso &progresso)
{
    for (const QString &tabella : {QStringLiteral("testao"), QStringLiteral("ordini")}) {
        auto c = db.hasTable(tabella);
        if (!c)
            return c.failure();
        if (!*c)
            return fail(QStringLiteral("Manca la tabella ") + tabella + QStringLiteral(": ricalcolo non eseguito"));
    }
    // The lines of the converted documents of the company within the dates.
    static const QString righe = QStringLiteral(
        "SELECT rtrim(o.articoli) AS codice, rtrim(o.eanrig) AS ean, o.quantita AS quantita FROM testao AS t "
        "JOIN ordini AS o ON o.codutente = t.codutente AND o.bannoc = t.anno AND o.bnumer = t.numero "
        "WHERE t.codutente = ?1 AND t.fl1ts = ?4 AND (?2 IS NULL OR t.dataor >= ?2) AND (?3 IS NULL OR t.dataor <= ?3)");
    const QVariant da = daData.isValid() ? QVariant(daData.toString(Qt::ISODate)) : QVariant();
    const QVariant a = aData.isValid() ? QVariant(aData.toString(Qt::ISODate)) : QVariant();
    // ?5 and ?6 are the range of rows, bound by each step.
    const QVariantList filtro{societa, da, a, QStringLiteral("E")};
    const QList<Passaggio> passaggi{
        {QStringLiteral("articoli"),
         QStringLiteral("UPDATE articoli SET qgia = COALESCE(qgia, 0) - COALESCE(qacq, 0), qacq = 0 "
                        "WHERE rowid BETWEEN ?5 AND ?6"),
         filtro},
        {QStringLiteral("codean"),
         QStringLiteral("UPDATE codean SET egia = COALESCE(egia, 0) - COALESCE(eacq, 0), eacq = 0 "
                        "WHERE rowid BETWEEN ?5 AND ?6"),
         filtro},
        {QStringLiteral("articoli"),
         QStringLiteral("UPDATE articoli SET qacq = qacq + s.q, qgia = qgia + s.q FROM "
                        "(SELECT codice, SUM(COALESCE(quantita, 0)) AS q FROM (") +
             righe +
             QStringLiteral(") GROUP BY codice COLLATE NOCASE) AS s WHERE articoli.codart = s.codice "
                            "AND articoli.rowid BETWEEN ?5 AND ?6"),
         filtro},
        {QStringLiteral("codean"),
         QStringLiteral("UPDATE codean SET eacq = eacq + s.q, egia = egia + s.q FROM "
                        "(SELECT ean, SUM(COALESCE(quantita, 0)) AS q FROM (") +
             righe +
             QStringLiteral(") WHERE length(ean) > 0 GROUP BY ean COLLATE NOCASE) AS s WHERE codean.eanare = s.ean "
                            "AND codean.rowid BETWEEN ?5 AND ?6"),
         filtro},
        // The value on hand follows the rebuilt quantity at the average
        // cost, so a second run changes nothing.
        {QStringLiteral("articoli"),
         QStringLiteral("UPDATE articoli SET valgia = qgia * COALESCE(cosmp, 0) WHERE rowid BETWEEN ?5 AND ?6"),
         filtro},
    };
    return esegui(db, passaggi, progresso);
}

Result<bool> correzione_cmp(const Database &db) { return sistemaCostiNegativi(db); }

} // namespace vesk::items
