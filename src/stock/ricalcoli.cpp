#include "stock/ricalcoli.h"

#include "searches/stati01.h"

namespace vesk::stock {

using namespace vesk::data;
using items::PassaggioTabella;

namespace {

QString ric(const char *t) { return QString::fromUtf8(t); }

QVariant giorno(QDate d) { return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant(); }

// Whether the type of the header `t` moves stock: not when `tipodoc`
// holds it with a `maga` other than "SI"; a type missing from the table,
// or one with an empty `maga`, moves stock.
const QString TipoMovimenta = ric(
    "NOT EXISTS (SELECT 1 FROM tipodoc AS d WHERE d.coddoc = rtrim(t.tipodoc) "
    "AND COALESCE(rtrim(d.maga), '') <> '' AND upper(rtrim(d.maga)) <> 'SI')");

// The tables a run reads; a missing one stops it before anything is written.
Status tabellePresenti(const Database &db, const QStringList &tabelle)
{
    for (const QString &tabella : tabelle) {
        auto c = db.hasTable(tabella);
        if (!c)
            return c.failure();
        if (!*c)
            return fail(ric("Manca la tabella ") + tabella + ric(": elaborazione non eseguita"));
    }
    return {};
}

Result<qint64> conta(const Database &db, const QString &sql, const QVariantList &valori)
{
    auto r = db.first(sql, valori);
    if (!r)
        return r.failure();
    return r->has_value() ? (**r).integer(ric("n")) : qint64(0);
}

// ---- the movement listing ------------------------------------------------

// ?1 operator, ?2 company, ?3 and ?4 the dates, ?5 the item (NULL: every item).
const QString CampiRiga = ric("INSERT INTO stati01 (codcom, anno, numero, data, codart, desart, umart, desfor, desgru, "
                            "qinv, qven, valven, tipodoc, codutente, valcos) ");

const QString InventariPeriodo =
    ric("FROM invte AS t WHERE t.codutente = ?2 AND (?3 IS NULL OR t.dataor >= ?3) AND (?4 IS NULL OR t.dataor <= ?4)");
const QString ScriviInventari = CampiRiga + ric(
    "SELECT ?1, t.anno, t.numero, t.dataor, r.articoli, r.descrizione, r.unitam, r.desfor, r.desgru, "
    "r.quantita, NULL, r.totrig, t.tipodoc, ?2, 0 FROM invte AS t "
    "JOIN invmo AS r ON r.codute = t.codutente AND r.bannoc = t.anno AND r.bnumer = t.numero "
    "WHERE t.codutente = ?2 AND (?3 IS NULL OR t.dataor >= ?3) AND (?4 IS NULL OR t.dataor <= ?4) "
    "AND (?5 IS NULL OR r.articoli = ?5) ORDER BY t.dataor, t.anno, t.numero, r.bns");

// The sales lines of the period by their own date.
const QString RigheBolle = ric("FROM bolmo AS r WHERE r.codute = ?2 AND (?3 IS NULL OR r.bdator >= ?3) "
                             "AND (?4 IS NULL OR r.bdator <= ?4) AND (?5 IS NULL OR r.articoli = ?5)");
const QString RigheFatture = ric("FROM fatmo AS r WHERE r.codute = ?2 AND (?3 IS NULL OR r.bdator >= ?3) "
                               "AND (?4 IS NULL OR r.bdator <= ?4) AND (?5 IS NULL OR r.articoli = ?5)");
const QString ScriviBolle = CampiRiga + ric(
    "SELECT ?1, t.anno, t.numero, t.dataor, r.articoli, r.descrizione, r.unitam, r.desfor, r.desgru, "
    "NULL, r.quantita, r.totrig, t.tipodoc, ?2, 0 FROM bolmo AS r "
    "JOIN bolte AS t ON t.codutente = r.codute AND t.numero = r.bnumer AND t.anno = r.bannoc "
    "WHERE r.codute = ?2 AND (?3 IS NULL OR r.bdator >= ?3) AND (?4 IS NULL OR r.bdator <= ?4) "
    "AND (?5 IS NULL OR r.articoli = ?5) ORDER BY r.bdator, r.bannoc, r.bnumer, r.bns");
const QString ScriviFatture = CampiRiga + ric(
    "SELECT ?1, t.anno, t.numero, t.dataor, r.articoli, r.descrizione, r.unitam, r.desfor, r.desgru, "
    "NULL, r.quantita, r.totrig, t.tipodoc, ?2, 0 FROM fatmo AS r "
    "JOIN fatte AS t ON t.codutente = r.codute AND t.numero = r.bnumer AND t.anno = r.bannoc "
    "WHERE r.codute = ?2 AND (?3 IS NULL OR r.bdator >= ?3) AND (?4 IS NULL OR r.bdator <= ?4) "
    "AND (?5 IS NULL OR r.articoli = ?5) AND ") + TipoMovimenta + ric(" ORDER BY r.bdator, r.bannoc, r.bnumer, r.bns");

// The supplier documents of the period: those that pass their tests are
// only counted.
const QString BolleFornitori = ric("FROM testao AS t WHERE t.codutente = ?2 AND (?3 IS NULL OR t.dataor >= ?3) "
                                 "AND (?4 IS NULL OR t.dataor <= ?4)");
const QString FattureFornitori = ric("FROM testaof AS t WHERE t.codutente = ?2 AND (?3 IS NULL OR t.dataor >= ?3) "
                                   "AND (?4 IS NULL OR t.dataor <= ?4)");

// ---- the full recount -------------------------------------------------------

// The quantities each line table moves, one aggregate per table, by item
// and barcode: ?1 and ?2 the dates, ?3 "E", ?4 "FATTACQIMM".
const QString Movimenti = ric(
    "SELECT rtrim(r.articoli) AS codice, rtrim(r.eanrig) AS ean, 0 AS acq, SUM(COALESCE(r.quantita, 0)) AS ven "
    "FROM bolte AS t JOIN bolmo AS r ON r.codute = t.codutente AND r.bannoc = t.anno AND r.bnumer = t.numero "
    "WHERE (?1 IS NULL OR t.dataor >= ?1) AND (?2 IS NULL OR t.dataor <= ?2) GROUP BY 1, 2 "
    "UNION ALL "
    "SELECT rtrim(r.articoli), rtrim(r.eanrig), 0, SUM(COALESCE(r.quantita, 0)) "
    "FROM fatte AS t JOIN fatmo AS r ON r.codute = t.codutente AND r.bannoc = t.anno AND r.bnumer = t.numero "
    "WHERE (?1 IS NULL OR t.dataor >= ?1) AND (?2 IS NULL OR t.dataor <= ?2) AND ") + TipoMovimenta + ric(
    " GROUP BY 1, 2 "
    "UNION ALL "
    "SELECT rtrim(r.articoli), rtrim(r.eanrig), SUM(COALESCE(r.quanci, 0)), 0 "
    "FROM testao AS t JOIN ordini AS r ON r.codutente = t.codutente AND r.bannoc = t.anno AND r.bnumer = t.numero "
    "WHERE (?1 IS NULL OR t.dataor >= ?1) AND (?2 IS NULL OR t.dataor <= ?2) AND t.fl1ts = ?3 "
    "AND COALESCE(rtrim(t.tipodoc), '') <> ?4 GROUP BY 1, 2 "
    "UNION ALL "
    "SELECT rtrim(r.articoli), rtrim(r.eanrig), SUM(COALESCE(r.quanci, 0)), 0 "
    "FROM testaof AS t JOIN ordinif AS r ON r.codutente = t.codutente AND r.bannoc = t.anno AND r.bnumer = t.numero "
    "WHERE (?1 IS NULL OR t.dataor >= ?1) AND (?2 IS NULL OR t.dataor <= ?2) AND ") + TipoMovimenta + ric(
    " GROUP BY 1, 2");

} // namespace

Result<qint64> elencoMovimenti(const Database &db, const SelezioneMovimenti &sel, const AvanzamentoFase &avanzamento)
{
    if (Status ok = tabellePresenti(db, {ric("invte"), ric("invmo"), ric("bolte"), ric("bolmo"), ric("fatte"), ric("fatmo"),
                                         ric("testao"), ric("ordini"), ric("testaof"), ric("ordinif"), ric("tipodoc"),
                                         searches::TabellaRicerche});
        !ok)
        return ok.failure();
    const bool tutti = sel.articolo.isEmpty() || sel.articolo.at(0).isSpace();
    const QVariantList valori{sel.operatore, sel.societa, giorno(sel.dal), giorno(sel.al),
                              tutti ? QVariant() : QVariant(rtrim(sel.articolo))};
    const auto fase = [&](const QString &didascalia, qint64 fatto, qint64 totale) {
        if (avanzamento)
            avanzamento(didascalia, fatto, totale);
    };
    return searches::sostituisciRighe(db, sel.operatore, [&](const Database &db) -> Result<qint64> {
        qint64 scritte = 0;
        // Inventories, delivery-note lines and invoice lines: each phase
        // that has records shows its caption.
        const struct {
            QString conteggio;
            QString scrittura;
            QString didascalia;
        } fasi[] = {
            {ric("SELECT COUNT(*) AS n ") + InventariPeriodo, ScriviInventari, FaseDdtVendita},
            {ric("SELECT COUNT(*) AS n ") + RigheBolle, ScriviBolle, FaseDdtVendita},
            {ric("SELECT COUNT(*) AS n ") + RigheFatture, ScriviFatture, FaseFatture},
        };
        for (const auto &f : fasi) {
            auto n = conta(db, f.conteggio, valori);
            if (!n)
                return n.failure();
            if (*n == 0)
                continue;
            fase(f.didascalia, 0, *n);
            auto righe = db.exec(f.scrittura, valori);
            if (!righe)
                return righe.failure();
            scritte += *righe;
            fase(f.didascalia, *n, *n);
        }
        // The supplier documents write nothing: the run only goes through
        // them, and stops at the first kind the period does not hold.
        const QVariantList acquisti{sel.operatore, sel.societa, giorno(sel.dal), giorno(sel.al), ric("E"),
                                    ric("FATTACQIMM")};
        const struct {
            QString tutte;
            QString valide;
            QString didascalia;
        } fornitori[] = {
            {ric("SELECT COUNT(*) AS n ") + BolleFornitori,
             ric("SELECT COUNT(*) AS n ") + BolleFornitori + ric(" AND t.fl1ts = ?5 AND COALESCE(rtrim(t.tipodoc), '') <> ?6"),
             FaseDdtFornitori},
            {ric("SELECT COUNT(*) AS n ") + FattureFornitori,
             ric("SELECT COUNT(*) AS n ") + FattureFornitori + ric(" AND ") + TipoMovimenta, FaseFattureFornitori},
        };
        for (const auto &f : fornitori) {
            auto n = conta(db, f.tutte, acquisti);
            if (!n)
                return n.failure();
            if (*n == 0)
                break;
            auto valide = conta(db, f.valide, acquisti);
            if (!valide)
                return valide.failure();
            fase(f.didascalia, 0, *valide);
            fase(f.didascalia, *valide, *valide);
        }
        return scritte;
    });
}

Status solo_primari(const Database &db, QDate dal, QDate al, const items::Progresso &progresso)
{
    if (Status ok = tabellePresenti(db, {ric("bolte"), ric("bolmo"), ric("fatte"), ric("fatmo"), ric("testao"), ric("ordini"),
                                         ric("testaof"), ric("ordinif"), ric("tipodoc")});
        !ok)
        return ok;
    // ?5 and ?6 are the range of rows, bound by each step.
    const QVariantList filtro{giorno(dal), giorno(al), ric("E"), ric("FATTACQIMM")};
    const QList<PassaggioTabella> passaggi{
        // Every counter reset before any line counts.
        {ric("articoli"), ric("UPDATE articoli SET qacq = 0, qven = 0 WHERE rowid BETWEEN ?5 AND ?6"), filtro},
        {ric("codean"), ric("UPDATE codean SET eacq = 0, even = 0 WHERE rowid BETWEEN ?5 AND ?6"), filtro},
        {ric("articoli"),
         ric("UPDATE articoli SET qacq = m.acq, qven = m.ven FROM (SELECT codice, SUM(acq) AS acq, SUM(ven) AS ven "
           "FROM (") + Movimenti + ric(") GROUP BY codice COLLATE NOCASE) AS m "
                                     "WHERE articoli.codart = m.codice AND articoli.rowid BETWEEN ?5 AND ?6"),
         filtro},
        {ric("codean"),
         ric("UPDATE codean SET eacq = m.acq, even = m.ven FROM (SELECT ean, SUM(acq) AS acq, SUM(ven) AS ven "
           "FROM (") + Movimenti + ric(") WHERE length(ean) > 0 GROUP BY ean COLLATE NOCASE) AS m "
                                     "WHERE codean.eanare = m.ean AND codean.rowid BETWEEN ?5 AND ?6"),
         filtro},
        // On hand and its value, from the rebuilt counters.
        {ric("articoli"),
         ric("UPDATE articoli SET qgia = COALESCE(qinv, 0) + qacq - qven, "
           "valgia = (COALESCE(qinv, 0) + qacq - qven) * COALESCE(cosmp, 0) WHERE rowid BETWEEN ?5 AND ?6"),
         filtro},
        {ric("codean"), ric("UPDATE codean SET egia = COALESCE(einv, 0) + eacq - even WHERE rowid BETWEEN ?5 AND ?6"),
         filtro},
    };
    return items::eseguiPassaggi(db, passaggi, progresso);
}

} // namespace vesk::stock
