#include "admin/schedasocieta.h"

#include "core/credenziali.h"
#include "core/fixedtext.h"
#include "core/ftp.h"
#include "core/impostazioni.h"
#include "core/percorsi.h"
#include "core/schema_programma.h"
#include "admin/societa.h"

#include <QFileInfo>
#include <algorithm>
#include <functional>

namespace vesk {

using namespace vesk::data;

namespace {

const QString Utenti = QStringLiteral("utenti");

// Two names of the same company database file.
bool stessoArchivio(const QString &a, const QString &b)
{
    const QFileInfo fa(percorsi::risolvi(a)), fb(percorsi::risolvi(b));
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return fa.absoluteFilePath() == fb.absoluteFilePath();
}

Status esegui(const Database &db, const QString &sql, const QVariantList &valori)
{
    auto r = db.exec(sql, valori);
    if (!r)
        return r.failure();
    return {};
}

// Runs `lavoro` with the master database attached to the company
// database's connection under the name `principale`, so that one
// transaction of that connection covers the rows of both files.  SQLite
// attaches only outside a transaction; the file is detached again
// whatever `lavoro` did.
Status conMasterUnito(const Database &db, const Database &master, const std::function<Status()> &lavoro)
{
    if (db.inTransaction())
        return fail(QStringLiteral("Errore interno: l'archivio principale non può essere collegato durante una "
                                   "scrittura in corso."));
    auto giaUnito = db.first(QStringLiteral("SELECT 1 FROM pragma_database_list WHERE name = 'principale'"));
    if (!giaUnito)
        return giaUnito.failure();
    // A file left attached by an earlier call may be another master file.
    if (giaUnito->has_value()) {
        if (auto staccato = esegui(db, QStringLiteral("DETACH DATABASE principale"), {}); !staccato)
            return staccato;
    }
    if (auto unito = esegui(db, QStringLiteral("ATTACH DATABASE ? AS principale"), {master.path()}); !unito)
        return unito;
    Status esito = lavoro();
    // What `lavoro` committed stays committed whatever the detach does; a
    // file left attached is detached by the next call.
    (void)db.exec(QStringLiteral("DETACH DATABASE principale"));
    return esito;
}

// `base` with each value of `sopra` in place of the value of the same
// column, and the columns `base` lacks after it.
Values unisci(Values base, const Values &sopra)
{
    for (const auto &[nome, valore] : sopra) {
        auto stesso = std::find_if(base.begin(), base.end(), [&nome](const auto &campo) {
            return campo.first.compare(nome, Qt::CaseInsensitive) == 0;
        });
        if (stesso != base.end())
            stesso->second = valore;
        else
            base.append({nome, valore});
    }
    return base;
}

// A company without a row is new: it starts with the rows a first start
// gives company 1 (ledger defaults, numerators, chart of accounts), under
// what the card holds.
Status scriviUtenti(const Database &db, const SchedaSocieta &s)
{
    const Values chiave = {{QStringLiteral("codutente"), s.codice}};
    auto n = db.count(Utenti, chiave);
    if (!n)
        return n.failure();
    if (*n > 0) {
        auto r = db.update(Utenti, s.campi, chiave);
        if (!r)
            return r.failure();
        return {};
    }
    auto r = db.insert(Utenti, unisci(rigaInizialeUtenti(s.nome, s.codice), chiave + s.campi));
    if (!r)
        return r.failure();
    return scriviRigheInizialiSocieta(db, schemaProgramma(), s.codice);
}

// The `inizio` rows of the attached master database.
Status scriviInizio(const Database &db, const SchedaSocieta &s, const Sessione &sessione)
{
    const QString nome = FixedText<30>(s.nome).value();
    if (auto tutte = esegui(db, QStringLiteral("UPDATE principale.inizio SET desute = ? WHERE codute = ?"),
                            {nome, s.codice});
        !tutte)
        return tutte;
    auto n = db.first(QStringLiteral("SELECT count(*) FROM principale.inizio WHERE codope = ? AND codute = ?"),
                      {sessione.codiceOperatore, s.codice});
    if (!n)
        return n.failure();
    if ((*n)->value(0).toLongLong() > 0)
        return esegui(db, QStringLiteral("UPDATE principale.inizio SET annox = ?, annoy = ? WHERE codope = ? AND codute = ?"),
                      {s.annoLavoro, s.annoContabile, sessione.codiceOperatore, s.codice});
    return esegui(db,
                  QStringLiteral("INSERT INTO principale.inizio (codope, codute, annox, annoy, operatore, desute) "
                                 "VALUES (?, ?, ?, ?, ?, ?)"),
                  {sessione.codiceOperatore, s.codice, s.annoLavoro, s.annoContabile, sessione.nomeOperatore, nome});
}

// The login's company list in the attached master database.
Status scriviSocietaMaster(const Database &db, const SchedaSocieta &s, const Sessione &sessione)
{
    auto riga = db.first(QStringLiteral("SELECT \"database\" FROM principale.\"società\" WHERE codute = ?"), {s.codice});
    if (!riga)
        return riga.failure();
    const QString nome = s.nome.left(30);
    if (!riga->has_value())
        return esegui(db,
                      QStringLiteral("INSERT INTO principale.\"società\" (codute, desute, \"database\") VALUES (?, ?, ?)"),
                      {s.codice, nome, percorsi::relativo(percorsi::risolvi(sessione.archivio))});
    // A code that the login list gives to another database belongs to
    // another company: that row is not ours to rename.
    if (!stessoArchivio((*riga)->value(0).toString(), sessione.archivio))
        return {};
    return esegui(db, QStringLiteral("UPDATE principale.\"società\" SET desute = ? WHERE codute = ?"), {nome, s.codice});
}

Result<qint64> massimo(const Database &db, const QString &sql)
{
    auto r = db.first(sql);
    if (!r)
        return r.failure();
    return r->has_value() ? (*r)->value(0).toLongLong() : 0;
}

// Stores (or, for an empty text, removes) the company's passwords; the
// first failure is returned.
Status scriviPassword(int codice, const QString &pec, const QString &posta, const QString &ftp)
{
    for (const auto &[chiave, segreto] :
         {std::pair{credenziali::chiavePec(codice), pec}, std::pair{credenziali::chiavePosta(codice), posta},
          std::pair{chiavePasswordFtpFatture(codice), ftp}}) {
        if (auto c = credenziali::scrivi(chiave, segreto); !c)
            return c;
    }
    return {};
}

// What the user reads for the tables that hold a company's business.
const std::pair<const char *, const char *> NomiArchivi[] = {
    {"fatte", "fatture e note di credito clienti"},
    {"fatmo", "righe di fatture e note di credito clienti"},
    {"bolte", "DDT di vendita"},
    {"bolmo", "righe dei DDT di vendita"},
    {"testa", "ordini clienti"},
    {"movimenti", "righe degli ordini clienti"},
    {"testao", "ordini e DDT fornitori"},
    {"reste", "resi a fornitori"},
    {"invte", "inventari"},
    {"scadenze", "scadenze"},
    {"pnota", "prima nota"},
    {"provvigioni", "provvigioni"},
};

QString nomeArchivio(const QString &tabella)
{
    for (const auto &[nome, testo] : NomiArchivi)
        if (tabella.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(testo);
    return QStringLiteral("archivio %1").arg(tabella);
}

// The company's own configuration: its numbering series, and the tables
// a new company gets starting rows in (its chart of accounts).  These go
// with the company; anything else of it keeps it.
QStringList tabelleConfigurazione()
{
    QStringList out = {QStringLiteral("numeri"), QStringLiteral("pregistri")};
    for (const QString &t : tabelleInizialiSocieta(schemaProgramma()))
        if (!out.contains(t, Qt::CaseInsensitive))
            out << t;
    return out;
}

// Deletes the company's configuration rows from the tables of the
// database that have them.
Status togliConfigurazione(const Database &db, int codice)
{
    for (const QString &tabella : tabelleConfigurazione()) {
        auto c = db.columns(tabella);
        if (!c)
            return c.failure();
        if (!c->contains(QStringLiteral("codutente"), Qt::CaseInsensitive))
            continue;
        if (auto tolte = db.remove(tabella, {{QStringLiteral("codutente"), codice}}); !tolte)
            return tolte.failure();
    }
    return {};
}

// The company's rows in both databases, with the master attached.
Status togliRighe(const Database &db, int codice, const QString &archivio)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto piene = tabelleDellaSocieta(db, codice);
    if (!piene)
        return piene.failure();
    if (!piene->isEmpty())
        return fail(rifiutoEliminazioneSocieta(*piene), Causa::Riferita);
    auto tolta = db.remove(Utenti, {{QStringLiteral("codutente"), codice}});
    if (!tolta)
        return tolta.failure();
    if (auto configurazione = togliConfigurazione(db, codice); !configurazione)
        return configurazione;
    // The login's rows of this code go too, unless the login list gives
    // the code to a company of another database.
    auto riga = db.first(QStringLiteral("SELECT \"database\" FROM principale.\"società\" WHERE codute = ?"), {codice});
    if (!riga)
        return riga.failure();
    if (!riga->has_value() || stessoArchivio((*riga)->value(0).toString(), archivio)) {
        for (const QString &sql : {QStringLiteral("DELETE FROM principale.inizio WHERE codute = ?"),
                                   QStringLiteral("DELETE FROM principale.\"società\" WHERE codute = ?")})
            if (auto t = esegui(db, sql, {codice}); !t)
                return t;
    }
    return tx.commit();
}

} // namespace

Result<EsitoScheda> salvaScheda(const Database &db, const Database &master, const SchedaSocieta &s,
                                const Sessione &sessione)
{
    if (s.codice > MassimoCodiceSocieta)
        return fail(QStringLiteral("ATTENZIONE !!! Il codice società %1 supera il massimo di %2: la scheda non è "
                                   "stata salvata.")
                        .arg(s.codice)
                        .arg(MassimoCodiceSocieta));
    Status scritto = conMasterUnito(db, master, [&]() -> Status {
        Transaction tx(db);
        if (!tx.ok())
            return tx.failure();
        if (auto r = scriviUtenti(db, s); !r)
            return r;
        if (auto r = scriviInizio(db, s, sessione); !r)
            return r;
        if (auto r = scriviSocietaMaster(db, s, sessione); !r)
            return r;
        return tx.commit();
    });
    if (!scritto)
        return scritto.failure();
    EsitoScheda esito;
    if (auto pw = scriviPassword(s.codice, s.passwordPec, s.passwordPosta, s.passwordFtp); !pw)
        esito.errorePassword = pw.error();
    return esito;
}

QString chiavePasswordFtpFatture(int codice)
{
    ftp::Server server;
    server.nome = serverFtpFatture(codice);
    return server.chiavePassword();
}

QString avvisoSalvataggioParziale(const QString &errorePassword, const QString &erroreImpostazioni)
{
    QStringList mancanti;
    if (!errorePassword.isEmpty())
        mancanti << QStringLiteral("- le password della posta NON sono state salvate, né quella del server FTP "
                                   "delle fatture (%1)")
                        .arg(errorePassword);
    if (!erroreImpostazioni.isEmpty())
        mancanti << QStringLiteral("- il nome e il codice della società NON sono stati scritti nel file delle "
                                   "impostazioni vesdati.txt (%1)")
                        .arg(erroreImpostazioni);
    if (mancanti.isEmpty())
        return {};
    return QStringLiteral("ATTENZIONE !!! I dati della società sono stati salvati, ma:\n") +
           mancanti.join(QLatin1Char('\n'));
}

Result<int> nuovoCodiceSocieta(const Database &db, const Database &master)
{
    auto locale = massimo(db, QStringLiteral("SELECT max(codutente) FROM utenti"));
    if (!locale)
        return locale.failure();
    auto elenco = massimo(master, QStringLiteral("SELECT max(codute) FROM \"società\""));
    if (!elenco)
        return elenco.failure();
    const qint64 prossimo = std::max(*locale, *elenco) + 1;
    if (prossimo > MassimoCodiceSocieta)
        return fail(MsgCodiciSocietaEsauriti);
    return int(prossimo);
}

QString rifiutoEliminazioneSocieta(const QStringList &tabelle)
{
    QStringList nomi;
    for (const QString &t : tabelle)
        nomi << nomeArchivio(t);
    return MsgSocietaNonEliminabile + QStringLiteral("\nSono ancora presenti: ") + nomi.join(QStringLiteral(", ")) +
           QLatin1Char('.');
}

Result<QStringList> tabelleDellaSocieta(const Database &db, int codice)
{
    QStringList piene;
    auto tabelle = db.tables();
    if (!tabelle)
        return tabelle.failure();
    const QStringList configurazione = tabelleConfigurazione();
    for (const QString &tabella : std::as_const(*tabelle)) {
        if (tabella.compare(Utenti, Qt::CaseInsensitive) == 0 || configurazione.contains(tabella, Qt::CaseInsensitive))
            continue;
        auto colonne = db.columns(tabella);
        if (!colonne)
            return colonne.failure();
        for (const QString &colonna : {QStringLiteral("codutente"), QStringLiteral("codute")}) {
            if (!colonne->contains(colonna, Qt::CaseInsensitive))
                continue;
            auto n = db.count(tabella, {{colonna, codice}});
            if (!n)
                return n.failure();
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
    if (auto tolte = conMasterUnito(db, master, [&] { return togliRighe(db, codice, archivio); }); !tolte)
        return tolte;
    // Its e-invoice FTP server goes with it, so that a company given the
    // same code later does not send to it.
    if (ftp::impostazioni(serverFtpFatture(codice))) {
        ftp::Server vuoto;
        vuoto.nome = serverFtpFatture(codice);
        ftp::salvaImpostazioni(vuoto);
    }
    if (auto pw = scriviPassword(codice, QString(), QString(), QString()); !pw)
        return fail(QStringLiteral("ATTENZIONE !!! La società è stata eliminata, ma le sue password della posta e del "
                                   "server FTP NON sono state tolte dall'archivio delle credenziali (%1)")
                        .arg(pw.error()));
    return {};
}

Result<QStringList> nomiSocieta(const Database &db)
{
    auto righe = db.query(QStringLiteral("SELECT dscutente FROM utenti ORDER BY dscutente"));
    if (!righe)
        return righe.failure();
    QStringList out;
    for (const Row &r : *righe)
        out << r.text(QStringLiteral("dscutente"));
    return out;
}

Result<std::optional<Row>> leggiSchedaSocieta(const Database &db, int codice)
{
    return db.first(QStringLiteral("SELECT * FROM utenti WHERE codutente = ?"), {codice});
}

} // namespace vesk
