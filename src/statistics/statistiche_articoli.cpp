#include "statistics/statistiche_articoli.h"

#include "core/xlsx.h"
#include "searches/stati01.h"
#include "statistics/statistiche_acquisti.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>
#include <vector>

namespace vesk::statistics {

using namespace vesk::data;

namespace {

QString qs(const char *t) { return QString::fromUtf8(t); }

// An empty quantity, total or cost counts as 0.
Decimal oZero(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return Decimal();
    const Decimal d = decimalValue(v);
    return d.isValid() ? d : Decimal();
}

// An item code as the work table keys it: the blanks of its right end
// dropped, compared without regard to case as the database compares it.
// A line with no code at all is summed with the blank ones.
QString chiave(const QString &codice) { return codice.left(15).trimmed().toUpper(); }

// The conditions on the headers `t`: the company, the period and, for
// the customer statistics, the customer.
void condizioniTestata(CondizioneSql &c, const SelezioneVendite &sel, bool conCliente)
{
    c.sql += qs("t.codutente = ?");
    c.valori << sel.societa;
    if (conCliente && sel.cliente != 0) {
        c.sql += qs(" AND t.cliente = ?");
        c.valori << sel.cliente;
    }
    if (sel.dal.isValid()) {
        c.sql += qs(" AND t.dataor >= ?");
        c.valori << sel.dal;
    }
    if (sel.al.isValid()) {
        c.sql += qs(" AND t.dataor <= ?");
        c.valori << sel.al;
    }
}

// The conditions on the lines `m`: the group and the price-list state of
// the line's item ("Tutti" restricts nothing).
void condizioniRighe(CondizioneSql &c, const SelezioneVendite &sel)
{
    if (!sel.gruppo.trimmed().isEmpty()) {
        c.sql += qs(" AND m.desgru = ?");
        c.valori << sel.gruppo.trimmed();
    }
    const QString stato = sel.stato.trimmed();
    if (stato == qs("1") || stato == qs("2")) {
        c.sql += qs(" AND EXISTS (SELECT 1 FROM articoli a WHERE a.codart = m.articoli AND a.tipart = ?)");
        c.valori << stato;
    }
}

// One pass: the invoices (`fatte`/`fatmo`) or the open delivery notes
// (`bolte`/`bolmo`) of the selection.
struct Passo {
    QString testate;
    QString righe;
    bool bolle = false;
};

CondizioneSql condizioneTestate(const Passo &p, const SelezioneVendite &sel, bool conCliente)
{
    CondizioneSql c;
    condizioniTestata(c, sel, conCliente);
    if (p.bolle) {
        // Only notes still to invoice count.
        c.sql += qs(" AND t.flagfa = ?");
        c.valori << qs("B");
    }
    return c;
}

Result<qint64> contaTestate(const Database &db, const Passo &p, const SelezioneVendite &sel, bool conCliente)
{
    const CondizioneSql c = condizioneTestate(p, sel, conCliente);
    auto r = db.first(qs("SELECT COUNT(*) AS n FROM ") + p.testate + qs(" t WHERE ") + c.sql, c.valori);
    if (!r)
        return r.failure();
    return *r ? (**r).integer(qs("n")) : qint64(0);
}

// The sums of one item.
struct Totale {
    QString codice;             // as the first line carries it, right-trimmed
    // Where the first line met stands: pass, year, number, line number.
    std::tuple<int, qint64, qint64, qint64> primo;
    QString tabellaPrima;
    qint64 rigaPrima = 0;       // row id of that line in its table
    QString descrizione, unita, fornitore, gruppo;
    Decimal qua, valven, valcos;
};

struct Accumulo {
    QHash<QString, std::size_t> posto;
    std::vector<Totale> articoli;
};

// The bar: the position climbs by 50000 / n (4 decimals) a line and
// starts again once past 40000, shown within the bar's range.
class Barra {
public:
    Barra(qint64 documenti, const AvanzamentoVendite &avanza) : avanza_(avanza)
    {
        if (documenti > 0)
            passo_ = Decimal::fromDouble(50000.0 / double(documenti)).rounded(4);
    }
    void riga()
    {
        if (!avanza_)
            return;
        if (posizione_ > Decimal::fromInt(40000))
            posizione_ = Decimal();
        posizione_ += passo_;
        // The bar is redrawn every so many lines: a long run spends its
        // time on the lines, not on the bar.
        if (++righe_ % 1024 == 1)
            mostra();
    }
    void fine()
    {
        if (avanza_ && righe_ > 0)
            mostra();
    }

private:
    void mostra()
    {
        const double v = std::clamp(posizione_.toDouble(), 0.0, double(MassimoAvanzamentoVendite)); // double: a progress position
        avanza_(int(v));
    }
    const AvanzamentoVendite &avanza_;
    Decimal passo_;
    Decimal posizione_;
    qint64 righe_ = 0;
};

// Reads the lines of one pass and adds them into `acc`.  `arrotonda`:
// each line total and each line's cost value rounded to 2 decimals and
// the cost value summed (the item statistics); else the totals summed as
// they are and no cost (the customer statistics).
Status leggiPasso(const Database &db, const Passo &p, int ordinePasso, const SelezioneVendite &sel, bool conCliente,
                  bool arrotonda, qint64 documenti, const AvanzamentoVendite &avanza, Accumulo &acc)
{
    CondizioneSql c = condizioneTestate(p, sel, conCliente);
    if (p.bolle)
        // A note whose type is not in `tipodoc` adds nothing.
        c.sql += qs(" AND EXISTS (SELECT 1 FROM tipodoc d WHERE d.coddoc = t.tipodoc)");
    condizioniRighe(c, sel);
    auto lettura = db.prepare(
        qs("SELECT m.articoli, m.quantita, m.totrig, m.costof, t.anno, t.numero, m.bns, m.rowid FROM ") + p.testate
        + qs(" t JOIN ") + p.righe
        + qs(" m ON m.codute = t.codutente AND m.bannoc = t.anno AND m.bnumer = t.numero WHERE ") + c.sql);
    if (!lettura)
        return lettura.failure();
    lettura->bindAll(c.valori);
    Barra barra(documenti, avanza);
    for (;;) {
        auto passo = lettura->step();
        if (!passo)
            return passo.failure();
        if (!*passo)
            break;
        const QString codice = lettura->column(0).toString().left(15).trimmed();
        const QString k = chiave(codice);
        auto it = acc.posto.constFind(k);
        const bool nuovo = it == acc.posto.constEnd();
        if (nuovo) {
            it = acc.posto.insert(k, acc.articoli.size());
            acc.articoli.push_back(Totale{});
        }
        Totale &a = acc.articoli[it.value()];
        const std::tuple<int, qint64, qint64, qint64> dove{ordinePasso, lettura->column(4).toLongLong(),
                                                           lettura->column(5).toLongLong(),
                                                           lettura->column(6).toLongLong()};
        if (nuovo || dove < a.primo) {
            a.primo = dove;
            a.codice = codice;
            a.tabellaPrima = p.righe;
            a.rigaPrima = lettura->column(7).toLongLong();
        }
        const Decimal q = oZero(lettura->column(1));
        const Decimal totale = oZero(lettura->column(2));
        a.qua += q;
        if (arrotonda) {
            a.valven += totale.rounded(2);
            a.valcos += moltiplica(q, oZero(lettura->column(3)), 2);
        } else {
            a.valven += totale;
        }
        barra.riga();
    }
    barra.fine();
    return {};
}

// Description, unit, supplier and group of each item's first line.
Status leggiDescrizioni(const Database &db, Accumulo &acc)
{
    std::map<QString, Statement> lettori;
    for (Totale &a : acc.articoli) {
        auto it = lettori.find(a.tabellaPrima);
        if (it == lettori.end()) {
            auto st = db.prepare(qs("SELECT descrizione, unitam, desfor, desgru FROM ") + a.tabellaPrima
                                 + qs(" WHERE rowid = ?"));
            if (!st)
                return st.failure();
            it = lettori.emplace(a.tabellaPrima, std::move(*st)).first;
        }
        Statement &st = it->second;
        st.reset();
        st.bindAll({a.rigaPrima});
        auto passo = st.step();
        if (!passo)
            return passo.failure();
        if (*passo) {
            a.descrizione = st.column(0).toString();
            a.unita = st.column(1).toString();
            a.fornitore = st.column(2).toString();
            a.gruppo = st.column(3).toString();
        }
    }
    return {};
}

QVariant opzionale(const std::optional<Decimal> &d) { return d ? QVariant(*d) : QVariant(); }

// Writes one row per item; `chiusura` adds margin, average price and
// average cost (the item statistics).
Result<qint64> scriviRighe(const Database &db, const SelezioneVendite &sel, const Accumulo &acc, bool chiusura)
{
    auto scrittura = db.prepare(
        qs("INSERT INTO stati01 (codcom, codutente, codart, numart, desart, umart, desfor, desgru, qua, valven, "
          "valcos, ricarica, przven, cofart) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    if (!scrittura)
        return scrittura.failure();
    for (const Totale &a : acc.articoli) {
        std::optional<Decimal> ricarica, przven, cofart;
        if (chiusura) {
            if (!a.valven.isZero())
                ricarica = quoziente((a.valven - a.valcos) * Decimal::fromInt(100), a.valven, 2);
            if (!a.qua.isZero()) {
                przven = quoziente(a.valven, a.qua, 3);
                cofart = quoziente(a.valcos, a.qua, 3);
            }
        }
        const std::optional<qint64> numero = numeroCodice(a.codice);
        scrittura->reset();
        scrittura->bindAll({sel.commesso, sel.societa, a.codice, numero ? QVariant(*numero) : QVariant(),
                            a.descrizione, a.unita, a.fornitore, a.gruppo, QVariant(a.qua), QVariant(a.valven),
                            QVariant(a.valcos), opzionale(ricarica), opzionale(przven), opzionale(cofart)});
        if (auto p = scrittura->step(); !p)
            return p.failure();
    }
    return qint64(acc.articoli.size());
}

const Passo PassoFatture{qs("fatte"), qs("fatmo"), false};
const Passo PassoBolle{qs("bolte"), qs("bolmo"), true};

} // namespace

std::optional<qint64> numeroCodice(const QString &codart)
{
    const QString t = codart.trimmed();
    qsizetype fine = 0;
    while (fine < t.size() && t.at(fine).isDigit() && t.at(fine).unicode() < 128)
        ++fine;
    // More digits than a 64-bit number holds: compared as the largest.
    if (fine == 0)
        return std::nullopt;
    if (fine > 18)
        return std::numeric_limits<qint64>::max();
    return t.left(fine).toLongLong();
}

Result<EsitoVendite> statisticaClienti(const Database &db, const SelezioneVendite &sel,
                                       const AvanzamentoVendite &avanza)
{
    EsitoVendite esito;
    auto n = contaTestate(db, PassoFatture, sel, true);
    if (!n)
        return n.failure();
    if (*n == 0) {
        esito.fattureTrovate = false;
        return esito;
    }
    auto scritte = searches::sostituisciRighe(db, sel.commesso, [&](const Database &db) -> Result<qint64> {
        Accumulo acc;
        if (Status l = leggiPasso(db, PassoFatture, 0, sel, true, false, *n, avanza, acc); !l)
            return l.failure();
        if (Status d = leggiDescrizioni(db, acc); !d)
            return d.failure();
        return scriviRighe(db, sel, acc, false);
    });
    if (!scritte)
        return scritte.failure();
    esito.scritta = true;
    esito.righe = *scritte;
    return esito;
}

Result<EsitoVendite> statisticaArticoli(const Database &db, const SelezioneVendite &sel, FontiVendite fonti,
                                        const AvanzamentoVendite &avanza)
{
    EsitoVendite esito;
    qint64 fatture = 0, bolle = 0;
    if (fonti != FontiVendite::Bolle) {
        auto n = contaTestate(db, PassoFatture, sel, false);
        if (!n)
            return n.failure();
        fatture = *n;
        esito.fattureTrovate = fatture > 0;
    }
    if (fonti != FontiVendite::Fatture) {
        auto n = contaTestate(db, PassoBolle, sel, false);
        if (!n)
            return n.failure();
        bolle = *n;
        esito.bolleTrovate = bolle > 0;
    }
    if (fatture == 0 && bolle == 0)
        return esito;
    auto scritte = searches::sostituisciRighe(db, sel.commesso, [&](const Database &db) -> Result<qint64> {
        Accumulo acc;
        if (fatture > 0)
            if (Status l = leggiPasso(db, PassoFatture, 0, sel, false, true, fatture, avanza, acc); !l)
                return l.failure();
        if (bolle > 0)
            if (Status l = leggiPasso(db, PassoBolle, 1, sel, false, true, bolle, avanza, acc); !l)
                return l.failure();
        if (Status d = leggiDescrizioni(db, acc); !d)
            return d.failure();
        return scriviRighe(db, sel, acc, true);
    });
    if (!scritte)
        return scritte.failure();
    esito.scritta = true;
    esito.righe = *scritte;
    return esito;
}

// ---------------------------------------------------------------------------
// What the result window reads

CondizioneSql condizioneVendite(int commesso, bool perCodice)
{
    if (perCodice)
        return {qs("codcom = ? AND numart IS NOT NULL"), {commesso}};
    return {qs("codcom = ?"), {commesso}};
}

Result<TotaliVendite> totaliVendite(const Database &db, int commesso)
{
    auto righe = db.query(qs("SELECT qua, valcos, valven FROM stati01 WHERE codcom = ?"), {commesso});
    if (!righe)
        return righe.failure();
    TotaliVendite t;
    t.vuota = righe->isEmpty();
    for (const Row &r : *righe) {
        // A row whose quantity is empty is left out of every total.
        if (r.isNull(qs("qua")))
            continue;
        t.quantita += oZero(r.value(qs("qua")));
        t.valoreCosto += oZero(r.value(qs("valcos")));
        t.valoreVendita += oZero(r.value(qs("valven")));
    }
    if (!t.valoreCosto.isZero())
        t.ricarica = quoziente((t.valoreVendita - t.valoreCosto) * Decimal::fromInt(100), t.valoreCosto, 4);
    return t;
}

} // namespace vesk::statistics
