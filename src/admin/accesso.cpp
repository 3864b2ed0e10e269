#include "admin/accesso.h"

#include "core/fixedtext.h"
#include "core/impostazioni.h"
#include "core/ini.h"
#include "core/percorsi.h"
#include "core/schema_programma.h"

#include <algorithm>

namespace vesk {

using namespace vesk::data;

Result<Database> apriMaster(QStringList *ricreate)
{
    auto db = Database::open(percorsi::master());
    if (!db)
        return db;
    auto r = bringUpToDate(*db, schemaProgramma(Store::Master), Store::Master);
    if (!r)
        return r.failure();
    if (ricreate)
        *ricreate = r->createdTables;
    return db;
}

Result<std::optional<Operatore>> leggiOperatore(const Database &master, int codope)
{
    auto r = master.first(QStringLiteral("SELECT * FROM operatori WHERE codope = ?"), {codope});
    if (!r)
        return r.failure();
    if (!r->has_value())
        return std::optional<Operatore>();
    const Row &row = **r;
    Operatore op;
    op.codope = int(row.integer(QStringLiteral("codope")));
    op.desope = row.text(QStringLiteral("desope"));
    op.password = row.text(QStringLiteral("password"));
    for (const QString &f : admin::flagOperatore())
        op.flag.insert(f, row.text(f));
    return std::optional<Operatore>(op);
}

Result<std::optional<Societa>> leggiSocieta(const Database &master, int codute)
{
    auto r = master.first(QStringLiteral("SELECT * FROM \"società\" WHERE codute = ?"), {codute});
    if (!r)
        return r.failure();
    if (!r->has_value())
        return std::optional<Societa>();
    const Row &row = **r;
    return std::optional<Societa>(Societa{int(row.integer(QStringLiteral("codute"))), row.text(QStringLiteral("desute")),
                                          row.text(QStringLiteral("database"))});
}

Result<Rows> operatoriPerNome(const Database &master)
{
    return master.query(QStringLiteral("SELECT codope, desope FROM operatori ORDER BY desope"));
}

Result<Rows> societaPerNome(const Database &master)
{
    return master.query(QStringLiteral("SELECT codute, desute FROM \"società\" ORDER BY desute"));
}

Result<QStringList> archiviDelleSocieta(const Database &master)
{
    auto righe = master.query(QStringLiteral("SELECT DISTINCT database FROM \"società\""));
    if (!righe)
        return righe.failure();
    QStringList out;
    for (const Row &r : *righe)
        out << r.text(QStringLiteral("database"));
    return out;
}

Result<std::optional<Row>> leggiInizio(const Database &master, int codope, int codute)
{
    return master.first(QStringLiteral("SELECT * FROM inizio WHERE codope = ? AND codute = ?"), {codope, codute});
}

Result<std::optional<Row>> anniDiInizio(const Database &master, int codute, int codope)
{
    return master.first(QStringLiteral("SELECT annox, annoy FROM inizio WHERE codute = ? "
                                       "ORDER BY codope = ? DESC, annox LIMIT 1"),
                        {codute, codope});
}

Result<int> ricostruisciStampanti(const Database &master, const QStringList &nomi, const QString &corrente)
{
    Transaction tx(master);
    if (!tx.ok())
        return tx.failure();
    auto del = master.exec(QStringLiteral("DELETE FROM stampanti"));
    if (!del)
        return del.failure();
    int posizione = 0;
    for (int i = 0; i < nomi.size(); ++i) {
        auto r = master.insert(QStringLiteral("stampanti"), {{QStringLiteral("codice"), i}, {QStringLiteral("descrizione"), nomi[i]}});
        if (!r)
            return r.failure();
        if (!corrente.isEmpty() && nomi[i] == corrente)
            posizione = i;
    }
    auto ok = tx.commit();
    if (!ok)
        return ok.failure();
    return posizione;
}

Result<Rows> stampantiPerNome(const Database &master)
{
    return master.query(QStringLiteral("SELECT codice, descrizione FROM stampanti ORDER BY descrizione, codice"));
}

Result<std::optional<QString>> nomeStampante(const Database &master, int codice)
{
    auto r = master.first(QStringLiteral("SELECT descrizione FROM stampanti WHERE codice = ?"), {codice});
    if (!r)
        return r.failure();
    if (!r->has_value() || (**r).isNull(QStringLiteral("descrizione")))
        return std::optional<QString>();
    return std::optional<QString>((**r).text(QStringLiteral("descrizione")));
}

Status registraAccesso(const Database &master, const SceltaAccesso &s, int annoCorrente,
                       const std::optional<HashRinnovato> &rinnovo)
{
    Transaction tx(master);
    if (!tx.ok())
        return tx.failure();
    const Values chiave = {{QStringLiteral("codope"), s.codope}, {QStringLiteral("codute"), s.codute}};
    const Values campi = {{QStringLiteral("operatore"), s.operatore},
                          {QStringLiteral("desute"), FixedText<30>(s.desute).value()},
                          {QStringLiteral("annox"), s.anno},
                          {QStringLiteral("annoy"), s.anno}};
    auto n = master.count(QStringLiteral("inizio"), chiave);
    if (!n)
        return n.failure();
    if (*n > 0) {
        auto u = master.update(QStringLiteral("inizio"), campi, chiave);
        if (!u)
            return u.failure();
    } else {
        auto i = master.insert(QStringLiteral("inizio"), campi + chiave);
        if (!i)
            return i.failure();
    }
    if (rinnovo) {
        auto h = master.update(QStringLiteral("operatori"), {{QStringLiteral("password"), rinnovo->nuovo}},
                               {{QStringLiteral("codope"), s.codope}, {QStringLiteral("password"), rinnovo->vecchio}});
        if (!h)
            return h.failure();
    }
    auto anni = master.count(QStringLiteral("anni"), {{QStringLiteral("anno"), annoCorrente}});
    if (!anni)
        return anni.failure();
    if (*anni == 0) {
        auto i = master.insert(QStringLiteral("anni"), {{QStringLiteral("anno"), annoCorrente}});
        if (!i)
            return i.failure();
    }
    return tx.commit();
}

qint64 AttesaTentativi::attesaDopo(int errori) const
{
    if (errori <= 0)
        return 0;
    qint64 attesa = base_;
    for (int i = 1; i < errori && attesa < MultipliMassimi * base_; ++i)
        attesa *= 2;
    return std::min(attesa, MultipliMassimi * base_);
}

void AttesaTentativi::sbagliata(qint64 adesso)
{
    ++errori_;
    liberoDa_ = adesso + attesaDopo(errori_);
}

Status controllaCodiceAccesso(int codute)
{
    if (codute > MassimoCodiceSocieta)
        return fail(QStringLiteral("ATTENZIONE !!! Il codice della società (%1) supera il massimo di %2: "
                                   "la società non può essere aperta.")
                        .arg(codute)
                        .arg(MassimoCodiceSocieta));
    return {};
}

QString nomeAmministratore()
{
    return ini::leggi(QStringLiteral("amministratore"), QStringLiteral("RODEDE")).toString();
}

bool eAmministratore(const QString &nomeOperatore)
{
    return FixedText<30>(nomeOperatore) == FixedText<30>(nomeAmministratore()).value();
}

} // namespace vesk
