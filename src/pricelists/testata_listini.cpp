#include "pricelists/testata_listini.h"

#include "core/schema_programma.h"
#include "data/schema.h"
#include "pricelists/pricelists.h"
#include "tables/listini_fornitori.h"

#include <QSet>

namespace vesk::pricelists {

using namespace vesk::data;

namespace {

QString chiave(const QString &codice) { return rtrim(codice).toUpper(); }

Result<bool> codiceInUso(const Database &db, const QString &codice)
{
    auto n = db.count(QStringLiteral("listini"), {{QStringLiteral("codlis"), rtrim(codice)}});
    if (!n)
        return n.failure();
    return *n > 0;
}

} // namespace

Result<std::optional<Row>> leggiTestataListinoVendita(const Database &db, const QString &codlis)
{
    return db.first(QStringLiteral("SELECT * FROM listini WHERE codlis = ?"), {rtrim(codlis)});
}

Result<QString> proponiCodiceListinoVendita(const Database &db)
{
    auto righe = db.query(QStringLiteral("SELECT codlis FROM listini WHERE codlis IS NOT NULL ORDER BY codlis"));
    if (!righe)
        return righe.failure();
    if (righe->isEmpty())
        return QStringLiteral("001");
    QSet<QString> usati;
    for (const Row &r : *righe)
        usati.insert(chiave(r.text(QStringLiteral("codlis"))));
    // The rule's chain from the last code, while it gives a short code in use.
    QString proposta = tables::codiceSeguente(rtrim(righe->last().text(QStringLiteral("codlis"))));
    while (proposta.size() <= LarghezzaCodiceListino && usati.contains(chiave(proposta)))
        proposta = tables::codiceSeguente(proposta);
    if (proposta.size() <= LarghezzaCodiceListino && rtrim(proposta).size() >= 2)
        return rtrim(proposta);
    // The chain ran past three characters: the first free numeric code.
    for (int n = 1; n <= 999; ++n) {
        const QString libero = QString::number(n).rightJustified(LarghezzaCodiceListino, QLatin1Char('0'));
        if (!usati.contains(libero))
            return libero;
    }
    return fail(MessaggioListinoDoppio);
}

Status salvaTestataListinoVendita(const Database &db, const std::optional<QString> &attuale,
                                  const TestataListinoVendita &testata, bool selezionato)
{
    const QString codice = rtrim(testata.codice);
    if (codice.isEmpty())
        return fail(MessaggioCodiceMancante);
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    Values valori{{QStringLiteral("codlis"), codice},
                  {QStringLiteral("dsclistino"), testata.descrizione},
                  {QStringLiteral("perce"), testata.percentuale},
                  {QStringLiteral("datval"), testata.validita.toString(Qt::ISODate)},
                  {QStringLiteral("note"), testata.note}};
    if (selezionato || !attuale)
        valori.append({QStringLiteral("sel"), QStringLiteral("Si")});
    if (attuale) {
        if (chiave(*attuale) != chiave(codice))
            return fail(MessaggioCodiceFisso);
        auto n = db.update(QStringLiteral("listini"), valori, {{QStringLiteral("codlis"), rtrim(*attuale)}});
        if (!n)
            return n.failure();
        if (*n == 0)
            return fail(MessaggioListinoSparito, Causa::Scomparsa);
    } else {
        auto inUso = codiceInUso(db, codice);
        if (!inUso)
            return inUso.failure();
        if (*inUso)
            return fail(MessaggioListinoDoppio);
        auto n = db.insert(QStringLiteral("listini"), valori);
        if (!n)
            return n.failure();
    }
    return tx.commit();
}

Status eliminaListinoVendita(const Database &db, const QString &codlis)
{
    const QString codice = rtrim(codlis);
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    if (auto libero = checkNotReferenced(db, schemaProgramma(), QStringLiteral("listini"), {codice}); !libero)
        return libero;
    auto testate = db.remove(QStringLiteral("listini"), {{QStringLiteral("codlis"), codice}});
    if (!testate)
        return testate.failure();
    if (*testate == 0)
        return fail(MessaggioListinoSparito, Causa::Scomparsa);
    auto righe = db.remove(QStringLiteral("listi01"), {{QStringLiteral("codlis"), codice}});
    if (!righe)
        return righe.failure();
    return tx.commit();
}

} // namespace vesk::pricelists
