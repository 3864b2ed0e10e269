#include "tables/righe_griglia.h"

#include "core/tabella_gestita.h"

#include <algorithm>

namespace vesk::tables {

using namespace vesk::data;

namespace {

// Whether a row other than `rowid` already holds the unique key of `valori`.
Result<bool> chiaveGiaUsata(const Database &db, const TableDecl &tabella, qint64 rowid, const Values &valori)
{
    const Index *chiave = tabella.uniqueKey();
    if (!chiave)
        return false;
    auto nome = quotaNome(tabella.name);
    if (!nome)
        return nome.failure();
    QStringList condizioni;
    QVariantList parametri;
    for (const QString &c : chiave->columns) {
        auto colonna = quotaNome(c);
        if (!colonna)
            return colonna.failure();
        condizioni << *colonna + QStringLiteral(" = ?");
        auto it = std::find_if(valori.cbegin(), valori.cend(), [&c](const auto &p) { return p.first == c; });
        parametri << (it == valori.cend() ? QVariant() : it->second);
    }
    parametri << rowid;
    auto doppia = db.first(QStringLiteral("SELECT 1 FROM %1 WHERE %2 AND rowid <> ?")
                               .arg(*nome, condizioni.join(QStringLiteral(" AND "))),
                           parametri);
    if (!doppia)
        return doppia.failure();
    return doppia->has_value();
}

Status riscrivi(const Database &db, const TableDecl &tabella, qint64 rowid, const Values &valori,
                const ControlliGriglia &controlli)
{
    auto nome = quotaNome(tabella.name);
    if (!nome)
        return nome.failure();
    auto prima = db.first(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(*nome), {rowid});
    if (!prima)
        return prima.failure();
    if (*prima && controlli.modifica) {
        auto permessa = controlli.modifica(db, **prima, valori);
        if (!permessa)
            return permessa;
    }
    QStringList assegna;
    QVariantList parametri;
    for (const auto &[campo, v] : valori) {
        auto colonna = quotaNome(campo);
        if (!colonna)
            return colonna.failure();
        assegna << *colonna + QStringLiteral(" = ?");
        parametri << v;
    }
    parametri << rowid;
    auto n = db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(*nome, assegna.join(QStringLiteral(", "))),
                     parametri);
    if (!n)
        return n.failure();
    return {};
}

} // namespace

Result<RigaScritta> scriviRigaGriglia(const Database &db, const TableDecl &tabella, qint64 rowid, Values valori,
                                      const ControlliGriglia &controlli)
{
    if (controlli.riga) {
        auto controllo = controlli.riga(valori);
        if (!controllo)
            return controllo.failure();
    }
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto doppia = chiaveGiaUsata(db, tabella, rowid, valori);
    if (!doppia)
        return doppia.failure();
    if (*doppia)
        return fail(MessaggioChiaveDoppia);
    if (rowid == 0) {
        auto nuovo = db.insert(tabella.name, valori);
        if (!nuovo)
            return nuovo.failure();
        rowid = *nuovo;
    } else if (auto riscritta = riscrivi(db, tabella, rowid, valori, controlli); !riscritta) {
        return riscritta.failure();
    }
    auto fine = tx.commit();
    if (!fine)
        return fine.failure();
    return RigaScritta{rowid, std::move(valori)};
}

Status eliminaRigaGriglia(const Database &db, const TableDecl &tabella, qint64 rowid, const ControlliGriglia &controlli)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto nome = quotaNome(tabella.name);
    if (!nome)
        return nome.failure();
    auto letta = db.first(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(*nome), {rowid});
    if (!letta)
        return letta.failure();
    if (!*letta)
        return fail(MessaggioRigaScomparsa, Causa::Scomparsa);
    if (controlli.eliminazione) {
        auto permessa = controlli.eliminazione(db, **letta);
        if (!permessa)
            return permessa;
    }
    auto n = db.exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(*nome), {rowid});
    if (!n)
        return n.failure();
    return tx.commit();
}

} // namespace vesk::tables
