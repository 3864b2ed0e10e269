#pragma once
// The agents' commission rules, on exact decimal amounts: by price list
// (the agent's percentage on the invoice's list, items with a percentage
// of their own taken apart) and by markup bands (the band of each line's
// markup of price over cost).  Commissions are summed exactly and rounded
// only where they are shown.

#include "data/database.h"
#include "data/decimal.h"

#include <QHash>
#include <optional>

namespace vesk::commissions {

// An exact sum of commission terms (amount × percentage / 100), rounded
// only when shown.
class SommaProvvigioni {
public:
    // Adds importo × percentuale / 100, exactly.
    void aggiungi(Decimal importo, Decimal percentuale);
    SommaProvvigioni &operator+=(const SommaProvvigioni &altra);
    // The sum rounded half to even to `decimali` places.
    Decimal arrotondata(int decimali = 2) const;
    bool zero() const;

private:
    // In units of 10^-10 (an amount's 4 decimals times a percentage's 4,
    // over 100), so every term adds exactly.
    __int128 unita_ = 0;
};

// One invoice line as the rules read it (a missing field is empty).
struct RigaProvvigione {
    QString articolo;                   // item code, trimmed
    std::optional<Decimal> prezzo;      // unit price
    std::optional<Decimal> costo;       // finished cost
    std::optional<Decimal> totale;      // line total
};

// An agent's percentages, read once per report.
struct PercentualiAgente {
    QHash<QString, Decimal> listini;                     // codlis -> provvi
    QHash<QString, QHash<QString, Decimal>> articoli;    // codlis -> codart -> pro1
};
Result<PercentualiAgente> leggiPercentualiAgente(const data::Database &db, int codage);

// "Da listini": nothing when the agent has no percentage on the invoice's
// list; otherwise each line of an item with a percentage of its own earns
// that percentage of its total, and the rest of the taxable amount (which
// goes negative when those totals exceed it) earns the list's percentage.
SommaProvvigioni provvigioneDaListini(const PercentualiAgente &p, const QString &codlis, Decimal imponibile,
                                      const QList<RigaProvvigione> &righe);

// A markup band of `provvitab`: bounds and rate (a band with an empty
// bound or rate is not read).
struct Fascia {
    Decimal minimo;
    Decimal massimo;
    Decimal aliquota;
};
// Every band, in `perceri` order.
Result<QList<Fascia>> leggiFasce(const data::Database &db);

// The whole-percent markup of price over cost, rounded down; none without
// a cost (or a zero one) or without a price.
std::optional<qint64> ricarico(std::optional<Decimal> prezzo, std::optional<Decimal> costo);
// The rate of the last band whose bounds hold the markup; 0 when none or
// when there is no markup.
Decimal aliquotaFascia(const QList<Fascia> &fasce, std::optional<qint64> ricarico);

// One line under the bands: its markup, rate and commission (none when the
// line has no total).
struct ProvvigioneRiga {
    std::optional<qint64> ricarico;
    Decimal aliquota;
    std::optional<SommaProvvigioni> provvigione;
};
ProvvigioneRiga provvigioneRiga(const QList<Fascia> &fasce, const RigaProvvigione &riga);
// "Da tabella": the sum of the lines' commissions.
SommaProvvigioni provvigioneDaTabella(const QList<Fascia> &fasce, const QList<RigaProvvigione> &righe);

} // namespace vesk::commissions
