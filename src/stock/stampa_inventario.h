#pragma once
// The print of one inventory document on an A4 sheet: on every page the
// frame with the firm's letterhead, the document's title, number, date and
// page, the headed columns and the empty boxes of the VAT and totals
// block; the lines in item-code order, 38 a page (a full page starts the
// next one even after the last line); the first two VAT rows and the
// stored totals on the last page.

#include "data/database.h"
#include "data/decimal.h"
#include "documents/salvataggio.h"
#include "documents/documento_stampa.h"

#include <array>
#include <optional>

namespace vesk {

class Stampa;

namespace stock {

inline constexpr double LarghezzaStampaInventario = 520;
inline constexpr double AltezzaStampaInventario = 680;
inline constexpr int RighePaginaInventario = 38;
inline constexpr int SpessoreStampaInventario = 4;

struct RigaInventarioStampa {
    QString codice;             // articoli
    QString descrizione;
    QString unita;              // unitam
    Decimal quantita;
    Decimal prezzo;
    Decimal sconto;
    QString tipo;               // bflag1: "O" free goods, "S" goods discount
    Decimal totale;             // totrig
    QString iva;
};

struct SlotIvaStampa {
    QString codice;
    QString descrizione;        // the code's `dscbreve`; empty when not on file
    Decimal imponibile;
    Decimal imposta;
};

struct InventarioStampa {
    qint64 numero = 0;
    QDate data;
    QString titolo;             // the document type's `testos`; empty without its row
    Decimal totimp;
    Decimal totiva;
    Decimal totale;
    std::array<SlotIvaStampa, 2> slot;
    QList<RigaInventarioStampa> righe;  // in item-code order
    documents::DittaDocumento ditta;
};

// The inventory of the company, year and number, with the company record;
// none when there is no such header.  A company without its record is
// refused with a message.
Result<std::optional<InventarioStampa>> leggiInventarioStampa(const data::Database &db,
                                                             const documents::ChiaveDocumento &chiave);

// The blanks that right-align a number of the lines: `cifre` the width the
// whole part is given (7 for quantities, 10 for amounts), one less from
// four digits up; none below one.
QString spaziAllineamento(Decimal valore, int cifre);

// Draws the inventory on `s`, every page with its frame; the document is
// not ended here.
void disegnaInventario(Stampa &s, const InventarioStampa &inv);

} // namespace stock
} // namespace vesk
