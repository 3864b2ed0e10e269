#include "admin/operatori.h"

#include "core/kit.h"

#include "admin/accesso.h"
#include "admin/larghezze.h"
#include "core/contesto.h"
#include "core/percorsi.h"
#include "core/schema_programma.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>

namespace vesk {

using namespace vesk::data;

namespace {

// Box, caption and flag column, in the order of the flags.
struct Abilitazione {
    const char *casella;
    const char *didascalia;
    const char *colonna;
};

const Abilitazione Abilitazioni[] = {
    {"Check1", "Vendite", "vendite"},     {"Check2", "Scad.Forn.", "scadenze"}, {"Check3", "Articoli", "articoli"},
    {"Check4", "P. Nota", "pnota"},       {"Check5", "Clienti", "clienti"},     {"Check6", "Grafici", "grafici"},
    {"Check7", "Barcode", "barcode"},     {"Check8", "Master", "tutto"},        {"Check9", "Incassi", "incassi"},
    {"Check10", "Fornitori", "fornitori"}, {"Check11", "Utenti", "utenti"},     {"Check12", "Inventari", "inventari"},
};

QString testo(const char *s) { return QString::fromUtf8(s); }

} // namespace

DefinizioneTabella definizioneOperatori()
{
    DefinizioneTabella d;
    d.tabella = QStringLiteral("operatori");
    d.chiave = QStringLiteral("codope");
    d.descrizione = QStringLiteral("desope");
    d.larghezzaDescrizione = larghezzaColonna(d.tabella, d.descrizione, Store::Master);
    return d;
}

QGroupBox *creaAbilitazioni(QWidget *finestra, QList<QCheckBox *> &caselle)
{
    QList<kit::VoceSpunta> voci;
    for (const Abilitazione &a : Abilitazioni)
        voci.append({testo(a.casella), testo(a.didascalia), testo(a.colonna)});
    return kit::corniceSpunte(finestra, u"Frame1", QStringLiteral("Abilitazioni"), voci, 3, caselle);
}

void azzeraAbilitazioni(const QList<QCheckBox *> &caselle)
{
    for (QCheckBox *c : caselle)
        c->setChecked(false);
}

void mostraAbilitazioni(const QList<QCheckBox *> &caselle, const Row &riga)
{
    azzeraAbilitazioni(caselle);
    for (QCheckBox *c : caselle)
        c->setChecked(riga.text(c->property("colonna").toString()) == QStringLiteral("Si"));
}

Values leggiAbilitazioni(const QList<QCheckBox *> &caselle)
{
    Values v;
    for (const QCheckBox *c : caselle)
        v.append({c->property("colonna").toString(), c->isChecked() ? QStringLiteral("Si") : QStringLiteral("No")});
    return v;
}

Result<bool> amministratoreCollegato(const Database &master)
{
    const int codice = contesto().codice_operatore;
    if (codice == 0)
        return false;
    auto op = leggiOperatore(master, codice);
    if (!op)
        return op.failure();
    return op->has_value() && eAmministratore((*op)->desope);
}

Result<bool> operatoreUsato(const Database &master, int codice)
{
    auto archivi = archiviDelleSocieta(master);
    if (!archivi)
        return archivi.failure();
    for (const QString &archivio : std::as_const(*archivi)) {
        const QString file = percorsi::risolvi(archivio);
        if (file.isEmpty() || !QFileInfo(file).isFile())
            continue;
        auto db = Database::open(file);
        if (!db)
            return db.failure();
        auto tabelle = db->tables();
        if (!tabelle)
            return tabelle.failure();
        for (const QString &tabella : std::as_const(*tabelle)) {
            auto colonne = db->columns(tabella);
            if (!colonne)
                return colonne.failure();
            if (!colonne->contains(QStringLiteral("commesso"), Qt::CaseInsensitive))
                continue;
            auto n = db->count(tabella, {{QStringLiteral("commesso"), codice}});
            if (!n)
                return n.failure();
            if (*n > 0)
                return true;
        }
    }
    return false;
}

Status eliminaOperatore(const Database &master, int codice)
{
    auto op = leggiOperatore(master, codice);
    if (!op)
        return op.failure();
    if (codice == contesto().codice_operatore || (op->has_value() && eAmministratore((*op)->desope)))
        return fail(MsgOperatoreProtetto);
    auto usato = operatoreUsato(master, codice);
    if (!usato)
        return usato.failure();
    if (*usato)
        return fail(MsgOperatoreNonEliminabile);
    Transaction tx(master);
    if (!tx.ok())
        return tx.failure();
    auto tolto = ArchivioTabella(master, definizioneOperatori()).elimina(codice, schemaProgramma());
    if (!tolto)
        return tolto;
    auto scelte = master.remove(QStringLiteral("inizio"), {{QStringLiteral("codope"), codice}});
    if (!scelte)
        return scelte.failure();
    return tx.commit();
}

} // namespace vesk
