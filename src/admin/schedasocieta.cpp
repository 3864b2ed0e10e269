#include "admin/schedasocieta.h"

#include "core/credenziali.h"
#include "core/fixedtext.h"
#include "core/percorsi.h"

#include <QFileInfo>

namespace vesk {

using namespace vesk::data;

namespace {

const QString Utenti = QStringLiteral("utenti");
const QString Inizio = QStringLiteral("inizio");
const QString SocietaMaster = QStringLiteral("società");

// Two names of the same company database file.
bool stessoArchivio(const QString &a, const QString &b)
{
    const QFileInfo fa(percorsi::risolvi(a)), fb(percorsi::risolvi(b));
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return fa.absoluteFilePath() == fb.absoluteFilePath();
}

Status scriviUtenti(const Database &db, const SchedaSocieta &s)
{
    const Values chiave = {{QStringLiteral("codutente"), s.codice}};
    auto n = db.count(Utenti, chiave);
    if (!n)
        return fail(n.error());
    if (*n > 0) {
        auto u = db.update(Utenti, s.campi, chiave);
        if (!u)
            return fail(u.error());
        return {};
    }
    auto i = db.insert(Utenti, chiave + s.campi);
    if (!i)
        return fail(i.error());
    return {};
}

Status scriviInizio(const Database &master, const SchedaSocieta &s, const Sessione &sessione)
{
    const QString nome = FixedText<30>(s.nome).value();
    auto tutte = master.update(Inizio, {{QStringLiteral("desute"), nome}}, {{QStringLiteral("codute"), s.codice}});
    if (!tutte)
        return fail(tutte.error());
    const Values chiave = {{QStringLiteral("codope"), sessione.codiceOperatore}, {QStringLiteral("codute"), s.codice}};
    const Values anni = {{QStringLiteral("annox"), s.annoLavoro}, {QStringLiteral("annoy"), s.annoContabile}};
    auto n = master.count(Inizio, chiave);
    if (!n)
        return fail(n.error());
    if (*n > 0) {
        auto u = master.update(Inizio, anni, chiave);
        if (!u)
            return fail(u.error());
        return {};
    }
    auto i = master.insert(Inizio, chiave + anni +
                                       Values{{QStringLiteral("operatore"), sessione.nomeOperatore},
                                              {QStringLiteral("desute"), nome}});
    if (!i)
        return fail(i.error());
    return {};
}

Status scriviSocietaMaster(const Database &master, const SchedaSocieta &s, const Sessione &sessione)
{
    auto riga = master.first(QStringLiteral("SELECT * FROM \"società\" WHERE codute = ?"), {s.codice});
    if (!riga)
        return fail(riga.error());
    const QString nome = s.nome.left(30);
    if (!riga->has_value()) {
        auto i = master.insert(SocietaMaster, {{QStringLiteral("codute"), s.codice},
                                               {QStringLiteral("desute"), nome},
                                               {QStringLiteral("database"), percorsi::relativo(percorsi::risolvi(sessione.archivio))}});
        if (!i)
            return fail(i.error());
        return {};
    }
    // A code that the login list gives to another database belongs to
    // another company: that row is not ours to rename.
    if (!stessoArchivio((*riga)->text(QStringLiteral("database")), sessione.archivio))
        return {};
    auto u = master.update(SocietaMaster, {{QStringLiteral("desute"), nome}}, {{QStringLiteral("codute"), s.codice}});
    if (!u)
        return fail(u.error());
    return {};
}

Result<qint64> massimo(const Database &db, const QString &sql)
{
    auto r = db.first(sql);
    if (!r)
        return fail(r.error());
    return r->has_value() ? (*r)->value(0).toLongLong() : 0;
}

} // namespace

Status salvaScheda(const Database &db, const Database &master, const SchedaSocieta &s, const Sessione &sessione)
{
    Transaction txMaster(master);
    if (!txMaster.ok())
        return fail(txMaster.error());
    Transaction tx(db);
    if (!tx.ok())
        return fail(tx.error());
    if (auto r = scriviUtenti(db, s); !r)
        return r;
    if (auto r = scriviInizio(master, s, sessione); !r)
        return r;
    if (auto r = scriviSocietaMaster(master, s, sessione); !r)
        return r;
    auto pec = credenziali::scrivi(credenziali::chiavePec(s.codice), s.passwordPec);
    if (!pec)
        return pec;
    auto posta = credenziali::scrivi(credenziali::chiavePosta(s.codice), s.passwordPosta);
    if (!posta)
        return posta;
    auto fatto = tx.commit();
    if (!fatto)
        return fatto;
    return txMaster.commit();
}

Result<int> nuovoCodiceSocieta(const Database &db, const Database &master)
{
    auto locale = massimo(db, QStringLiteral("SELECT max(codutente) FROM utenti"));
    if (!locale)
        return fail(locale.error());
    auto elenco = massimo(master, QStringLiteral("SELECT max(codute) FROM \"società\""));
    if (!elenco)
        return fail(elenco.error());
    return int(std::max(*locale, *elenco)) + 1;
}

Result<QStringList> tabelleDellaSocieta(const Database &db, int codice)
{
    QStringList piene;
    for (const QString &tabella : db.tables()) {
        if (tabella.compare(Utenti, Qt::CaseInsensitive) == 0)
            continue;
        const QStringList colonne = db.columns(tabella);
        for (const QString &colonna : {QStringLiteral("codutente"), QStringLiteral("codute")}) {
            if (!colonne.contains(colonna, Qt::CaseInsensitive))
                continue;
            auto n = db.count(tabella, {{colonna, codice}});
            if (!n)
                return fail(n.error());
            if (*n > 0) {
                piene << tabella;
                break;
            }
        }
    }
    return piene;
}

Status eliminaSocieta(const Database &db, const Database &master, int codice, const QString &archivio)
{
    Transaction txMaster(master);
    if (!txMaster.ok())
        return fail(txMaster.error());
    Transaction tx(db);
    if (!tx.ok())
        return fail(tx.error());
    auto piene = tabelleDellaSocieta(db, codice);
    if (!piene)
        return fail(piene.error());
    if (!piene->isEmpty())
        return fail(MsgSocietaNonEliminabile);
    auto tolta = db.remove(Utenti, {{QStringLiteral("codutente"), codice}});
    if (!tolta)
        return fail(tolta.error());
    // The login's rows of this code go too, unless the login list gives
    // the code to a company of another database.
    auto riga = master.first(QStringLiteral("SELECT database FROM \"società\" WHERE codute = ?"), {codice});
    if (!riga)
        return fail(riga.error());
    if (!riga->has_value() || stessoArchivio((*riga)->text(QStringLiteral("database")), archivio)) {
        for (const auto &[tabella, colonna] : {std::pair{Inizio, QStringLiteral("codute")}, std::pair{SocietaMaster, QStringLiteral("codute")}}) {
            auto t = master.remove(tabella, {{colonna, codice}});
            if (!t)
                return fail(t.error());
        }
    }
    for (const QString &chiave : {credenziali::chiavePec(codice), credenziali::chiavePosta(codice)}) {
        auto c = credenziali::togli(chiave);
        if (!c)
            return c;
    }
    auto fatto = tx.commit();
    if (!fatto)
        return fatto;
    return txMaster.commit();
}

} // namespace vesk
