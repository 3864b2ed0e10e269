#pragma once
// What the document editors open from their boxes: the item picker of
// the document's list, the item card and the customer card, each
// answering the editor that opened it.

#include "data/database.h"
#include "items/scelta_articoli.h"

#include <QDate>
#include <optional>

class QWidget;

namespace vesk::documents {

struct ChiaveDocumento;

// The company and year of the document an editor opens: the opener's,
// else the session's.  Without a company the editor has no document to
// show and no lines of its own: refused (shown), false.
bool societaEAnno(ChiaveDocumento &chiave);

// F3 in the item code: the picker of all items for an empty list or the
// general list "000", else the picker of the list's own items.
void apriSceltaArticoli(QWidget *editore, const QString &codice, RicevitoreArticolo ricevi, const QString &listino,
                        const QDate &data);

// F4 in the item code: the card of an item on file, the new-item card
// for any other code.
void apriSchedaArticolo(QWidget *editore, const data::Database &db, const QString &codice);

// F4 in the customer boxes: with a code (the code box) the card of a
// customer on file; the new-customer card otherwise.
void apriSchedaCliente(QWidget *editore, const data::Database &db, std::optional<qint64> codice);

} // namespace vesk::documents
