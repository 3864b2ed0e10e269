#pragma once
// The party of a document, described by its side: a customer's documents
// name a customer, a supplier's a supplier.  The description gives the
// fields of the party's card, the picker that chooses one, the words the
// messages use, and reads a party's card, so a piece every document
// window shares serves either side.

#include "data/database.h"
#include "documents/disposizione.h"

#include <optional>

namespace vesk::documents {

struct Parte {
    Lato lato = Lato::Vendita;
    QString codice;         // the card's code field
    QString nome;           // the card's name field
    QString scelta;         // the picker window
    QString parola;         // "cliente" or "fornitore"
    QString cornice;        // the caption of a frame holding the party's boxes
    QString casellaCodice;  // the object names of the code and name boxes
    QString casellaNome;
};

// The party of the side `lato`.
const Parte &parteDi(Lato lato);

// The card of the party `codice` of side `lato`, when there is one.
Result<std::optional<data::Row>> leggiParte(const data::Database &db, Lato lato, qint64 codice);

// The refusal of a document, or a selection, of the side other than
// `atteso`: a supplier where a customer is expected, or the reverse.
QString msgParteAttesa(Lato atteso);

} // namespace vesk::documents
