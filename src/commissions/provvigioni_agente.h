#pragma once
// The agents' commission rules, on exact decimal amounts: by price list
// (the agent's percentage on the invoice's list, items with a percentage
// of their own taken apart) and by markup bands (the band of each line's
// markup of price over cost).  Commissions are summed exactly and rounded
// only where they are shown.

#include "data/database.h"
#include "data/decimal.h"

#include <QHash>
#include <QStringList>
#include <array>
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

// The commission windows' saves: an agent's percentage on a price list
// (`provvigioni`) and an agent's values on one item of a list
// (`provviart`).  Each writes its row in one transaction, added or
// replaced, and refuses values the row cannot take, naming the box.

// The list of code `codice`, as `listini` holds it (code and
// description); nothing when there is none.
Result<std::optional<data::Row>> leggiListino(const data::Database &db, const QString &codice);

// A value of a box that cannot be negative, refused with this message.
QString valoreNegativo(const QString &casella);
// A price band that comes before the one of the box before it.
QString fasciaFuoriOrdine(const QString &casella, const QString &precedente);

// The agent and the price list whose item commissions a window keeps.
struct ListinoAgente {
    int codage = 0;
    QString codlis;
    QString dsclistino;
};

// Writes the agent's percentage on the list `codlis` (with its
// description), in one transaction.
struct ProvvigioneListino {
    int codage = 0;
    QString codlis;
    QString dsclistino;
    Decimal provvi;
};
// The box of a refused value (for the window to turn yellow) and why.
struct RifiutoProvvigione {
    int casella = -1;       // index of the box in the window's order; -1: none
    QString testo;
};
// Refuses a negative percentage (" % Provvig.").
std::optional<RifiutoProvvigione> controllaProvvigioneListino(const ProvvigioneListino &p);
Status salvaProvvigioneListino(const data::Database &db, const ProvvigioneListino &p);

// The agent's values on one item of a list: the minimum price, then three
// percentage and price pairs, in the order of the window's boxes.
struct ProvvigioneArticolo {
    int codage = 0;
    QString codlis;
    QString codart;
    QString desart;
    QString dsclistino;
    // premi, pro1, pre1, pro2, pre2, pro3, pre3
    std::array<Decimal, 7> valori{};
};
// The labels of the seven values, as their boxes show them.
const QStringList &caselleProvvigioneArticolo();
// Refuses a negative value, and a price band (Prz_1, Prz_2, Prz_3) below
// the last one filled before it: the bands go up; an empty (0) band is
// not used.
std::optional<RifiutoProvvigione> controllaProvvigioneArticolo(const ProvvigioneArticolo &p);
Status salvaProvvigioneArticolo(const data::Database &db, const ProvvigioneArticolo &p);

// The row of the item `codart` in the list `codlis` (codart, desart of
// the row, and the item's own description as `articolo`); nothing when
// the list does not hold it.
Result<std::optional<data::Row>> leggiArticoloListino(const data::Database &db, const QString &codlis,
                                                      const QString &codart);
// The description of the item `codart`; nothing when it is not on file.
Result<std::optional<QString>> descrizioneArticolo(const data::Database &db, const QString &codart);

} // namespace vesk::commissions
