#include "items/riparazioni_articoli.h"

#include "admin/riparazioni.h"
#include "data/database.h"
#include "data/guasti.h"
#include "data/decimal.h"

#include <sqlite3.h>

namespace vesk::items {

using namespace vesk::data;

namespace {

void arrotondaSqlArticoli(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const int decimali = sqlite3_value_int(argv[1]);
    if (decimali < 0 || decimali > 9) {
        sqlite3_result_error(ctx, "arrotonda: decimali fuori dall'intervallo 0..9", -1);
        return;
    }
    sqlite3_result_double(ctx, arrotonda(sqlite3_value_double(argv[0]), decimali));
}

// Whether `tabella` (one of our own names) holds any row.
Result<bool> haRigheArticoli(const Database &db, const QString &tabella)
{
    auto nome = quotaNome(tabella);
    if (!nome)
        return nome.failure();
    auto r = db.first(QStringLiteral("SELECT 1 FROM ") + *nome + QStringLiteral(" LIMIT 1"));
    if (!r)
        return r.failure();
    return r->has_value();
}

// Runs `sql` over `tabella` in one transaction, unless the table is empty.
Result<bool> riparaArticoliSeNonVuota(const Database &db, const QString &tabella, const QString &sql, const QVariantList &valori)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto righe = haRigheArticoli(db, tabella);
    if (!righe)
        return righe.failure();
    if (!*righe)
        return false;
    auto fatto = db.exec(sql, valori);
    if (!fatto)
        return fatto.failure();
    auto chiuso = tx.commit();
    if (!chiuso)
        return chiuso.failure();
    return true;
}

} // namespace

Status registraArrotonda(const Database &db)
{
    const int rc = sqlite3_create_function_v2(db.handle(), "arrotonda", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                              arrotondaSqlArticoli, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        return data::guasto(rc, db.path(), {}, QString::fromUtf8(sqlite3_errstr(rc)),
                            QStringLiteral("preparare la riparazione"));
    return {};
}

Result<bool> rendiArticoliPrimari(const Database &db)
{
    return riparaArticoliSeNonVuota(db, QStringLiteral("articoli"), QStringLiteral("UPDATE articoli SET prisec = ?"), {1});
}

Result<bool> sistemaCostiNegativi(const Database &db)
{
    auto registrata = registraArrotonda(db);
    if (!registrata)
        return registrata.failure();
    // A whole-table repair, not a posting: no document line moved these
    // goods, so the stock service and its journal are not involved.  An
    // empty cost is not below 0 and an empty quantity not above 0; an
    // empty last cost leaves both results empty.
    return riparaArticoliSeNonVuota(db, QStringLiteral("articoli"),
                                    QStringLiteral("UPDATE articoli SET cosmp = cofart, "
                                                   "valgia = CASE WHEN qgia > ? THEN arrotonda(qgia * cofart, ?) ELSE ? END "
                                                   "WHERE cosmp < ?"),
                                    {0, 2, 0, 0});
}

void registerRepairs()
{
    admin::registraRiparazione(admin::RiparazioneArticoliPrimari,
                               [](const Database &db, const admin::AmbitoRiparazione &) { return rendiArticoliPrimari(db); });
    admin::registraRiparazione(admin::RiparazioneCostiNegativi,
                               [](const Database &db, const admin::AmbitoRiparazione &) { return sistemaCostiNegativi(db); });
}

} // namespace vesk::items
