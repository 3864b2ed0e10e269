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

// A party's card as a document takes it (a Null field reads as empty text
// or 0).  A customer's card gives every field; a supplier's has no
// discount, second payment term, delivery mode, class nor reliability.
struct DatiParte {
    qint64 codice = 0;
    QString nome;               // `dsccliente`, `dscfornitore`
    int sconto = 0;
    QString listino;            // `codlis`, `codlif`
    int agente = 0;             // `agente`, `agefor`
    int pagamento = 0;          // the term the document takes
    int pagamento2 = 0;
    QString partitaIva;         // empty for none; a leading blank marks it absent
    QString stato;              // "A", "S", "C" or empty
    QString consegna;           // `bofa`: "B" delivery note, "F" immediate invoice
    QString classe;
    QString affidabilita;
};

// The party `codice` of side `lato` as a document of company `societa`
// takes it: in company 2 a customer's second payment term, when there is
// one, replaces the first.
Result<std::optional<DatiParte>> caricaParte(const data::Database &db, Lato lato, int societa, qint64 codice);

inline const QString MsgNessunCliente = QStringLiteral("ATTENZIONE !!!! Non è stato selezionato alcun Cliente ...");

// A site code the document's customer does not have.
inline QString sedeEstranea(int sede, qint64 cliente)
{
    return QStringLiteral("ATTENZIONE !!!! La Sede %1 non appartiene al Cliente %2 ...").arg(sede).arg(cliente);
}

// The refusal of a document, or a selection, of the side other than
// `atteso`: a supplier where a customer is expected, or the reverse.
QString msgParteAttesa(Lato atteso);

} // namespace vesk::documents
