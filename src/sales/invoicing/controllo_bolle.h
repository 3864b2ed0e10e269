#pragma once
// The check of the delivery notes still to be invoiced, before deferred
// invoicing: one verdict per note of the chosen company, range and
// customer, kept in the work table `ctrbolle` for the correction list;
// and the dates of the deferred-invoicing window, saved between uses in
// the `parametri` row "01F".

#include "data/result.h"
#include "data/schema.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace vesk::sales::invoicing {

inline const QString TabellaControlloBolle = QStringLiteral("ctrbolle");
// The two verdicts, six characters as the list shows them; the data layer
// right-trims texts, so a correct note reads back as "O.K.".
inline const QString StatoBollaCorretta = QStringLiteral("O.K.  ");
inline const QString StatoBollaErrata = QStringLiteral("ERRATA");
// A check whose selection holds no delivery note to invoice.
inline const QString MsgNessunaBollaControllo = QStringLiteral("Non ci sono bolle per questa selezione !!!");
// The key of the `parametri` row holding the window's dates, one row
// shared by every company of the database.
inline const QString ChiaveDateFatturazione = QStringLiteral("01F");

// Table `ctrbolle`: one row per delivery note checked, with its verdict in
// `stato`; each company's rows are the result of its latest check.
data::TableDecl tabellaCtrbolle();

// The verdict of a delivery note from its lines (`tipmov`, `quantita`,
// `prezzo`, `iva`): "ERRATA" when it has none, or an item line ("AR") with
// price 0 or VAT code 0, or another line carrying a quantity with price 0
// or VAT code 0; "O.K.  " otherwise.  A field holding no value never makes
// a line wrong.  The VAT code is read as a number from its leading digits,
// so "00" is 0 and a code with no digits counts as 0.
QString verdettoBolla(const QList<data::Row> &righe);

// The dates last typed in the deferred-invoicing window, as typed.
struct DateFatturazione {
    QString datafa;     // date of the invoices
    QString data1;      // first delivery-note date
    QString data2;      // last delivery-note date (may be empty)
    friend bool operator==(const DateFatturazione &, const DateFatturazione &) = default;
};

// The saved dates; none when no check saved them yet.
Result<std::optional<DateFatturazione>> leggiDateFatturazione(const data::Database &db);
// Saves the dates into the row "01F", adding it when missing; the other
// rows of `parametri` are not touched.
Status salvaDateFatturazione(const data::Database &db, const DateFatturazione &date);

// What the check takes: the company's notes to invoice from `dal` (an
// invalid date: no lower bound) to `al` (invalid: no upper bound), of one
// customer or (0) of all.  The delivery site is not part of it.
struct SelezioneControllo {
    int societa = 0;
    QDate dal;
    QDate al;
    qint64 cliente = 0;
};

// Checks the notes of `s` in customer, site, year and number order and
// replaces the company's rows of `ctrbolle` with one verdict row each, in
// one transaction: a failure leaves the rows of the previous check.  The
// rows of other companies are never touched.  `avanzamento` gets the
// progress counter after each note (up by 10, back to 1 once it reaches
// 1000).  Returns how many notes were checked; with none the company's
// rows are emptied and the caller says MsgNessunaBollaControllo.
Result<int> controllaBolle(const data::Database &db, const SelezioneControllo &s,
                           const std::function<void(int contatore)> &avanzamento = {});

// The year of the last note the company's latest check read (0: none),
// which the deferred-invoicing window takes when it opens again.
Result<int> annoUltimaBollaControllata(const data::Database &db, int societa);

// The rows of `ctrbolle` the correction list shows: the company's.
data::CondizioneSql condizioneControlloBolle(int societa);

} // namespace vesk::sales::invoicing
