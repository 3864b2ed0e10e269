#include "statistics/fatturato_mensile.h"

#include "core/formato.h"

namespace vesk::statistics {

using namespace vesk::data;

namespace {

// The lines of the company joined to their own header (company, year and
// number), with the document-date bounds added after it.
const QString UnioneRighe = QStringLiteral(
    " FROM fatte t JOIN fatmo l ON l.codute = t.codutente AND l.bannoc = t.anno AND l.bnumer = t.numero"
    " WHERE t.codutente = ?");

// A line that counts: neither a note line nor one without a type.
const QString RigaConta = QStringLiteral("COALESCE(l.tipmov, '') NOT IN ('', 'NO')");
// A suspicious line: unit cost above the unit price, or zero.
const QString RigaSospetta = QStringLiteral(
    "(COALESCE(l.costof, 0) > COALESCE(l.prezzo, 0) OR COALESCE(l.costof, 0) = 0)");

CondizioneSql condizione(int societa, const QDate &dal, const QDate &al)
{
    CondizioneSql c{UnioneRighe, {societa}};
    if (dal.isValid()) {
        c.sql += QStringLiteral(" AND t.dataor >= ?");
        c.valori << dal;
    }
    if (al.isValid()) {
        c.sql += QStringLiteral(" AND t.dataor <= ?");
        c.valori << al;
    }
    return c;
}

Decimal quattroDecimali(double v) { return Decimal::fromDouble(arrotonda(v, 4)); }

} // namespace

QString rigaSospetta(const QString &articolo, Decimal costo, Decimal prezzo, qint64 numero, bool costoZero)
{
    const QString tre = QStringLiteral("   ");
    QString t = articolo + tre + numeroGenerale(costo) + tre + numeroGenerale(prezzo) + tre +
                numeroGenerale(Decimal::fromInt(numero));
    if (costoZero)
        t += QStringLiteral("***** Costo = 0");
    return t;
}

void calcolaMesi(FatturatoMensile &f)
{
    f.totaleCosto = Decimal();
    f.totaleFatturato = Decimal();
    for (int m = 1; m <= 12; ++m) {
        f.utile[m] = f.fatturato[m] - f.costo[m];
        f.totaleCosto += f.costo[m];
        f.totaleFatturato += f.fatturato[m];
        f.ricarico[m] = f.costo[m].isZero() ? Decimal()
                                            : quattroDecimali(f.utile[m].toDouble() / f.costo[m].toDouble() * 100); // double: a percentage of two amounts
        const Decimal prima = f.fatturato[m - 1];
        f.variazione[m] = prima.isZero()
                              ? Decimal()
                              : quattroDecimali((f.fatturato[m] - prima).toDouble() / prima.toDouble() * 100); // double: a percentage
    }
}

Result<FatturatoMensile> fatturatoMensile(const Database &db, int societa, const QDate &dal, const QDate &al)
{
    const CondizioneSql c = condizione(societa, dal, al);
    Transaction lettura(db, Transaction::Read);
    if (!lettura.ok())
        return lettura.failure();
    // The sums by month of the document date; a header without a date has
    // no month, and its lines add nowhere.
    auto mesi = db.query(QStringLiteral("SELECT CAST(substr(t.dataor, 6, 2) AS INTEGER) AS mese, COUNT(*) AS righe, "
                                        "TOTAL(CASE WHEN ") + RigaConta +
                             QStringLiteral(" THEN COALESCE(l.costof, 0) * COALESCE(l.quantita, 0) END) AS costo, "
                                            "TOTAL(CASE WHEN ") + RigaConta +
                             QStringLiteral(" THEN COALESCE(l.totrig, 0) END) AS fatturato, "
                                            "COUNT(CASE WHEN ") + RigaConta + QStringLiteral(" AND ") + RigaSospetta +
                             QStringLiteral(" THEN 1 END) AS sospette") +
                             c.sql + QStringLiteral(" GROUP BY mese"),
                         c.valori);
    if (!mesi)
        return mesi.failure();
    FatturatoMensile f;
    qint64 sospette = 0;
    for (const Row &r : *mesi) {
        f.righe += r.integer(QStringLiteral("righe"));
        sospette += r.integer(QStringLiteral("sospette"));
        const qint64 m = r.integer(QStringLiteral("mese"));
        if (m < 1 || m > 12)
            continue;
        // double: SQLite sums the lines as reals; each sum is rounded once to an amount
        f.costo[m] = quattroDecimali(r.real(QStringLiteral("costo"))); // double: as above
        f.fatturato[m] = quattroDecimali(r.real(QStringLiteral("fatturato"))); // double: as above
    }
    calcolaMesi(f);
    if (sospette == 0)
        return f;

    // The suspicious lines themselves, read only when the sums found some.
    auto righe = db.query(QStringLiteral("SELECT l.articoli, COALESCE(l.costof, 0) AS costof, "
                                         "COALESCE(l.prezzo, 0) AS prezzo, l.bnumer") +
                              c.sql + QStringLiteral(" AND ") + RigaConta + QStringLiteral(" AND ") + RigaSospetta +
                              QStringLiteral(" ORDER BY l.articoli, l.bnumer"),
                          c.valori);
    if (!righe)
        return righe.failure();
    for (const Row &r : *righe) {
        const QString articolo = r.text(QStringLiteral("articoli"));
        const Decimal costo = r.decimal(QStringLiteral("costof"));
        const Decimal prezzo = r.decimal(QStringLiteral("prezzo"));
        const qint64 numero = r.integer(QStringLiteral("bnumer"));
        if (costo > prezzo)
            f.sospette << rigaSospetta(articolo, costo, prezzo, numero, false);
        if (costo.isZero())
            f.sospette << rigaSospetta(articolo, costo, prezzo, numero, true);
    }
    return f;
}

TotaliMostrati totaliMostrati(const FatturatoMensile &f)
{
    TotaliMostrati t;
    t.costo = formatta(f.totaleCosto, MascheraMese);
    t.fatturato = formatta(f.totaleFatturato, MascheraMese);
    const Decimal costo = leggiImporto(t.costo).value_or(Decimal());
    const Decimal fatturato = leggiImporto(t.fatturato).value_or(Decimal());
    const Decimal utile = fatturato - costo;
    t.utile = formatta(utile, MascheraMese);
    if (!costo.isZero())
        t.ricarico = formatta(utile.toDouble() / costo.toDouble() * 100, MascheraPercentuale); // double: a percentage
    return t;
}

} // namespace vesk::statistics
