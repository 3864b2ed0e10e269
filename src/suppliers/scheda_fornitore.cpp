#include "suppliers/scheda_fornitore.h"

#include "admin/pconti.h"
#include "suppliers/definizioni_fornitori.h"

#include <QRegularExpression>

namespace vesk::suppliers {

using namespace vesk::data;

namespace {

const QString Tabella = QStringLiteral("fornitori");
const QString Chiave = QStringLiteral("codfornitore");

QString testoDi(const Values &campi, const QString &colonna)
{
    for (const auto &[nome, valore] : campi)
        if (nome == colonna)
            return valore.toString();
    return {};
}

Result<qint64> scriviFornitore(const Database &db, const Fornitore &f)
{
    if (f.codice) {
        auto n = db.update(Tabella, f.campi, {{Chiave, *f.codice}});
        if (!n)
            return n.failure();
        if (*n == 0)
            return fail(QStringLiteral("ATTENZIONE !!! Il Fornitore %1 non è più in archivio: nessuna modifica "
                                       "registrata")
                            .arg(*f.codice),
                        Causa::Scomparsa);
        return *f.codice;
    }
    auto codice = prossimoCodiceFornitore(db);
    if (!codice)
        return codice.failure();
    Values riga = f.campi;
    riga.prepend({Chiave, *codice});
    auto id = db.insert(Tabella, riga);
    if (!id)
        return id.failure();
    return *codice;
}

} // namespace

Result<std::optional<Row>> leggiFornitore(const Database &db, qint64 codice)
{
    return db.first(QStringLiteral("SELECT * FROM fornitori WHERE codfornitore = ?"), {codice});
}

Result<qint64> prossimoCodiceFornitore(const Database &db)
{
    auto r = db.first(QStringLiteral("SELECT MAX(codfornitore) FROM fornitori"));
    if (!r)
        return r.failure();
    return (*r)->value(0).toLongLong() + 1;
}

Result<FornitoreSalvato> salvaFornitore(const Database &db, const Fornitore &fornitore, int societa, int gruppo,
                                        int conto)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto codice = scriviFornitore(db, fornitore);
    if (!codice)
        return codice.failure();
    FornitoreSalvato esito;
    esito.codice = *codice;
    esito.parte = {societa, gruppo, conto, *codice, testoDi(fornitore.campi, QStringLiteral("dscfornitore")),
                   sottoconti::Fornitore};
    auto sottoconto = sottoconti::registra(db, esito.parte);
    if (!sottoconto)
        return sottoconto.failure();
    esito.sottoconto = *sottoconto;
    if (auto c = tx.commit(); !c)
        return c.failure();
    return esito;
}

Status eliminaFornitore(const Database &db, const Schema &schema, qint64 codice)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    if (auto libero = checkNotReferenced(db, schema, Tabella, {codice}); !libero)
        return libero;
    auto n = db.remove(Tabella, {{Chiave, codice}});
    if (!n)
        return n.failure();
    if (*n == 0)
        return fail(RifiutoFornitore, Causa::Scomparsa);
    return tx.commit();
}

} // namespace vesk::suppliers
