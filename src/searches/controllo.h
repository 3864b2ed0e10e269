#pragma once
// The document check: the work table `stati02` and its run.  A run empties
// the table and fills it again, in one transaction, with one row per sales
// delivery note that passes the filters (its taxable amount the exact sum
// of all its lines' totals) and one row per invoice or credit note (its
// stored taxable amount, VAT and total), for the list that sets them side
// by side.  The table holds the rows of the last run made from any desktop.

#include "data/database.h"
#include "data/decimal.h"
#include "data/schema.h"

#include <QDate>

namespace vesk::searches {

inline const QString TabellaControllo = QStringLiteral("stati02");

data::TableDecl tabellaStati02();

// The filters of a check.  Empty texts, invalid dates and 0 are no bound.
struct FiltriControllo {
    int societa = 0;
    QDate dal, al;
    int numeroDal = 0, numeroAl = 0;
    qint64 cliente = 0;
    QString nomeCliente;        // used only with no customer code, when it does not start with a blank
    QString tipo;               // a document type code
};

// The period of the last check, which its list prints in its header.
struct PeriodoControllo {
    QDate dal, al;              // none: no bound
};

// The sums of the list's amount columns over the rows it holds, exact; a
// row without a value in a column adds nothing to that sum.
struct SommeControllo {
    Decimal imponibile, iva, totale;
};
SommeControllo sommeControllo(const QList<data::Row> &righe);

// Replaces every row of `stati02` with the check of `f`: the rows written,
// or the failure that left the rows of before.
Result<qint64> controlloDocumenti(const data::Database &db, const FiltriControllo &f);

} // namespace vesk::searches
