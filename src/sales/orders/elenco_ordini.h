#pragma once
// The rules of the order list: the year typed in its year box, the order
// a row of the list names, and the list's messages.

#include "sales/orders/ordini.h"

#include <optional>

namespace vesk::sales::orders {

inline const QString MsgAnnoRicerca = QStringLiteral(" Attenzione !!     Devi Inserire la data dell' Ordine ");
inline const QString MsgNessunOrdine = QStringLiteral("Attenzione!   non ci sono ordini per questa selezione");
inline const QString MsgScegliOrdine = QStringLiteral("Attenzione!    Devi prima selezionere un Ordine");
inline const QString MsgAnnoNuovoOrdine = QString::fromUtf8("Attenzione!   anno contabile non può essere zero");
inline const QString MsgDataOrdineErrata = QString::fromUtf8("La data inserita non è corretta !!!");

// The condition of a list that shows no order (before its load).
CondizioneElenco nessunOrdine();

// The year typed in the list's year box: a whole number from 1 to 9999,
// blanks around it allowed; 0 for an empty box, 0, or anything else.
int annoDigitato(const QString &testo);

// The order a row of the list names (its `anno`, `numero`, `dataor` and
// `codlis`), as the order editor is opened with it; none when the row
// names no order (year or number 0, or a field missing).
std::optional<AperturaOrdine> ordineDellaRiga(int societa, const data::Row &riga);

} // namespace vesk::sales::orders
