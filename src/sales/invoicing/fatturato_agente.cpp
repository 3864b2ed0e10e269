#include "sales/invoicing/fatturato_agente.h"

#include "core/contesto.h"

#include <cmath>

namespace vesk::sales::invoicing {

using namespace vesk::data;

namespace {

// The columns of the report query, in the order they are read.
enum Colonna {
    Numero,
    Data,
    Cliente,
    Sede,
    Codlis,
    Tipodoc,
    Imponibile,
    Iva,
    Totale,
    Riga,
    Articolo,
    Prezzo,
    Costo,
    TotaleRiga
};

// The invoices of the selection (on `fatte AS f`).  Only the bounds the
// selection holds are added, each as a bound value.
CondizioneSql condizioneSelezione(int societa, const SelezioneFatturato &s)
{
    QString sql = QStringLiteral("f.codutente = ? AND f.anno = ? AND f.agente = ?");
    QVariantList valori{societa, s.anno, s.agente};
    if (s.dal) {
        sql += QStringLiteral(" AND f.dataor >= ?");
        valori.append(s.dal->toString(Qt::ISODate));
    }
    if (s.al) {
        sql += QStringLiteral(" AND f.dataor <= ?");
        valori.append(s.al->toString(Qt::ISODate));
    }
    if (s.numeroDal != 0) {
        sql += QStringLiteral(" AND f.numero >= ?");
        valori.append(s.numeroDal);
    }
    if (s.numeroAl != 0) {
        sql += QStringLiteral(" AND f.numero <= ?");
        valori.append(s.numeroAl);
    }
    if (s.cliente != 0) {
        sql += QStringLiteral(" AND f.cliente = ?");
        valori.append(s.cliente);
    }
    return {sql, valori};
}

// The headers of the selection with their lines, in number and line
// order: an invoice without lines comes once, with empty line columns.
CondizioneSql querySelezione(const CondizioneSql &condizione)
{
    return {QStringLiteral(
                "SELECT f.numero, f.dataor, f.dsccliente, f.dscsede, f.codlis, f.tipodoc, f.totimp, f.totiva, f.totale, "
                "m.bns, m.articoli, m.prezzo, m.costof, m.totrig FROM fatte AS f "
                "LEFT JOIN fatmo AS m ON m.codute = f.codutente AND m.bannoc = f.anno AND m.bnumer = f.numero WHERE ") +
                condizione.sql + QStringLiteral(" ORDER BY f.numero, m.bns"),
            condizione.valori};
}

// An amount as stored: a real holding at most five decimals.  Within the
// range where a double keeps every hundred-thousandth apart, the nearest
// whole count of hundred-thousandths is that amount exactly (and much
// cheaper to find than through its decimal text); beyond it the general
// reading decides.
std::optional<Decimal> importo(const QVariant &v)
{
    if (v.isNull())
        return std::nullopt;
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble(); // double: the stored real itself, made exact on the next line
        if (std::fabs(d) < 1e10)
            return Decimal::fromUnits(std::llround(d * Decimal::Scale));
    }
    return decimalValue(v);
}

FatturaAgente testata(const Statement &st)
{
    FatturaAgente f;
    f.numero = st.column(Numero).toLongLong();
    f.data = QDate::fromString(st.column(Data).toString().left(10), Qt::ISODate);
    f.cliente = st.column(Cliente).toString();
    f.sede = st.column(Sede).toString();
    f.codlis = st.column(Codlis).toString().trimmed();
    f.tipodoc = st.column(Tipodoc).toString();
    f.imponibile = importo(st.column(Imponibile));
    f.iva = importo(st.column(Iva));
    f.totale = importo(st.column(Totale));
    return f;
}

// A line; its item code only when the rule looks at it (reading a text
// per line is the costliest part of a long report).
commissions::RigaProvvigione riga(const Statement &st, bool conArticolo)
{
    commissions::RigaProvvigione r;
    if (conArticolo)
        r.articolo = st.column(Articolo).toString().trimmed();
    r.prezzo = importo(st.column(Prezzo));
    r.costo = importo(st.column(Costo));
    r.totale = importo(st.column(TotaleRiga));
    return r;
}

// The rules the selection names, read once for the whole report.
struct Regole {
    bool daTabella = false;
    commissions::PercentualiAgente percentuali;
    QList<commissions::Fascia> fasce;

    // Whether the lines' item codes matter for the invoice: only by price
    // list, and only on a list where the agent has items of his own.
    bool serveArticolo(const FatturaAgente &f) const
    {
        return !daTabella && percentuali.articoli.contains(f.codlis);
    }

    void calcola(FatturaAgente &f) const
    {
        if (!daTabella) {
            f.provvigione = commissions::provvigioneDaListini(percentuali, f.codlis,
                                                            f.imponibile.value_or(Decimal()), f.righe);
            // Nothing after this looks at the lines of a report by list:
            // their memory serves the next invoice.
            f.righe = {};
            return;
        }
        f.provvigioniRighe.reserve(f.righe.size());
        for (const auto &r : f.righe) {
            auto p = commissions::provvigioneRiga(fasce, r);
            if (p.provvigione)
                f.provvigione += *p.provvigione;
            f.provvigioniRighe.append(std::move(p));
        }
    }
};

Result<Regole> leggiRegole(const Database &db, const SelezioneFatturato &s)
{
    Regole r;
    r.daTabella = s.daTabella;
    if (s.daTabella) {
        auto fasce = commissions::leggiFasce(db);
        if (!fasce)
            return fasce.failure();
        r.fasce = std::move(*fasce);
    } else {
        auto percentuali = commissions::leggiPercentualiAgente(db, s.agente);
        if (!percentuali)
            return percentuali.failure();
        r.percentuali = std::move(*percentuali);
    }
    return r;
}

} // namespace

Result<QList<FatturaAgente>> leggiFatturato(const Database &db, const SelezioneFatturato &selezione)
{
    // One reading: the rules and the invoices see the same data.
    Transaction lettura(db, Transaction::Read);
    if (!lettura.ok())
        return lettura.failure();
    auto regole = leggiRegole(db, selezione);
    if (!regole)
        return regole.failure();
    const CondizioneSql condizione = condizioneSelezione(contesto().codice_societa, selezione);
    // The number of invoices first (headers only), so the list is made
    // once at its size instead of growing through copies.
    auto quante = db.first(QStringLiteral("SELECT COUNT(*) FROM fatte AS f WHERE ") + condizione.sql, condizione.valori);
    if (!quante)
        return quante.failure();
    const CondizioneSql q = querySelezione(condizione);
    auto st = db.prepare(q.sql);
    if (!st)
        return st.failure();
    st->bindAll(q.valori);

    QList<FatturaAgente> fatture;
    bool conArticolo = false;
    if (*quante)
        fatture.reserve(qsizetype((**quante).value(0).toLongLong()));
    while (true) {
        auto passo = st->step();
        if (!passo)
            return passo.failure();
        if (!*passo)
            break;
        const qint64 numero = st->column(Numero).toLongLong();
        if (fatture.isEmpty() || fatture.constLast().numero != numero) {
            if (!fatture.isEmpty())
                regole->calcola(fatture.last());
            fatture.emplaceBack(testata(*st));
            conArticolo = regole->serveArticolo(fatture.constLast());
        }
        if (!st->column(Riga).isNull())
            fatture.last().righe.append(riga(*st, conArticolo));
    }
    if (!fatture.isEmpty())
        regole->calcola(fatture.last());
    return fatture;
}

TotaliFatturato totaliFatturato(const QList<FatturaAgente> &fatture)
{
    TotaliFatturato t;
    for (const auto &f : fatture) {
        t.imponibile += f.imponibile.value_or(Decimal());
        t.iva += f.iva.value_or(Decimal());
        t.totale += f.totale.value_or(Decimal());
        t.provvigioni += f.provvigione;
    }
    return t;
}

} // namespace vesk::sales::invoicing
