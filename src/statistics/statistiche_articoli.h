#pragma once
// Sales statistics per item: the invoice lines (and the open delivery
// notes) of a period summed per item code into the operator's rows of the
// work table `stati01`, what the result window reads back (its rows, its
// totals, the rows of its workbook), and the unsold items: the last-sale
// dates brought up to date and the items not sold in a period.
//
// Each run replaces only the rows of its operator (`codcom`), through the
// one service that owns the table's rows, in one transaction: a run that
// fails leaves the rows of before.  Every value is bound.

#include "data/database.h"
#include "data/decimal.h"

#include <QDate>
#include <functional>
#include <optional>

namespace vesk::statistics {

// The lists of the selection windows' combos: code, then the text shown.
inline const QString ClientiPerNome = QStringLiteral("SELECT codcliente, dsccliente FROM clienti ORDER BY dsccliente");
inline const QString GruppiStatistica = QStringLiteral("SELECT codgru, dscgruppo FROM gruppi ORDER BY dscgruppo");

inline const QString MsgNessunMovimentoVendite =
    QStringLiteral("Attenzione !!! Per questa selezione non ci sono movimenti");

// The choices of a sales statistics run.  Invalid dates are no bound.
struct SelezioneVendite {
    int societa = 0;
    int commesso = 0;           // whose rows the run replaces
    QDate dal, al;              // document dates
    qint64 cliente = 0;         // the customer statistics only; 0: every customer
    QString gruppo;             // a group description; empty: every group
    QString stato;              // "1" items in the price list, "2" out of it, else every item
};

// The documents the item statistics read.
enum class FontiVendite { Tutto, Bolle, Fatture };

struct EsitoVendite {
    // False when the pass ran and selected no document.
    bool fattureTrovate = true;
    bool bolleTrovate = true;
    // Whether the operator's rows were replaced (some pass found documents).
    bool scritta = false;
    qint64 righe = 0;
};

// The value the progress bar shows (0 to 50004).
using AvanzamentoVendite = std::function<void(int valore)>;
inline constexpr int MassimoAvanzamentoVendite = 50004;

// The customer statistics: the company's invoices and credit notes of the
// period (of one customer, by code), their lines (of one group) summed
// per item code: quantity and line totals; the cost value 0.  When no
// document is selected nothing is written.
Result<EsitoVendite> statisticaClienti(const data::Database &db, const SelezioneVendite &s,
                                       const AvanzamentoVendite &avanza = {});

// The item statistics: invoices and credit notes, open delivery notes
// ("B", of a type found in `tipodoc`) or both, every line total and every
// line's cost value rounded to 2 decimals (halves to even) before it is
// added; then margin (2 decimals), average price and average cost (3
// decimals).  Descriptions come from the first line met, invoices first.
// When neither pass selects a document nothing is written.
Result<EsitoVendite> statisticaArticoli(const data::Database &db, const SelezioneVendite &s, FontiVendite fonti,
                                        const AvanzamentoVendite &avanza = {});

// The leading number of an item code (its first digits), by which the
// result window's code search compares codes; none when the code does not
// begin with a digit.
std::optional<qint64> numeroCodice(const QString &codart);

// The totals of the operator's rows whose quantity is not empty.
struct TotaliVendite {
    bool vuota = true;          // the operator has no row
    Decimal quantita;
    Decimal valoreCosto;
    Decimal valoreVendita;
    // 100 x (sales - cost) / cost, on cost; none when the cost is 0.
    std::optional<Decimal> ricarica;
};
Result<TotaliVendite> totaliVendite(const data::Database &db, int commesso);

// The rows the result window lists, as a condition on `stati01`; with
// `perCodice` only the rows whose code begins with digits.
data::CondizioneSql condizioneVendite(int commesso, bool perCodice = false);

// The operator's rows in the order of `ordine` ("desart" or "numart").
Result<data::Rows> righeVendite(const data::Database &db, const data::CondizioneSql &condizione,
                                const QString &ordine);

// The rows of the workbook "articoliB": every row of the operator, in the
// order of `ordine`, with the item's description, sale unit, stock and
// group from `articoli` (empty when the item is gone).
Result<data::Rows> righeEsportazione(const data::Database &db, int commesso, const QString &ordine);

// Writes the per-item workbook at `percorso`, sheet "Foglio1": `titolo` in
// A1, the headings in row 2, one row per row of `righe` from row 3.
Status scriviCartellaArticoli(const QString &percorso, const QString &titolo, const data::Rows &righe);

// The last-sale date of every item brought up to date, in one
// transaction: the latest document date of the sales-document lines that
// carry the item (every company, each line joined to its own header), only
// ever moved later; an empty one takes the registration date.  Returns
// how many items changed.
Result<qint64> aggiornaUltimeVendite(const data::Database &db);

// The items whose last-sale date is not in the period (both bounds
// included; an invalid date is an open bound), in code order.
Result<data::Rows> articoliNonVenduti(const data::Database &db, const QDate &dal, const QDate &al);

// Writes the unsold-items workbook at `percorso`, sheet "Foglio1": the
// title in A1, one item a row from row 2, the two dates as date cells.
Status scriviCartellaNonVenduti(const QString &percorso, const QString &titolo, const data::Rows &righe);

} // namespace vesk::statistics

namespace vesk::statistics {

// The group of a run over every group, as the result window shows it.
inline const QString TuttiGruppi = QStringLiteral("T U T T I");

inline const QString MsgDateInvertite =
    QStringLiteral("ATTENZIONE !!! La data iniziale è successiva alla data finale");

// What the result window of the sales statistics shows besides the rows:
// the period of the run and its group ("T U T T I" for every group).
struct PeriodoVendite {
    QDate dal, al;
    QString gruppo;
};

} // namespace vesk::statistics
