#pragma once
// One item across the sales price lists: its rows in every list, edited
// one field at a time or deleted one at a time, and the item put into
// several lists in one run.  Every write first makes sure the item is
// still on file, so a window left open after another desktop deleted the
// item writes nothing.

#include "data/database.h"

#include <QDate>
#include <functional>
#include <optional>

namespace vesk::pricelists {

inline const QString SelezionareListino = QStringLiteral("ATTENZIONE !!! Selezionare prima un listino ...");
inline const QString RigaListinoNonEliminata =
    QStringLiteral("ATTENZIONE !!! La riga del listino non è stata eliminata:");
inline const QString RigaListinoNonSalvata = QStringLiteral("ATTENZIONE !!! La riga del listino non è stata salvata:");
inline const QString ListinoDoppio =
    QStringLiteral("Il listino ha già una riga di questo articolo con la stessa data di validità.");

// The rows of `codart` in every list, joined with their headers, ordered
// by list and validity date.  Columns: id (the row's rowid), Codice,
// Descrizione, Ric, DataV, Prezzo, Sconto, PrePro, Dal, Al, codart.
Result<data::Rows> righeListiniArticolo(const data::Database &db, const QString &codart);

// Writes one field of the `listi01` row `id` of item `codart`.  Refused
// when the item is no longer on file (ArticoloScomparso), when the row is
// gone, or when a new validity date meets another row of the same list.
Status scriviCampoListino(const data::Database &db, const QString &codart, qint64 id, const QString &campo,
                          const QVariant &valore);

// Deletes the row of list `codlis`, item `codart` and validity date
// `datval`.  False when no such row is left.
Result<bool> eliminaRigaListino(const data::Database &db, const QString &codlis, const QString &codart,
                                const QDate &datval);

// The item as the item list hands it over.
struct ArticoloPerListini {
    QString codice, descrizione, unita, iva, codiceFornitore, fornitore, gruppo;
    int imballo = 0;
    Decimal costo;
};

// One list of the insertion window, as the operator leaves it there.
struct ListinoScelto {
    QString codice, descrizione, note;
    bool scelto = true;
    Decimal ricarico;               // per cent
    QDate validita;
    std::optional<Decimal> prezzo;  // none: the list has no markup
};

// What one insertion run did.
struct EsitoInserimento {
    int inseriti = 0;
    int giaPresenti = 0;    // ticked lists that already hold the item on that date
};

// The headers of every list, in code order, ticked and priced for an item
// of cost `costo`.
Result<QList<ListinoScelto>> listiniPerArticolo(const data::Database &db, Decimal costo);

// Adds the item to every ticked list in one transaction: one `listi01`
// row per list, skipping a list that already holds the item with the
// same validity date.  `avanzamento` is told of every list visited, ticked
// or not, in order.  Nothing is written when the item is no longer on file.
Result<EsitoInserimento> inserisciInListini(const data::Database &db, const ArticoloPerListini &articolo,
                                            const QList<ListinoScelto> &listini, const QDate &oggi,
                                            const std::function<void(int, const ListinoScelto &)> &avanzamento = {});

} // namespace vesk::pricelists
