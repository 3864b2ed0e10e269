#include "pricelists/listini_articolo.h"

#include "items/articoli.h"
#include "pricelists/prezzi.h"

namespace vesk::pricelists {

using namespace vesk::data;

namespace {

// The fields of a list row that the rows-of-an-item window lets the
// operator change.
const QStringList CampiModificabili = {
    QStringLiteral("datval"), QStringLiteral("przart"), QStringLiteral("scopro"),
    QStringLiteral("przpro"), QStringLiteral("datpri"), QStringLiteral("datprf"),
};

QVariant data(const QDate &d) { return d.isValid() ? QVariant(d) : QVariant(); }

// Whether the item is still on file, read inside the caller's transaction.
Result<bool> articoloPresente(const Database &db, const QString &codart)
{
    auto r = db.first(QStringLiteral("SELECT 1 FROM articoli WHERE codart = ?"), {codart});
    if (!r)
        return r.failure();
    return r->has_value();
}

} // namespace

Result<Rows> righeListiniArticolo(const Database &db, const QString &codart)
{
    return db.query(QStringLiteral("SELECT listi01.rowid AS id, listi01.codlis AS Codice, "
                                   "listini.dsclistino AS Descrizione, listi01.ricart AS Ric, "
                                   "listi01.datval AS DataV, listi01.przart AS Prezzo, listi01.scopro AS Sconto, "
                                   "listi01.przpro AS PrePro, listi01.datpri AS Dal, listi01.datprf AS Al, "
                                   "listi01.codart AS codart FROM listi01 JOIN listini "
                                   "ON listi01.codlis = listini.codlis WHERE listi01.codart = ? "
                                   "ORDER BY listi01.codart, listi01.codlis, listi01.datval"),
                    {codart});
}

Status scriviCampoListino(const Database &db, const QString &codart, qint64 id, const QString &campo,
                          const QVariant &valore)
{
    // Only our own field names ever reach the statement's text.
    if (!CampiModificabili.contains(campo))
        return fail(RigaListinoNonSalvata + QLatin1Char(' ') + campo);
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto presente = articoloPresente(db, codart);
    if (!presente)
        return presente.failure();
    if (!*presente)
        return fail(items::ArticoloScomparso);
    auto riga = db.first(QStringLiteral("SELECT codlis FROM listi01 WHERE rowid = ? AND codart = ?"), {id, codart});
    if (!riga)
        return riga.failure();
    if (!riga->has_value())
        return fail(RigaListinoNonSalvata + QStringLiteral("\nla riga non è più in archivio."));
    if (campo == QStringLiteral("datval")) {
        auto doppia = db.first(QStringLiteral("SELECT 1 FROM listi01 WHERE codlis = ? AND codart = ? "
                                              "AND datval IS ? AND rowid <> ?"),
                               {(**riga).text(QStringLiteral("codlis")), codart, valore, id});
        if (!doppia)
            return doppia.failure();
        if (doppia->has_value())
            return fail(RigaListinoNonSalvata + QLatin1Char('\n') + ListinoDoppio);
    }
    auto n = db.update(QStringLiteral("listi01"), {{campo, valore}}, {{QStringLiteral("rowid"), id}});
    if (!n)
        return n.failure();
    return tx.commit();
}

Result<bool> eliminaRigaListino(const Database &db, const QString &codlis, const QString &codart,
                                const QDate &datval)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto n = db.exec(QStringLiteral("DELETE FROM listi01 WHERE codlis = ? AND codart = ? AND datval IS ?"),
                     {codlis, codart, data(datval)});
    if (!n)
        return n.failure();
    if (auto fatto = tx.commit(); !fatto)
        return fatto.failure();
    return *n > 0;
}

Result<QList<ListinoScelto>> listiniPerArticolo(const Database &db, Decimal costo)
{
    auto righe = db.query(QStringLiteral("SELECT codlis, dsclistino, perce, datval, note FROM listini ORDER BY codlis"));
    if (!righe)
        return righe.failure();
    QList<ListinoScelto> out;
    for (const Row &r : *righe) {
        ListinoScelto l;
        l.codice = r.text(QStringLiteral("codlis"));
        l.descrizione = r.text(QStringLiteral("dsclistino"));
        l.note = r.text(QStringLiteral("note"));
        l.ricarico = r.decimal(QStringLiteral("perce"));
        l.validita = QDate::fromString(r.text(QStringLiteral("datval")), Qt::ISODate);
        if (!r.isNull(QStringLiteral("perce")))
            l.prezzo = pricelists::prezzoListino(costo, l.ricarico);
        out.append(l);
    }
    return out;
}

Result<EsitoInserimento> inserisciInListini(const Database &db, const ArticoloPerListini &articolo,
                                            const QList<ListinoScelto> &listini, const QDate &oggi,
                                            const std::function<void(int, const ListinoScelto &)> &avanzamento)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto presente = articoloPresente(db, articolo.codice);
    if (!presente)
        return presente.failure();
    if (!*presente)
        return fail(items::ArticoloScomparso);
    EsitoInserimento esito;
    for (int i = 0; i < listini.size(); ++i) {
        const ListinoScelto &l = listini.at(i);
        if (avanzamento)
            avanzamento(i, l);
        if (!l.scelto)
            continue;
        auto gia = db.first(QStringLiteral("SELECT 1 FROM listi01 WHERE codlis = ? AND codart = ? AND datval IS ?"),
                            {l.codice, articolo.codice, data(l.validita)});
        if (!gia)
            return gia.failure();
        if (gia->has_value()) {
            ++esito.giaPresenti;
            continue;
        }
        auto fatto = db.insert(QStringLiteral("listi01"),
                               {{QStringLiteral("codlis"), l.codice},
                                {QStringLiteral("codart"), articolo.codice},
                                {QStringLiteral("desart"), articolo.descrizione},
                                {QStringLiteral("umart"), articolo.unita},
                                {QStringLiteral("imbart"), articolo.imballo},
                                {QStringLiteral("ivart"), articolo.iva},
                                {QStringLiteral("datreg"), oggi},
                                {QStringLiteral("datval"), data(l.validita)},
                                {QStringLiteral("cofart"), articolo.costo},
                                {QStringLiteral("codafo"), articolo.codiceFornitore},
                                {QStringLiteral("desfor"), articolo.fornitore.left(35)},
                                {QStringLiteral("desgru"), articolo.gruppo},
                                {QStringLiteral("dessot"), QStringLiteral(".")},
                                {QStringLiteral("przart"), l.prezzo ? QVariant(*l.prezzo) : QVariant()},
                                {QStringLiteral("ricart"), l.ricarico},
                                {QStringLiteral("dsclistino"), l.descrizione}});
        if (!fatto)
            return fatto.failure();
        ++esito.inseriti;
    }
    if (auto fatto = tx.commit(); !fatto)
        return fatto.failure();
    return esito;
}

} // namespace vesk::pricelists
