#pragma once
// What a document's line editor checks of a line before storing it: the
// messages of the line store, the item's data from the documents'
// line-price rule (the document's own list at its date), and the markup
// warning of an item whose list price is below the list's markup on its
// cost.

#include "data/database.h"
#include "documents/salvataggio_riga.h"
#include "pricelists/prezzo_riga.h"

#include <QDate>

namespace vesk::documents {

inline const QString MsgNonInListino = QStringLiteral("ATTENZIONE !!!! Articolo non presente in Listino ...");
inline const QString MsgRicaricaBassa =
    QStringLiteral("ATTENZIONE !!!! Articolo con ricarica minore del valore impostato ...");
inline const QString MsgQuantitaZero = QStringLiteral("ATTENZIONE !!!! Quantità immessa è zero ...");
inline const QString MsgNumeroOrdineZero = QStringLiteral("ATTENZIONE !!!! Numero ordine è zero  ...");
inline const QString MsgPrezzoZero = QStringLiteral("ATTENZIONE !!!! Il prezzo di vendita è zero ...");
inline const QString MsgClienteNonInserito = QStringLiteral("ATTENZIONE !!!! Il Cliente non è stato inserito ...");
inline const QString MsgFornitoreNonInserito = QStringLiteral("ATTENZIONE !!!! Il Fornitore non è stato inserito ...");
inline const QString MsgQuantitaLunga = QStringLiteral("ATTENZIONE !!!! La quantità ha più di 15 caratteri ...");
// A window that adds lines to the order open in its editor (quick entry,
// the barcodes of a line) opened when the editor holds none.
inline const QString MsgNessunOrdineInGestione = QStringLiteral(
    "ATTENZIONE !!!! Nessun ordine aperto: aprire prima l'ordine in Gestione Ordini Clienti ...");
// A box of the line that does not hold a number.
QString numeroNonValido(const QString &campo);

// The item of a line: by its barcode when one is given, else by its code;
// priced from `listino` at `data`.  None when the barcode, or the item,
// is not on file.
Result<std::optional<pricelists::PrezzoArticolo>> articoloDellaRiga(const data::Database &db, const QString &ean,
                                                                     const QString &codart, const QString &listino,
                                                                     const QDate &data);

// Whether the item's list price gives it a markup on its last cost below
// the percentage set on `listino` (an item with no cost has markup 0).
// False for a list that is not on file.
Result<bool> ricaricaSottoSoglia(const data::Database &db, const QString &listino, const pricelists::PrezzoArticolo &p);

// Whether the item `codart` has its card.
Result<bool> articoloInArchivio(const data::Database &db, const QString &codart);

} // namespace vesk::documents
