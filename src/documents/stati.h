#pragma once
// The one table of document states: for each document table, the status
// fields it carries and what each of their letters means, and what each
// state lets a user do with the document.  The folder that declares a
// document table declares its status fields here too, next to its tables.
// Every save, conversion and deletion of a document asks this table first,
// so an order already delivered gets no second delivery note, an invoiced
// delivery note is not invoiced again, and a blocked or transmitted
// document is not changed or deleted.

#include "data/database.h"

#include <optional>

namespace vesk::documents {

// The states every kind of document is mapped onto.
enum class Stato {
    Aperto,         // can be changed, deleted, converted
    Convertito,     // made into a later document (an order delivered)
    Fatturato,      // invoiced
    Annullato,      // cancelled; kept, never changed again
    Bloccato,       // blocked by the user or passed to the accounts
    Trasmesso,      // sent to the exchange system
    Ricevuto,       // a supplier delivery note made from its order: still
                    // corrected, imported into an invoice or cancelled back
                    // into its order, never deleted as an order nor
                    // received again
    Confermato,     // posted: a sale registered, an inventory or a supplier
                    // invoice confirmed; not posted a second time
};

// What a step wants to do with a document.
enum class Azione {
    Modifica,       // save its header or lines
    Elimina,        // delete it
    Converti,       // make a later document from it
    Storna,         // reverse it (an invoice into a credit note)
    Sblocca,        // release a block
    Conferma,       // post it (register a sale, confirm an inventory)
    Segna,          // set a mark that leaves it as it is (printed, sent)
    Restituisci,    // give it back when the document made from it goes
    RiportaInOrdine, // cancel a delivery note back into its order
    Ricevi,         // receive an order's goods: its delivery note made in
                    // the same row, once
};

QString nomeStato(Stato s);
// What a document undergoes by `a`, as a refusal says it ("eliminato").
QString nomeAzione(Azione a);

// Whether a document in state `s` allows `a`.
bool consentita(Stato s, Azione a);

// The refusal of `a` on a document in state `s`, naming both.
Failure rifiuto(Stato s, Azione a);

// One status field of a document table: each letter and its state.  Only
// the letters listed are ever written (any other capital letter too, when
// `altreLettere`: a status a reference table gives, as a reason for
// transport gives its notes); a stored value not listed (an empty field
// too, unless listed) reads as `altrimenti`, a field with no value at all
// as `nullo` when given.
struct CampoStato {
    QString campo;
    QList<std::pair<QString, Stato>> valori;
    Stato altrimenti = Stato::Aperto;
    std::optional<Stato> nullo = std::nullopt;
    bool altreLettere = false;
    friend bool operator==(const CampoStato &, const CampoStato &) = default;
};

struct StatiTabella {
    QString tabella;
    QList<CampoStato> campi;
    friend bool operator==(const StatiTabella &, const StatiTabella &) = default;
};

// Declares the status fields of a document table; a second declaration of
// the same table replaces the first.
void dichiaraStati(const StatiTabella &stati);

// The status fields of `tabella`; none for a table without states.
const StatiTabella *statiDi(const QString &tabella);

// Whether `campo` is a status field of `tabella`.
bool campoDiStato(const QString &tabella, const QString &campo);

// The state of a stored header row of `tabella`: the most restrictive of
// its fields' states (a row whose fields are absent counts as open).
Stato statoDi(const QString &tabella, const data::Row &testata);

// The state a status field of `tabella` takes when it holds `valore`.
Stato statoDiValore(const QString &tabella, const QString &campo, const QString &valore);

// The state of one status field of a stored header row.
Stato statoDelCampo(const QString &tabella, const data::Row &testata, const QString &campo);

// Whether `valore` may be written into `campo` of `tabella`: a status field
// takes only the letters its states list; a refusal names both.  Any value
// goes into a field that is not a status field.
Status valoreAmmesso(const QString &tabella, const QString &campo, const QVariant &valore);

} // namespace vesk::documents
