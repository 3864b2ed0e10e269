#include "cashbook/scadenze_agenda.h"

#include <QHash>

namespace vesk::cashbook {

using namespace vesk::data;

namespace {

QString ta(const char *t) { return QString::fromUtf8(t); }

QString dataSql(const QDate &d) { return d.toString(Qt::ISODate); }

// The condition of a party's due dates of a period: the company and the
// party always, each bound only when given.  The upper bound takes the
// whole of its day.
void condizionePeriodo(QString &sql, QVariantList &valori, const QDate &dal, const QDate &al)
{
    if (dal.isValid()) {
        sql += ta(" AND datascadenza >= ?");
        valori << dataSql(dal);
    }
    if (al.isValid()) {
        sql += ta(" AND datascadenza < ?");
        valori << dataSql(al.addDays(1));
    }
}

// a / b rounded to a whole number, halves to even; b is not zero.
qint64 divisionePari(__int128 a, __int128 b)
{
    if (b < 0) {
        a = -a;
        b = -b;
    }
    __int128 q = a / b;
    __int128 r = a % b;
    if (r < 0) {
        r += b;
        --q;
    }
    if (2 * r > b || (2 * r == b && (q % 2 != 0)))
        ++q;
    return qint64(q);
}

} // namespace

TableDecl tabellaMesi()
{
    TableDecl t;
    t.name = ta("mesi");
    t.store = Store::Company;
    t.columns = {
        integer(ta("mese")).corto().positivo().detta(ta("Mese")),
        text(ta("desmese"), 20).detta(ta("Nome del mese")),
    };
    t.indexes = {{ta("primary"), {ta("mese")}, true}};
    t.startingRows = [] {
        const char *nomi[] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                              "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
        QList<Values> righe;
        int mese = 0;
        for (const char *nome : nomi)
            righe.append(Values{{ta("mese"), ++mese}, {ta("desmese"), ta(nome)}});
        return righe;
    };
    return t;
}

Result<QList<NomeMese>> mesiElencati(const Database &db)
{
    auto righe = db.query(ta("SELECT mese, desmese FROM mesi ORDER BY mese"));
    if (!righe)
        return righe.failure();
    QList<NomeMese> out;
    for (const Row &r : *righe)
        out.append(NomeMese{int(r.integer(ta("mese"))), rtrim(r.text(ta("desmese")))});
    return out;
}

MeseAgenda costruisciMese(int anno, int mese)
{
    MeseAgenda m;
    m.anno = anno;
    m.mese = mese;
    const QDate primo(anno, mese, 1);
    if (!primo.isValid())
        return m;
    m.primo = primo;
    m.ultimo = primo.addDays(primo.daysInMonth() - 1);
    // Day 1 under its weekday (1 Monday ... 7 Sunday), the rest after it.
    const int inizio = primo.dayOfWeek();
    for (int giorno = 1; giorno <= primo.daysInMonth(); ++giorno)
        m.giorni[std::size_t(inizio + giorno - 1)] = giorno;
    return m;
}

Result<QList<QDate>> giorniScadenzeAperte(const Database &db, int societa, const QString &parte, const QDate &dal,
                                          const QDate &al)
{
    QString sql = ta("SELECT DISTINCT datascadenza FROM scadenze WHERE codutente = ? AND tipmov = ? AND pagato = ?");
    QVariantList valori{societa, parte, ta("No")};
    condizionePeriodo(sql, valori, dal, al);
    sql += ta(" ORDER BY datascadenza");
    auto righe = db.query(sql, valori);
    if (!righe)
        return righe.failure();
    QList<QDate> out;
    for (const Row &r : *righe) {
        const QDate d = QDate::fromString(r.text(ta("datascadenza")).left(10), Qt::ISODate);
        if (d.isValid() && (out.isEmpty() || out.constLast() != d))
            out.append(d);
    }
    return out;
}

DateAgenda segnaCelle(const MeseAgenda &m, const QList<QDate> &scadenze)
{
    DateAgenda date{};
    for (const QDate &d : scadenze) {
        if (d.year() != m.anno || d.month() != m.mese)
            continue;
        for (int n = 1; n <= CelleAgenda; ++n)
            if (m.giorni[std::size_t(n)] == d.day())
                date[std::size_t(n)] = d;
    }
    return date;
}

Result<SommeCategorie> sommeCategorie(const Database &db, const SceltaGrafico &scelta)
{
    // Amounts are stored with four exact decimals: summed as whole
    // ten-thousandths, the sum is exact.
    QString sql = ta("SELECT COALESCE(codcategoria, 0) AS categoria, "
                    "SUM(CAST(ROUND(importo * 10000) AS INTEGER)) AS decimillesimi "
                    "FROM scadenze WHERE codutente = ? AND tipmov = ?");
    QVariantList valori{scelta.societa, scelta.parte};
    if (scelta.soloNonPagate) {
        sql += ta(" AND pagato = ?");
        valori << ta("No");
    }
    condizionePeriodo(sql, valori, scelta.dal, scelta.al);
    sql += ta(" GROUP BY categoria ORDER BY categoria");
    Transaction lettura(db, Transaction::Read);
    if (!lettura.ok())
        return lettura.failure();
    auto righe = db.query(sql, valori);
    if (!righe)
        return righe.failure();
    auto nomi = db.query(ta("SELECT codcategoria, dsccategoria FROM categorie"));
    if (!nomi)
        return nomi.failure();
    QHash<qint64, QString> nomePer;
    for (const Row &r : *nomi)
        nomePer.insert(r.integer(ta("codcategoria")), rtrim(r.text(ta("dsccategoria"))));
    SommeCategorie out;
    constexpr qint64 DaDecimillesimi = Decimal::Scale / 10000;
    for (const Row &r : *righe) {
        SommaCategoria c;
        c.codice = int(r.integer(ta("categoria")));
        c.importo = Decimal::fromUnits(r.integer(ta("decimillesimi")) * DaDecimillesimi);
        c.nome = (c.codice == 0 ? SenzaCategoria : nomePer.value(c.codice)).leftJustified(15, QLatin1Char(' '), true);
        out.totale += c.importo;
        out.categorie.append(c);
    }
    if (!out.totale.isValid())
        return fail(ta("ATTENZIONE !!! Il totale delle scadenze è fuori intervallo."));
    return out;
}

qint64 quotaIntera(Decimal parte, Decimal totale, qint64 scala)
{
    if (totale.isZero())
        return 0;
    return divisionePari(__int128(parte.units()) * scala, totale.units());
}

Decimal percentuale(Decimal parte, Decimal totale)
{
    // Ten-thousandths of a percent, then the amount's own units.
    return Decimal::fromUnits(quotaIntera(parte, totale, 100 * 10000) * (Decimal::Scale / 10000));
}

double quota(Decimal parte, Decimal totale)
{
    if (totale.isZero())
        return 0;
    return double(parte.units()) / double(totale.units());
}

} // namespace vesk::cashbook
