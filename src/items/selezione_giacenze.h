#pragma once
// What the stock selection hands to the stock list: the item range, the
// supplier, the price-list position and the stock condition.  The list,
// its print and its export read the same items through one condition.

#include "data/database.h"

#include <QVariantList>

namespace vesk::items {

struct SelezioneGiacenze {
    QString dal;            // first item code; empty: from the first
    QString al;             // last item code; empty (or starting with a blank): to the last
    QString fornitore;      // the supplier's name the items keep; empty: any
    QString posizione = QStringLiteral(" ");   // " " all, "1" in the price list, "2" out of it
    QString stato = QStringLiteral("4");       // "4" all, "5" with stock, "6" without
};

// The selection line of the stock prints: "Selezione Articoli :  " and the
// price-list position (" " or empty: every item, "1", "2").
QString testoSelezioneStampa(const QString &posizione);

// Whether `al` may close an item range opened by `dal`: either is empty,
// `al` starts with a blank (no upper bound), or it does not sort before
// `dal` (codes compare without regard to case, as the database does).
bool intervalloArticoliValido(const QString &dal, const QString &al);

// The supplier's name as the items keep it: its first 35 characters (the
// width of the item's supplier field), trailing blanks dropped.  A
// supplier's full name runs to 45 characters, so the stock lists compare
// the items with this, never with the full name.
QString fornitoreArticoli(const QString &nome);

// The supplier whose code is `codice`; none when no supplier has it.
Result<std::optional<data::Row>> fornitoreDaCodice(const data::Database &db, qint64 codice);

// A WHERE condition on `articoli` (without the keyword) and its bound
// values.
using CondizioneGiacenze = data::CondizioneSql;
CondizioneGiacenze condizioneGiacenze(const SelezioneGiacenze &selezione);

// The columns of the stock list, in its order, for the list, the print
// and the export.
inline const QString ColonneGiacenze = QStringLiteral(
    "codart AS Codice, desart AS Descrizione, umart AS UM, imbart AS Imb, desfor AS Fornitore, qinv AS Q_Inv, "
    "qacq AS Q_acq, qres AS Q_res, qven AS Q_ven, qgia AS Q_gia, ivart AS Iva, valgia AS Valore");

// The stock-list rows of the items `condizione` selects, columns
// ColonneGiacenze, by item code.
Result<data::Rows> righeGiacenze(const data::Database &db, const CondizioneGiacenze &condizione);
// The barcodes of the items `condizione` selects (`codare`, `eanare`,
// `desfor`, `egia`), by item code and barcode.
Result<data::Rows> barcodeGiacenze(const data::Database &db, const CondizioneGiacenze &condizione);

// The totals of the rows the list shows, summed exactly (four decimals).
struct TotaliGiacenze {
    Decimal giacenza, acquisti, vendite, resi;
    qint64 articoli = 0;
};
Result<TotaliGiacenze> totaliGiacenze(const data::Database &db, const CondizioneGiacenze &condizione);

} // namespace vesk::items
