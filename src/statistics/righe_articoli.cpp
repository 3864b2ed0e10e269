// The per-item statistics as the result window lists and exports them,
// their workbook, and the unsold items with their workbook.

#include "core/xlsx.h"
#include "statistics/statistiche_articoli.h"

namespace vesk::statistics {

using namespace vesk::data;

namespace {

// The order of the rows: by description, or by the codes' leading number.
QString ordineDi(const QString &ordine, const QString &prefisso)
{
    if (ordine == QStringLiteral("numart"))
        return prefisso + QStringLiteral("numart, ") + prefisso + QStringLiteral("codart, ") + prefisso + QStringLiteral("rowid");
    return prefisso + QStringLiteral("desart, ") + prefisso + QStringLiteral("rowid");
}

} // namespace

Result<Rows> righeVendite(const Database &db, const CondizioneSql &condizione, const QString &ordine)
{
    return db.query(QStringLiteral("SELECT * FROM stati01 WHERE ") + condizione.sql + QStringLiteral(" ORDER BY ") + ordineDi(ordine, {}),
                    condizione.valori);
}

Result<Rows> righeEsportazione(const Database &db, int commesso, const QString &ordine)
{
    return db.query(QStringLiteral("SELECT r.codart, a.codart AS trovato, a.desart AS descrizione, a.umvrt, a.qgia, r.qua, "
                      "r.cofart, r.przven, r.ricarica, a.desgru FROM stati01 r "
                      "LEFT JOIN articoli a ON a.codart = r.codart WHERE r.codcom = ? ORDER BY ")
                        + ordineDi(ordine, QStringLiteral("r.")),
                    {commesso});
}

namespace {

// A number as it is stored; an empty one leaves its cell empty.
void numero(FoglioXlsx &f, int riga, int colonna, const QVariant &v)
{
    if (!v.isNull() && v.isValid())
        f.scrivi(riga, colonna, v.toDouble()); // double: a spreadsheet cell holds a double
}

Result<std::unique_ptr<CartellaXlsx>> nuovaCartella(const QString &percorso, FoglioXlsx *&foglio)
{
    auto cartella = CartellaXlsx::crea(percorso);
    if (!cartella)
        return cartella.failure();
    foglio = (*cartella)->aggiungiFoglio(QStringLiteral("Foglio1"));
    if (!foglio)
        return fail(QStringLiteral("Impossibile creare il foglio Foglio1"));
    return cartella;
}

} // namespace

Status scriviCartellaArticoli(const QString &percorso, const QString &titolo, const Rows &righe)
{
    FoglioXlsx *foglio = nullptr;
    auto cartella = nuovaCartella(percorso, foglio);
    if (!cartella)
        return cartella.failure();
    foglio->scrivi(1, 1, titolo);
    const QStringList intestazioni{QStringLiteral("codice"),   QStringLiteral("Descrizione"), QStringLiteral("UM"),      QStringLiteral("Giacenza"),    QStringLiteral("Quantità"),
                                   QStringLiteral("Costo"),    QStringLiteral("Vendita"),     QStringLiteral("% Marg."), QStringLiteral("Gruppo Merc.")};
    for (int c = 0; c < intestazioni.size(); ++c)
        foglio->scrivi(2, c + 1, intestazioni.at(c));
    int riga = 2;
    for (const Row &r : righe) {
        ++riga;
        foglio->scrivi(riga, 1, r.text(QStringLiteral("codart")));
        foglio->scrivi(riga, 2, r.text(QStringLiteral("descrizione")));
        foglio->scrivi(riga, 3, r.text(QStringLiteral("umvrt")));
        numero(*foglio, riga, 4, r.value(QStringLiteral("qgia")));
        numero(*foglio, riga, 5, r.value(QStringLiteral("qua")));
        numero(*foglio, riga, 6, r.value(QStringLiteral("cofart")));
        numero(*foglio, riga, 7, r.value(QStringLiteral("przven")));
        numero(*foglio, riga, 8, r.value(QStringLiteral("ricarica")));
        // The group as a text of 20 characters; an item gone has 20 blanks.
        foglio->scrivi(riga, 9, r.text(QStringLiteral("desgru")).leftJustified(20, QLatin1Char(' '), true));
    }
    return (*cartella)->chiudi();
}

// ---------------------------------------------------------------------------
// Unsold items

Result<qint64> aggiornaUltimeVendite(const Database &db)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    // The latest date of each item's lines, each line with its own header,
    // every company; a date only ever moves later.  Dates are compared on
    // their day, whatever time the field holds.
    auto vendute = db.exec(
        QStringLiteral("WITH ultime AS (SELECT m.articoli AS codart, MAX(t.dataor) AS data FROM fatmo m "
          "JOIN fatte t ON t.codutente = m.codute AND t.anno = m.bannoc AND t.numero = m.bnumer "
          "WHERE t.dataor IS NOT NULL AND t.dataor <> '' GROUP BY m.articoli) "
          "UPDATE articoli SET ultdataven = ultime.data || ' 00:00:00' FROM ultime "
          "WHERE ultime.codart = articoli.codart AND (articoli.ultdataven IS NULL OR articoli.ultdataven = '' "
          "OR substr(articoli.ultdataven, 1, 10) < ultime.data)"));
    if (!vendute)
        return vendute.failure();
    auto mai = db.exec(QStringLiteral("UPDATE articoli SET ultdataven = datreg || ' 00:00:00' "
                         "WHERE (ultdataven IS NULL OR ultdataven = '') AND datreg IS NOT NULL AND datreg <> ''"));
    if (!mai)
        return mai.failure();
    if (Status c = tx.commit(); !c)
        return c.failure();
    return *vendute + *mai;
}

Result<Rows> articoliNonVenduti(const Database &db, const QDate &dal, const QDate &al)
{
    // An item is in the period when its last-sale day lies within both
    // bounds that are given; every other item is listed.
    QString dentro = QStringLiteral("ultdataven IS NOT NULL AND ultdataven <> ''");
    QVariantList valori;
    if (dal.isValid()) {
        dentro += QStringLiteral(" AND substr(ultdataven, 1, 10) >= ?");
        valori << dal.toString(Qt::ISODate);
    }
    if (al.isValid()) {
        dentro += QStringLiteral(" AND substr(ultdataven, 1, 10) <= ?");
        valori << al.toString(Qt::ISODate);
    }
    return db.query(QStringLiteral("SELECT codart, desart, umart, cofart, desfor, desgru, datreg, ultdataven, qinv, qgia "
                      "FROM articoli WHERE NOT (")
                        + dentro + QStringLiteral(") ORDER BY codart, rowid"),
                    valori);
}

namespace {

QDate giorno(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return {};
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

} // namespace

Status scriviCartellaNonVenduti(const QString &percorso, const QString &titolo, const Rows &righe)
{
    FoglioXlsx *foglio = nullptr;
    auto cartella = nuovaCartella(percorso, foglio);
    if (!cartella)
        return cartella.failure();
    foglio->scrivi(1, 1, titolo);
    int riga = 1;
    for (const Row &r : righe) {
        ++riga;
        foglio->scrivi(riga, 1, r.text(QStringLiteral("codart")));
        foglio->scrivi(riga, 2, r.text(QStringLiteral("desart")));
        foglio->scrivi(riga, 3, r.text(QStringLiteral("umart")));
        numero(*foglio, riga, 4, r.value(QStringLiteral("cofart")));
        foglio->scrivi(riga, 5, r.text(QStringLiteral("desfor")));
        foglio->scrivi(riga, 6, r.text(QStringLiteral("desgru")));
        foglio->scrivi(riga, 7, giorno(r.value(QStringLiteral("datreg"))));
        foglio->scrivi(riga, 8, giorno(r.value(QStringLiteral("ultdataven"))));
        numero(*foglio, riga, 9, r.value(QStringLiteral("qinv")));
        numero(*foglio, riga, 10, r.value(QStringLiteral("qgia")));
    }
    return (*cartella)->chiudi();
}

} // namespace vesk::statistics
