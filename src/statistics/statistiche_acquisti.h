#pragma once
// Purchase statistics: the supplier invoices of a period summed into two
// work tables, purchases per supplier and month (`stafo01`) and purchase
// totals per item (`stati03`).  Each operator has rows of his own in
// them (`codcom`): a run replaces only the rows of its operator, in one
// transaction, and the result windows list only those.

#include "data/database.h"
#include "data/decimal.h"
#include "data/schema.h"

#include <QDate>
#include <array>
#include <optional>

namespace vesk::statistics {

inline const QString TabellaFornitoriMese = QStringLiteral("stafo01");
inline const QString TabellaTotaliArticoli = QStringLiteral("stati03");

// The supplier rows and, in item-range mode, the invoice lines of the range.
data::TableDecl tabellaStafo01();
// One row per item bought in the period.
data::TableDecl tabellaStati03();

// What a statistics run found.
enum class EsitoStatistica { Fatta, NessunMovimento };

// The choices of the supplier statistics.
struct SelezioneFornitori {
    int societa = 0;
    int commesso = 0;           // whose rows the run replaces
    int annoLavoro = 0;         // written into the supplier rows' `anno`
    QDate dal, al;              // invoice dates; invalid: no bound
    qint64 fornitore = 0;       // 0: every supplier
    // The item range: with a first code the run copies the lines of the
    // range and sums only the invoices that hold one; empty: no bound.
    QString articoloDal, articoloAl;

    bool perArticoli() const { return !articoloDal.trimmed().isEmpty(); }
};

// Replaces the operator's rows of `stafo01` with the run's: in item-range
// mode the lines of the range first (NessunMovimento when there is none,
// the operator's rows then left empty), then one row per supplier with
// the invoices of the period summed by month of the invoice date, each
// addition rounded to 2 decimals, halves to even.  Invoices without an
// invoice date are not counted.
Result<EsitoStatistica> elaboraFornitori(const data::Database &db, const SelezioneFornitori &s);

// The choices of the item purchase totals.
struct SelezioneArticoli {
    int societa = 0;
    int commesso = 0;
    QDate dal, al;              // document dates; invalid: no bound
    QString articoloDal, articoloAl;
};

// One line as the skip rules see it; an empty field has no value.
struct RigaAcquisto {
    std::optional<double> quantita;
    // The line's own `cofart`, only where the line table declares one.
    std::optional<Decimal> cofart;
    QVariant iva;
    std::optional<qint64> annobo;
    std::optional<Decimal> costof;
};

// A line left out of the item totals: quantity, `cofart` and VAT code all
// zero, or a reference line (a delivery-note year) with no cost.  An
// empty field never meets its test, and a VAT code that is empty or not
// a number is not zero.
bool rigaEsclusa(const RigaAcquisto &r);

// Whether the supplier-invoice lines declare a field `cofart`.
bool righeConCofart();

// Deletes the operator's rows of `stati03`.
Status svuotaTotaliArticoli(const data::Database &db, int commesso);

// Replaces the operator's rows of `stati03` with the totals of the
// company's invoices whose document date is in the period, their lines
// in the item range: quantity, cost value and purchase value, the first
// line's description, unit, group and cost, then the margin (2 decimals)
// and the average price and cost (3 decimals).  One transaction; a
// failure leaves the table as it was.  NessunMovimento when no invoice is
// in the period.
Result<EsitoStatistica> elaboraArticoli(const data::Database &db, const SelezioneArticoli &s);

// `a` / `b` rounded to `decimali` places, halves to even, exactly.  None
// when `b` is zero.
std::optional<Decimal> quoziente(Decimal a, Decimal b, int decimali);

// The rows the supplier result window lists: the operator's supplier rows.
data::CondizioneSql condizioneFornitori(int commesso);
// The rows the item totals window lists: the operator's rows.
data::CondizioneSql condizioneArticoli(int commesso);

// The twelve monthly totals of the operator's rows.
Result<std::array<Decimal, 12>> totaliMensili(const data::Database &db, int commesso);
// The operator's supplier rows in the order of their names.
Result<data::Rows> righeFornitori(const data::Database &db, int commesso);

struct TotaliArticoli {
    Decimal quantita;
    Decimal valoreCosto;
    Decimal valoreAcquisto;
    // 100 x (purchase value - cost value) / purchase value, 2 decimals;
    // none when the purchase value is 0.
    std::optional<Decimal> margine;
};
// The totals of the operator's rows, empty values counted as 0.
Result<TotaliArticoli> totaliArticoli(const data::Database &db, int commesso);
// The rows of `stati03` that meet `condizione` (as a list shows them), in
// the order of `ordine` (a field of the table).
Result<data::Rows> righeArticoli(const data::Database &db, const data::CondizioneSql &condizione,
                                 const QString &ordine);

} // namespace vesk::statistics
