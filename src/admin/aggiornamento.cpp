#include "admin/aggiornamento.h"

#include "core/percorsi.h"

namespace vesk {

using namespace vesk::data;

const QList<CampoAggiunto> &listaNuoviCampi()
{
    auto t = [](const char *tab, const char *campo, const char *tipo, const char *misura = "") {
        return CampoAggiunto{QString::fromUtf8(tab), QString::fromUtf8(campo), QString::fromUtf8(tipo),
                             QString::fromUtf8(misura)};
    };
    static const QList<CampoAggiunto> lista = {
        t("clienti", "tipologia", "text", "(20)"),     t("clienti", "zona", "text", "(20)"),
        t("clienti", "giornov", "text", "(20)"),       t("clienti", "posizione", "text", "(20)"),
        t("clienti", "zona", "text", "(20)"),          t("clienti", "insegna", "text", "(20)"),
        t("clienti", "gruppoapp", "text", "(20)"),     t("clienti", "frequenza", "text", "(20)"),
        t("clienti", "capo", "text", "(20)"),          t("sedi", "tipologia", "text", "(20)"),
        t("sedi", "zona", "text", "(20)"),             t("tabsca", "codfatele", "text", "(4)"),
        t("sedi", "giornov", "text", "(20)"),          t("sedi", "posizione", "text", "(20)"),
        t("sedi", "zona", "text", "(20)"),             t("sedi", "insegna", "text", "(20)"),
        t("sedi", "gruppoapp", "text", "(20)"),        t("sedi", "frequenza", "text", "(20)"),
        t("articoli", "ultdataven", "date"),           t("articoli", "fconv", "int"),
        t("agenti", "stato", "text", "(1)"),           t("reparti", "codice", "int"),
        t("reparti", "descrizione", "text", "(30)"),   t("testa", "codrep", "int"),
        t("bolte", "codrep", "int"),                   t("fatte", "codrep", "int"),
        t("fatte", "sel", "text", "(1)"),              t("bolte", "pagato", "text", "(1)"),
        t("utenti", "user", "text", "(50)"),           t("utenti", "miapec", "text", "(50)"),
        t("utenti", "miaserver", "text", "(50)"),      t("utenti", "miapas", "text", "(50)"),
        t("utenti", "miaporta", "long"),               t("utenti", "miassl", "text", "(1)"),
        t("utenti", "ftpfael", "text", "(1)"),         t("utenti", "pecsdi", "text", "(50)"),
        t("utenti", "codicesdi", "text", "(10)"),      t("clienti", "codiceAE", "text", "(10)"),
        t("clienti", "pec", "text", "(50)"),           t("utenti", "emailcomm", "text", "(50)"),
        t("utenti", "percorsofatture", "text", "(50)"), t("utenti", "codicetrasmittente", "text", "(16)"),
        t("fatte", "filexml", "text", "(100)"),        t("utenti", "email", "text", "(50)"),
        t("utenti", "server", "text", "(50)"),         t("utenti", "passm", "text", "(50)"),
        t("utenti", "portam", "long"),                 t("utenti", "sslm", "text", "(1)"),
        t("utenti", "nsp1", "int"),                    t("utenti", "nsp2", "int"),
        t("fatte", "codtra", "int"),                   t("fatte", "gxml", "text", "(1)"),
        t("fatmo", "codtipdoc", "text", "(2)"),
    };
    return lista;
}

namespace {

// The list's type words in SQLite's terms.
QString tipoSql(const QString &tipo)
{
    if (tipo == QLatin1String("text"))
        return sqlType(Kind::Text);
    if (tipo == QLatin1String("date"))
        return sqlType(Kind::Date);
    return sqlType(Kind::Integer);
}

QString normale(const QString &nome) { return nome.trimmed().toLower(); }

bool contiene(const QStringList &nomi, const QString &nome)
{
    const QString n = normale(nome);
    for (const QString &x : nomi)
        if (normale(x) == n)
            return true;
    return false;
}

} // namespace

Result<QStringList> inserisco_nuovi_campi(const Database &db)
{
    QStringList eseguite;
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    // Pass 1: tables that are missing get the field of their first row.
    auto tabelle = db.tables();
    if (!tabelle)
        return tabelle.failure();
    for (const CampoAggiunto &c : listaNuoviCampi()) {
        if (contiene(*tabelle, c.tabella))
            continue;
        auto nomi = quotaNomi({c.tabella, c.campo});
        if (!nomi)
            return nomi.failure();
        const QString sql = QStringLiteral("CREATE TABLE %1 (%2 %3)").arg(nomi->at(0), nomi->at(1), tipoSql(c.tipo));
        auto r = db.exec(sql);
        if (!r)
            return fail(QStringLiteral("Impossibile creare la tabella %1: %2").arg(c.tabella, r.error()), r.causa());
        eseguite << sql;
        tabelle = db.tables();
        if (!tabelle)
            return tabelle.failure();
    }
    // Pass 2: fields that are missing.
    for (const CampoAggiunto &c : listaNuoviCampi()) {
        auto colonne = db.columns(c.tabella);
        if (!colonne)
            return colonne.failure();
        if (contiene(*colonne, c.campo))
            continue;
        auto nomi = quotaNomi({c.tabella, c.campo});
        if (!nomi)
            return nomi.failure();
        const QString sql = QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(nomi->at(0), nomi->at(1), tipoSql(c.tipo));
        auto r = db.exec(sql);
        if (!r)
            return fail(QStringLiteral("Impossibile aggiungere il campo %1 alla tabella %2: %3").arg(c.campo, c.tabella, r.error()));
        eseguite << sql;
    }
    auto ok = tx.commit();
    if (!ok)
        return ok.failure();
    return eseguite;
}

Result<QStringList> aggiornaArchivioSocieta(const QString &percorso, const Schema &schema)
{
    auto db = Database::open(percorsi::risolvi(percorso));
    if (!db)
        return db.failure();
    auto dichiarate = bringUpToDate(*db, schema, Store::Company);
    if (!dichiarate)
        return dichiarate.failure();
    return inserisco_nuovi_campi(*db);
}

} // namespace vesk
