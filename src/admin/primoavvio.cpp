#include "admin/primoavvio.h"

#include "admin/accesso.h"
#include "admin/aggiornamento.h"
#include "admin/larghezze.h"
#include "core/fixedtext.h"
#include "core/ini.h"
#include "core/password.h"
#include "core/percorsi.h"
#include "core/schema_programma.h"
#include "admin/societa.h"
#include "data/database.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace vesk {

using namespace vesk::data;

namespace {

// The first company's database: azienda1.db, or the next free name when
// a file of that name is already there (it is never overwritten).
QString nomeArchivioLibero()
{
    for (int n = 1;; ++n) {
        QString nome = QStringLiteral("azienda%1.db").arg(n);
        if (!QFile::exists(percorsi::risolvi(nome)))
            return nome;
    }
}

Status creaMaster(const QString &percorso, const DatiPrimoAvvio &d, const QString &archivio)
{
    auto db = Database::openSeparate(percorso, OpenMode::Create);
    if (!db)
        return db.failure();
    auto schema = bringUpToDate(*db, schemaProgramma(), Store::Master);
    if (!schema)
        return schema.failure();
    Transaction tx(*db);
    if (!tx.ok())
        return tx.failure();
    Values operatore = {{QStringLiteral("codope"), 1},
                        {QStringLiteral("desope"), d.nomeOperatore.trimmed()},
                        {QStringLiteral("password"), d.iterazioniPassword > 0 ? hashPassword(d.password, d.iterazioniPassword)
                                                                              : hashPassword(d.password)}};
    for (const QString &f : admin::flagOperatore())
        operatore.append({f, QStringLiteral("Si")});
    auto r = db->insert(QStringLiteral("operatori"), operatore);
    if (!r)
        return r.failure();
    r = db->insert(QStringLiteral("società"), {{QStringLiteral("codute"), 1},
                                               {QStringLiteral("desute"), d.nomeSocieta.trimmed()},
                                               {QStringLiteral("database"), archivio}});
    if (!r)
        return r.failure();
    const int anno = QDate::currentDate().year();
    for (int a = anno - 1; a <= anno + 1; ++a) {
        r = db->insert(QStringLiteral("anni"), {{QStringLiteral("anno"), a}});
        if (!r)
            return r.failure();
    }
    return tx.commit();
}

Status creaSocieta(const QString &percorso, const QString &nomeSocieta)
{
    auto db = Database::openSeparate(percorso, OpenMode::Create);
    if (!db)
        return db.failure();
    auto schema = bringUpToDate(*db, schemaProgramma(), Store::Company);
    if (!schema)
        return schema.failure();
    auto campi = inserisco_nuovi_campi(*db);
    if (!campi)
        return campi.failure();
    auto riga = db->insert(QStringLiteral("utenti"), rigaInizialeUtenti(nomeSocieta.trimmed()));
    if (!riga)
        return riga.failure();
    return {};
}

} // namespace

int larghezzaNomeOperatore()
{
    return larghezzaColonna(QStringLiteral("operatori"), QStringLiteral("desope"), Store::Master);
}

int larghezzaNomeSocieta()
{
    return std::min(larghezzaColonna(QStringLiteral("società"), QStringLiteral("desute"), Store::Master),
                    larghezzaColonna(QStringLiteral("utenti"), QStringLiteral("dscutente")));
}

bool primoAvvio() { return !QFile::exists(percorsi::master()); }

Status controllaPrimoAvvio(const QString &nome, const QString &password, const QString &ripeti, const QString &nomeSocieta)
{
    if (nome.trimmed().isEmpty())
        return fail(QStringLiteral("ATTENZIONE !!! Inserire il nome dell'operatore."));
    if (const int massimo = larghezzaNomeOperatore(); nome.trimmed().size() > massimo)
        return fail(
            QStringLiteral("ATTENZIONE !!! Il nome dell'operatore non può superare i %1 caratteri.").arg(massimo));
    if (password.isEmpty())
        return fail(QStringLiteral("ATTENZIONE !!! Inserire la password."));
    if (password != ripeti)
        return fail(QStringLiteral("ATTENZIONE !!! Le due password non coincidono."));
    if (nomeSocieta.trimmed().isEmpty())
        return fail(QStringLiteral("ATTENZIONE !!! Inserire il nome della società."));
    if (const int massimo = larghezzaNomeSocieta(); nomeSocieta.trimmed().size() > massimo)
        return fail(
            QStringLiteral("ATTENZIONE !!! Il nome della società non può superare i %1 caratteri.").arg(massimo));
    return {};
}

Status creaArchiviIniziali(const DatiPrimoAvvio &d)
{
    const QString master = percorsi::master();
    if (QFile::exists(master))
        return fail(QStringLiteral("ATTENZIONE !!! L'archivio principale esiste già."));
    const QString archivio = nomeArchivioLibero();
    const QString societa = percorsi::risolvi(archivio);
    const QString tmpMaster = master + QStringLiteral(".nuovo");
    const QString tmpSocieta = societa + QStringLiteral(".nuovo");
    auto pulisci = [&] {
        (void)eliminaDatabase(tmpMaster);
        (void)eliminaDatabase(tmpSocieta);
    };
    pulisci();

    Status s = creaSocieta(tmpSocieta, d.nomeSocieta);
    if (s)
        s = creaMaster(tmpMaster, d, archivio);
    if (!s) {
        pulisci();
        return s;
    }
    ini::scrivi(QStringLiteral("amministratore"), FixedText<30>(d.nomeOperatore.trimmed()).trimmed());
    // The company database first: the master database's arrival is what
    // marks the first start as done.
    if (!spostaDatabase(tmpSocieta, societa)) {
        pulisci();
        return fail(QStringLiteral("Impossibile creare il file %1.").arg(societa));
    }
    if (!spostaDatabase(tmpMaster, master)) {
        (void)eliminaDatabase(societa);
        pulisci();
        return fail(QStringLiteral("Impossibile creare il file %1.").arg(master));
    }
    return {};
}

} // namespace vesk
