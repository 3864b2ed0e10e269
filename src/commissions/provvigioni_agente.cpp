#include "commissions/provvigioni_agente.h"

#include "items/articoli.h"
#include "pricelists/consultazione_listino.h"
#include "pricelists/testata_listini.h"

#include <algorithm>
#include <limits>

namespace vesk::commissions {

using namespace vesk::data;

namespace {

// A term amount × percentage / 100 is a product of two counts of
// 10^-Decimali over 100, so it counts in 10^-(2 Decimali + 2) exactly.
constexpr int DecimaliSomma = 2 * Decimal::Decimali + 2;

constexpr __int128 potenza10(int n)
{
    __int128 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// Divides rounding down (towards minus infinity), for either sign.
__int128 divisioneInDifetto(__int128 a, __int128 b)
{
    __int128 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Divides rounding to the nearest, halves to the even quotient (b > 0).
__int128 divisionePari(__int128 a, __int128 b)
{
    __int128 q = divisioneInDifetto(a, b);
    const __int128 resto = a - q * b;     // 0 <= resto < b
    if (resto * 2 > b || (resto * 2 == b && q % 2 != 0))
        ++q;
    return q;
}

// A field read as an amount: no value when it is empty or not an amount.
std::optional<Decimal> importo(const Row &r, const QString &campo)
{
    const QVariant v = r.value(campo);
    if (v.isNull() || v.toString().trimmed().isEmpty())
        return std::nullopt;
    return decimalValue(v).checked();
}

} // namespace

void SommaProvvigioni::aggiungi(Decimal importo, Decimal percentuale)
{
    // An amount fuori intervallo has no value to add.
    if (!importo.isValid() || !percentuale.isValid())
        return;
    unita_ += __int128(importo.units()) * percentuale.units();
}

SommaProvvigioni &SommaProvvigioni::operator+=(const SommaProvvigioni &altra)
{
    unita_ += altra.unita_;
    return *this;
}

Decimal SommaProvvigioni::arrotondata(int decimali) const
{
    decimali = std::clamp(decimali, 0, Decimal::DecimaliImporto);
    const __int128 arrotondato = divisionePari(unita_, potenza10(DecimaliSomma - decimali));
    const __int128 unita = arrotondato * potenza10(Decimal::Decimali - decimali);
    if (unita > Decimal::MaxUnits || unita < -Decimal::MaxUnits)
        return Decimal::outOfRange();
    return Decimal::fromUnits(qint64(unita));
}

bool SommaProvvigioni::zero() const { return unita_ == 0; }

Result<PercentualiAgente> leggiPercentualiAgente(const Database &db, int codage)
{
    PercentualiAgente p;
    auto listini = db.query(QStringLiteral("SELECT codlis, provvi FROM provvigioni WHERE codage = ?"), {codage});
    if (!listini)
        return listini.failure();
    // A row with no percentage still names the list: its items earn their
    // own percentages and the rest earns nothing.
    for (const Row &r : *listini)
        p.listini.insert(r.text(QStringLiteral("codlis")).trimmed(),
                         importo(r, QStringLiteral("provvi")).value_or(Decimal()));
    auto articoli =
        db.query(QStringLiteral("SELECT codlis, codart, pro1 FROM provviart WHERE codage = ?"), {codage});
    if (!articoli)
        return articoli.failure();
    for (const Row &r : *articoli)
        p.articoli[r.text(QStringLiteral("codlis")).trimmed()].insert(
            r.text(QStringLiteral("codart")).trimmed(), importo(r, QStringLiteral("pro1")).value_or(Decimal()));
    return p;
}

SommaProvvigioni provvigioneDaListini(const PercentualiAgente &p, const QString &codlis, Decimal imponibile,
                                      const QList<RigaProvvigione> &righe)
{
    SommaProvvigioni somma;
    const QString listino = codlis.trimmed();
    const auto percentuale = p.listini.constFind(listino);
    if (percentuale == p.listini.cend())
        return somma;
    const QHash<QString, Decimal> articoli = p.articoli.value(listino);
    Decimal resto = imponibile;
    for (const RigaProvvigione &riga : righe) {
        const auto propria = articoli.constFind(riga.articolo.trimmed());
        if (propria == articoli.cend())
            continue;
        // A line without a total earns nothing and leaves the rest as it is.
        const Decimal totale = riga.totale.value_or(Decimal());
        somma.aggiungi(totale, *propria);
        resto -= totale;
    }
    somma.aggiungi(resto, *percentuale);
    return somma;
}

Result<QList<Fascia>> leggiFasce(const Database &db)
{
    auto righe = db.query(QStringLiteral("SELECT per1, per2, provvi FROM provvitab ORDER BY perceri, rowid"));
    if (!righe)
        return righe.failure();
    QList<Fascia> fasce;
    for (const Row &r : *righe) {
        const auto minimo = importo(r, QStringLiteral("per1"));
        const auto massimo = importo(r, QStringLiteral("per2"));
        const auto aliquota = importo(r, QStringLiteral("provvi"));
        // A band with a bound or the rate left empty matches nothing.
        if (minimo && massimo && aliquota)
            fasce.append(Fascia{*minimo, *massimo, *aliquota});
    }
    return fasce;
}

std::optional<qint64> ricarico(std::optional<Decimal> prezzo, std::optional<Decimal> costo)
{
    if (!prezzo || !costo || !prezzo->isValid() || !costo->isValid() || costo->isZero())
        return std::nullopt;
    // (price - cost) × 100 / cost on the exact counts, cut down to the
    // whole percent: 12.05 on 10.00 is 20, -0.5 % is -1.
    const qint64 pu = prezzo->units();
    const qint64 cu = costo->units();
    // Amounts within 10^16 units fit the sum in 64 bits, which is much
    // quicker than the wide division; the wide one serves the rest.
    constexpr qint64 Stretto = 10'000'000'000'000'000;
    if (pu > -Stretto && pu < Stretto && cu > -Stretto && cu < Stretto) {
        const qint64 a = (pu - cu) * 100;
        qint64 q = a / cu;
        if (a % cu != 0 && ((a < 0) != (cu < 0)))
            --q;
        return q;
    }
    const __int128 p = pu;
    const __int128 c = cu;
    const __int128 r = divisioneInDifetto((p - c) * 100, c);
    constexpr qint64 massimo = std::numeric_limits<qint64>::max();
    return qint64(std::clamp<__int128>(r, -massimo, massimo));
}

Decimal aliquotaFascia(const QList<Fascia> &fasce, std::optional<qint64> ricarico)
{
    Decimal aliquota;
    if (!ricarico)
        return aliquota;
    const __int128 r = __int128(*ricarico) * Decimal::Scale;
    for (const Fascia &f : fasce)
        if (__int128(f.minimo.units()) <= r && r <= __int128(f.massimo.units()))
            aliquota = f.aliquota;
    return aliquota;
}

ProvvigioneRiga provvigioneRiga(const QList<Fascia> &fasce, const RigaProvvigione &riga)
{
    ProvvigioneRiga p;
    p.ricarico = ricarico(riga.prezzo, riga.costo);
    p.aliquota = aliquotaFascia(fasce, p.ricarico);
    if (riga.totale && riga.totale->isValid()) {
        SommaProvvigioni s;
        s.aggiungi(*riga.totale, p.aliquota);
        p.provvigione = s;
    }
    return p;
}

SommaProvvigioni provvigioneDaTabella(const QList<Fascia> &fasce, const QList<RigaProvvigione> &righe)
{
    SommaProvvigioni somma;
    for (const RigaProvvigione &riga : righe)
        if (const auto p = provvigioneRiga(fasce, riga).provvigione)
            somma += *p;
    return somma;
}

Result<std::optional<Row>> leggiListino(const Database &db, const QString &codice)
{
    if (codice.trimmed().isEmpty())
        return std::optional<Row>();
    return pricelists::leggiTestataListinoVendita(db, codice.trimmed());
}

QString valoreNegativo(const QString &casella)
{
    return QStringLiteral("ATTENZIONE ! ! ! . Il campo %1 non può essere negativo !!!").arg(casella.trimmed());
}

QString fasciaFuoriOrdine(const QString &casella, const QString &precedente)
{
    return QStringLiteral("ATTENZIONE ! ! ! . Il campo %1 non può essere minore di %2 !!!")
        .arg(casella.trimmed(), precedente.trimmed());
}

std::optional<RifiutoProvvigione> controllaProvvigioneListino(const ProvvigioneListino &p)
{
    if (p.provvi < Decimal())
        return RifiutoProvvigione{0, valoreNegativo(QStringLiteral("% Provvig."))};
    return std::nullopt;
}

Status salvaProvvigioneListino(const Database &db, const ProvvigioneListino &p)
{
    if (const auto rifiuto = controllaProvvigioneListino(p))
        return fail(rifiuto->testo);
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto r = db.exec(QStringLiteral("INSERT INTO provvigioni (codage, codlis, dsclistino, provvi) VALUES (?, ?, ?, ?) "
                                    "ON CONFLICT (codage, codlis) DO UPDATE SET dsclistino = excluded.dsclistino, "
                                    "provvi = excluded.provvi"),
                     {p.codage, p.codlis.trimmed(), p.dsclistino.trimmed(), QVariant::fromValue(p.provvi)});
    if (!r)
        return r.failure();
    return tx.commit();
}

const QStringList &caselleProvvigioneArticolo()
{
    static const QStringList caselle = {QStringLiteral("Prz_ Min"), QStringLiteral("Perc1"), QStringLiteral("Prz_1"),
                                        QStringLiteral("Perc2"),    QStringLiteral("Prz_2"), QStringLiteral("Perc3"),
                                        QStringLiteral("Prz_3")};
    return caselle;
}

std::optional<RifiutoProvvigione> controllaProvvigioneArticolo(const ProvvigioneArticolo &p)
{
    const QStringList &caselle = caselleProvvigioneArticolo();
    for (int i = 0; i < int(p.valori.size()); ++i)
        if (p.valori.at(i) < Decimal())
            return RifiutoProvvigione{i, valoreNegativo(caselle.at(i))};
    // The price bands Prz_1, Prz_2, Prz_3 sit at 2, 4 and 6.
    int ultima = -1;
    for (int i : {2, 4, 6}) {
        if (p.valori.at(i).isZero())
            continue;
        if (ultima >= 0 && p.valori.at(i) < p.valori.at(ultima))
            return RifiutoProvvigione{i, fasciaFuoriOrdine(caselle.at(i), caselle.at(ultima))};
        ultima = i;
    }
    return std::nullopt;
}

Status salvaProvvigioneArticolo(const Database &db, const ProvvigioneArticolo &p)
{
    if (const auto rifiuto = controllaProvvigioneArticolo(p))
        return fail(rifiuto->testo);
    QVariantList parametri{p.codage, p.codlis.trimmed(), p.codart.trimmed(), p.desart.trimmed()};
    for (const Decimal &v : p.valori)
        parametri << QVariant::fromValue(v);
    parametri << p.dsclistino.trimmed().left(25);
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto e = db.exec(QStringLiteral("INSERT INTO provviart (codage, codlis, codart, desart, premi, pro1, pre1, pro2, "
                                    "pre2, pro3, pre3, dsclistino) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                                    "ON CONFLICT (codage, codlis, codart) DO UPDATE SET desart = excluded.desart, "
                                    "premi = excluded.premi, pro1 = excluded.pro1, pre1 = excluded.pre1, "
                                    "pro2 = excluded.pro2, pre2 = excluded.pre2, pro3 = excluded.pro3, "
                                    "pre3 = excluded.pre3, dsclistino = excluded.dsclistino"),
                     parametri);
    if (!e)
        return e.failure();
    return tx.commit();
}

Result<std::optional<Row>> leggiArticoloListino(const Database &db, const QString &codlis, const QString &codart)
{
    return pricelists::articoloDelListino(db, codlis, codart);
}

Result<std::optional<QString>> descrizioneArticolo(const Database &db, const QString &codart)
{
    auto trovato = items::rigaArticolo(db, codart.trimmed());
    if (!trovato)
        return trovato.failure();
    if (!*trovato)
        return std::optional<QString>();
    return std::optional<QString>((**trovato).text(QStringLiteral("desart")));
}

} // namespace vesk::commissions
