#include "core/tabella_gestita.h"

#include "core/contesto.h"
#include "core/percorsi.h"

#include <QFileInfo>

namespace vesk {

using namespace vesk::data;

namespace {

// Checks the declared referrers of `tabella` that can hold a reference in
// this database: a referring table that is missing, or that an older
// upgrade created without the referring columns, refers to nothing.  A
// referring table that cannot be looked up fails the check.
Status nonRiferita(const Database &db, const Schema &schema, const QString &tabella, qint64 codice)
{
    const TableDecl *dichiarata = schema.table(tabella);
    if (!dichiarata)
        return {};
    TableDecl applicabile = *dichiarata;
    applicabile.startingRows = nullptr;
    applicabile.referrers.clear();
    for (const Referrer &r : dichiarata->referrers) {
        auto presente = db.hasTable(r.table);
        if (!presente)
            return presente.failure();
        if (!*presente)
            continue;
        auto colonne = db.columns(r.table);
        if (!colonne)
            return colonne.failure();
        bool tutte = true;
        for (const QString &c : r.columns)
            tutte = tutte && colonne->contains(c, Qt::CaseInsensitive);
        if (tutte)
            applicabile.referrers.append(r);
    }
    Schema ristretto;
    ristretto.add(std::move(applicabile));
    return checkNotReferenced(db, ristretto, tabella, {codice});
}

// The names of the definition quoted for SQL text: table, key, description.
Result<QStringList> nomi(const DefinizioneTabella &def)
{
    return quotaNomi({def.tabella, def.chiave, def.descrizione});
}

} // namespace

double valoreNumerico(const QString &testo)
{
    qsizetype i = 0;
    while (i < testo.size() && testo.at(i).isSpace())
        ++i;
    const qsizetype inizio = i;
    if (i < testo.size() && (testo.at(i) == QLatin1Char('-') || testo.at(i) == QLatin1Char('+')))
        ++i;
    bool cifre = false;
    while (i < testo.size() && testo.at(i).isDigit() && testo.at(i).unicode() < 128) {
        ++i;
        cifre = true;
    }
    if (i < testo.size() && testo.at(i) == QLatin1Char('.')) {
        ++i;
        while (i < testo.size() && testo.at(i).isDigit() && testo.at(i).unicode() < 128) {
            ++i;
            cifre = true;
        }
    }
    if (!cifre)
        return 0;
    return testo.mid(inizio, i - inizio).toDouble();
}

QString testoNumero(const QVariant &valore)
{
    if (valore.isNull() || !valore.isValid())
        return {};
    bool numero = false;
    const double v = valore.toDouble(&numero);
    if (!numero)
        return valore.toString();
    return QString::number(v, 'g', 15);
}

Result<ArchivioTabella> ArchivioTabella::apri(DefinizioneTabella def)
{
    auto db = Database::open(percorsi::risolvi(contesto().percorso_archivio.trimmed()));
    if (!db)
        return db.failure();
    return ArchivioTabella(*db, std::move(def));
}

Result<QList<VoceTabella>> ArchivioTabella::elenco() const
{
    auto n = nomi(def_);
    if (!n)
        return n.failure();
    auto righe = db_.query(QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %2, %1").arg(n->at(1), n->at(2), n->at(0)));
    if (!righe)
        return righe.failure();
    QList<VoceTabella> out;
    out.reserve(righe->size());
    for (const Row &r : *righe)
        out.append({r.value(0).toLongLong(), r.value(1).toString()});
    return out;
}

Result<std::optional<Row>> ArchivioTabella::leggi(qint64 codice) const
{
    auto n = nomi(def_);
    if (!n)
        return n.failure();
    return db_.first(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(n->at(0), n->at(1)), {codice});
}

Result<qint64> ArchivioTabella::codiceMassimoPresente() const
{
    auto n = nomi(def_);
    if (!n)
        return n.failure();
    auto r = db_.first(QStringLiteral("SELECT MAX(%1) FROM %2").arg(n->at(1), n->at(0)));
    if (!r)
        return r.failure();
    return (*r)->value(0).toLongLong();
}

Result<qint64> ArchivioTabella::prossimoCodice() const
{
    auto massimo = codiceMassimoPresente();
    if (!massimo)
        return massimo.failure();
    return *massimo + 1;
}

Result<qint64> ArchivioTabella::aggiungi(const RecordTabella &record) const
{
    Transaction tx(db_);
    if (!tx.ok())
        return tx.failure();
    auto codice = prossimoCodice();
    if (!codice)
        return codice.failure();
    if (*codice > def_.codiceMassimo)
        return fail(MessaggioCodiciEsauriti);
    RecordTabella riga = record;
    riga.prepend({def_.chiave, *codice});
    auto r = db_.insert(def_.tabella, riga);
    if (!r)
        return r.failure();
    auto c = tx.commit();
    if (!c)
        return c.failure();
    return *codice;
}

Status ArchivioTabella::modifica(qint64 codice, const RecordTabella &record) const
{
    Transaction tx(db_);
    if (!tx.ok())
        return tx.failure();
    auto n = db_.update(def_.tabella, record, {{def_.chiave, codice}});
    if (!n)
        return n.failure();
    if (*n == 0)
        return fail(MessaggioRigaScomparsa, Causa::Scomparsa);
    return tx.commit();
}

Status ArchivioTabella::elimina(qint64 codice, const Schema &schema) const
{
    if (def_.codiceFisso && *def_.codiceFisso == codice)
        return fail(def_.messaggioFisso);
    Transaction tx(db_);
    if (!tx.ok())
        return tx.failure();
    auto libera = nonRiferita(db_, schema, def_.tabella, codice);
    if (!libera)
        return libera;
    auto n = db_.remove(def_.tabella, {{def_.chiave, codice}});
    if (!n)
        return n.failure();
    if (*n == 0)
        return fail(MessaggioRigaScomparsa, Causa::Scomparsa);
    return tx.commit();
}

QString messaggioArchivioNonScrivibile(const QString &archivio)
{
    return QStringLiteral("ATTENZIONE !!! Impossibile scrivere nell'archivio %1").arg(QFileInfo(archivio).fileName());
}

QString testoRifiuto(const Failure &errore, const QString &rifiutoRiferita, const QString &archivio)
{
    switch (errore.causa) {
    case Causa::Riferita:
        return rifiutoRiferita.isEmpty() ? errore.text : rifiutoRiferita;
    case Causa::Scomparsa:
        return MessaggioRigaScomparsa;
    case Causa::Bloccata:
        return errore.text.isEmpty() ? MessaggioArchivioOccupato : errore.text;
    case Causa::IO:
        return errore.text.isEmpty() ? messaggioArchivioNonScrivibile(archivio) : errore.text;
    case Causa::Altro:
        break;
    }
    return errore.text;
}

} // namespace vesk
