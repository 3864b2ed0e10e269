#include "stock/ricalcoli.h"

#include "searches/stati01.h"

namespace vesk::stock {

using namespace vesk::data;

namespace {

QString ric(const char *t) { return QString::fromUtf8(t); }

QVariant giorno(QDate d) { return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant(); }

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

// ?1 operator, ?2 company, ?3 and ?4 the dates, ?5 the item (NULL: every
// item), ?6 "SI" (the stock flag of a type that moves stock).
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
    "AND (?5 IS NULL OR r.articoli = ?5) AND ") + items::tipoMuoveMagazzino(ric("t"), ric("?6")) +
    ric(" ORDER BY r.bdator, r.bannoc, r.bnumer, r.bns");

// The supplier documents of the period: those that pass their tests are
// only counted.  ?5 "E", ?6 "FATTACQIMM", ?7 "SI", as the recounts read
// a document received into stock.
const QString BolleFornitori = ric("FROM testao AS t WHERE t.codutente = ?2 AND (?3 IS NULL OR t.dataor >= ?3) "
                                 "AND (?4 IS NULL OR t.dataor <= ?4)");
const QString FattureFornitori = ric("FROM testaof AS t WHERE t.codutente = ?2 AND (?3 IS NULL OR t.dataor >= ?3) "
                                   "AND (?4 IS NULL OR t.dataor <= ?4)");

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
                              tutti ? QVariant() : QVariant(rtrim(sel.articolo)), ric("SI")};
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
                                    ric("FATTACQIMM"), ric("SI")};
        const QString muove = items::tipoMuoveMagazzino(ric("t"), ric("?7"));
        const struct {
            QString tutte;
            QString valide;
            QString didascalia;
        } fornitori[] = {
            {ric("SELECT COUNT(*) AS n ") + BolleFornitori,
             ric("SELECT COUNT(*) AS n ") + BolleFornitori + ric(" AND t.fl1ts = ?5 AND t.tipodoc <> ?6 AND ") + muove,
             FaseDdtFornitori},
            {ric("SELECT COUNT(*) AS n ") + FattureFornitori,
             ric("SELECT COUNT(*) AS n ") + FattureFornitori + ric(" AND ") + muove, FaseFattureFornitori},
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
    using items::Riconteggio;
    if (Status ok = tabellePresenti(db, items::tabelleMovimenti(Riconteggio::AcquistiEVendite)); !ok)
        return ok;
    return items::ricontaContatori(db, Riconteggio::AcquistiEVendite,
                                   items::movimentiDocumenti(Riconteggio::AcquistiEVendite), dal, al, progresso);
}

} // namespace vesk::stock
