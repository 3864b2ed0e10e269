#pragma once
// What the item windows ask of the price lists, a folder above them: the
// pricing of an item chosen in a picker from the opener's sales list, and
// the transmission of the item changes to the shops from the item list.
// The price lists hand both in when their windows are registered, so an
// item window reaches them without naming them.

#include "data/database.h"
#include "items/scelta_articoli.h"

#include <QDate>
#include <functional>

class QWidget;

namespace vesk::items {

// The chosen item `codart` (or the item of barcode `ean`, which decides)
// priced from list `codlis` at `data`: the barcode's colour, size and
// supplier, the list row's description, VAT code, unit, price and
// discount (the item card's, at price 0, when the list has no row) and
// the item's last cost.
using PrezzaturaScelta = std::function<Result<SceltaArticolo>(const data::Database &db, const QString &codart,
                                                              const QString &ean, const QString &codlis, QDate data)>;
// Runs the whole transmission of the item changes; the boxes belong to
// `genitore`.
using TrasmissioneVariazioni = std::function<void(QWidget *genitore)>;

struct ServiziListini {
    PrezzaturaScelta prezzaScelta;
    TrasmissioneVariazioni trasmettiVariazioni;
};

void impostaServiziListini(ServiziListini servizi);
// The services handed in; both are set once the price-list windows are
// registered.
const ServiziListini &serviziListini();

} // namespace vesk::items
