#include "tables/testata_listino.h"

#include "tables/listini_fornitori.h"

namespace vesk::tables {

using namespace vesk::data;

namespace {

// Whether the header may take `codice`: a new code must be free, and a
// list with rows may not leave its own.
Status codicePermesso(const Database &db, const std::optional<QString> &attuale, const QString &codice)
{
    const bool cambia = !attuale || rtrim(codice).compare(*attuale, Qt::CaseInsensitive) != 0;
    if (!cambia)
        return {};
    if (attuale) {
        auto conRighe = listinoHaRighe(db, *attuale);
        if (!conRighe)
            return conRighe.failure();
        if (*conRighe)
            return fail(MessaggioListinoConRighe);
    }
    auto n = db.count(QStringLiteral("fistini"), {{QStringLiteral("codlis"), codice}});
    if (!n)
        return n.failure();
    if (*n > 0)
        return fail(MessaggioListinoEsistente);
    return {};
}

} // namespace

Status salvaTestataListino(const Database &db, const std::optional<QString> &attuale, const TestataListino &testata)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    if (auto permesso = codicePermesso(db, attuale, testata.codice); !permesso)
        return permesso;
    Values valori{{QStringLiteral("codlis"), testata.codice},
                  {QStringLiteral("dsclistino"), testata.descrizione},
                  {QStringLiteral("perce"), 0},
                  {QStringLiteral("datval"), testata.validita.toString(Qt::ISODate)},
                  {QStringLiteral("note"), testata.note}};
    if (!attuale) {
        valori.append({QStringLiteral("sel"), QStringLiteral("Si")});
        auto n = db.insert(QStringLiteral("fistini"), valori);
        if (!n)
            return n.failure();
    } else {
        auto n = db.update(QStringLiteral("fistini"), valori, {{QStringLiteral("codlis"), *attuale}});
        if (!n)
            return n.failure();
        if (*n == 0)
            return fail(MessaggioListinoScomparso, Causa::Scomparsa);
    }
    return tx.commit();
}

Result<std::optional<data::Row>> leggiTestataListino(const data::Database &db, const QString &codice)
{
    return db.first(QStringLiteral("SELECT * FROM fistini WHERE codlis = ?"), {codice});
}

} // namespace vesk::tables
